// A school week second by second: the clock is driven through every second from Monday morning
// to Friday midnight, with two schemes that take turns at the end of each day, a zero lesson and
// break music. Every change of status rings its bell exactly once and at its second, start-up
// rings nothing, and the music never plays into a lesson.
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/bell_choice.h"
#include "core/schedule/quiet_day.h"
#include "core/schedule/status_engine.h"
#include "core/settings/settings_layout.h"
#include "support/data_dir.h"
#include "support/school_day.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

const QDate kMonday(2026, 12, 7);

// A scheme whose five school days are the same lessons, each "start:end:break" with the break
// blank after the last; Friday may have lessons of its own.
QStringList weekScheme(const QList<QStringList> &lessons, const QList<QStringList> &friday = {})
{
    QStringList lines;
    for (int row = 0; row < 10; ++row) {
        QString line;
        for (int day = 1; day <= 7; ++day) {
            const QList<QStringList> &ofDay = day == 5 && !friday.isEmpty() ? friday : lessons;
            if (day > 5 || row >= ofDay.size()) {
                line += QStringLiteral(" : : : : : :");
                continue;
            }
            const QStringList &l = ofDay[row]; // start h, start m, end h, end m, break
            const int minutes
                = (l[2].toInt() * 60 + l[3].toInt()) - (l[0].toInt() * 60 + l[1].toInt());
            line += QStringLiteral("%1:%2:%3:%4:%5:%6:")
                        .arg(l[0], l[1], l[2], l[3])
                        .arg(minutes)
                        .arg(l[4]);
        }
        lines << line;
    }
    return lines;
}

struct Bell
{
    QDateTime at;
    QString file;
    bool operator==(const Bell &other) const = default;
};

QString bellText(const Bell &bell)
{
    return bell.at.toString(QStringLiteral("ddd HH:mm:ss ")) + QFileInfo(bell.file).fileName();
}

// The day's tick for every second from `from` to before `to`, the break music's tick at once
// after it; `after` sees each second once both have run.
void runSeconds(SchoolDay &school, const QDateTime &from, const QDateTime &to,
                const std::function<void(const QDateTime &)> &after = {})
{
    for (QDateTime now = from; now < to; now = now.addSecs(1)) {
        school.runSecond(now);
        if (after)
            after(now);
    }
}

// The journal of bells of December 2026, as written (UTF-8); empty when there is none.
QString journalOfDecember(const TempDataFolder &data)
{
    QFile journal(data.path(QStringLiteral("journal/2026-12.log")));
    return journal.open(QIODevice::ReadOnly) ? QString::fromUtf8(journal.readAll()) : QString();
}

} // namespace

class TestSchoolWeek : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyBellOncePerChangeAndMusicNeverInALesson();
    void calendarDaysRingTheirOwnBells();
    void journalSaysWhatRangAndWhy();
    void quietDayUntilMidnight();
    void dayEndHoldsUntilTomorrow();
    void calendarDayEndsWithTheEndSound();

private:
    // The program started at `at` with bells on, a ring per event and break music.
    void start(const QDateTime &at);

    std::unique_ptr<TempDataFolder> m_data;
    std::unique_ptr<SchoolDay> m_school;
};

void TestSchoolWeek::start(const QDateTime &at)
{
    m_school.reset();
    Clock::setFixed(at);
    m_school = std::make_unique<SchoolDay>();
    m_school->settings.setFlag(Cell::BellsOn, true);
    m_school->settings.setFlag(Cell::BellKindVoice, false); // a ring, one file per event
    m_school->settings.setFlag(Cell::BreakMusic, true);
}

void TestSchoolWeek::init()
{
    m_data = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_data->path(QStringLiteral("music")));
    for (const char *track : { "music/1.mp3", "music/2.mp3" }) {
        QFile file(m_data->path(QLatin1String(track)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    m_data->writeLines(
        QStringLiteral("local/spisok.ini"),
        { "Уроки окончены", "", "---", "Скоро уроки", "", "---", "Основное", "Сокращенное" });
    m_data->writeLines(QStringLiteral("local/Основное.ini"),
                       weekScheme({ { "8", "00", "8", "40", "10" },
                                    { "8", "50", "9", "35", "15" },
                                    { "9", "50", "10", "35", " " } }));
    m_data->writeLines(QStringLiteral("local/Сокращенное.ini"),
                       weekScheme({ { "8", "00", "8", "30", "5" },
                                    { "8", "35", "9", "05", "5" },
                                    { "9", "10", "9", "40", " " } }));
    // The program starts in the middle of Monday's zero lesson.
    start(QDateTime(kMonday, QTime(8, 20)));
    m_school->settings.setFlag(Cell::SchemesInOrder, true); // the schemes take turns, one a day
    nul_ur = 1; // the first row is lesson 0, for this run only
}

void TestSchoolWeek::cleanup()
{
    m_school.reset();
    m_data.reset();
    Clock::useSystem();
}

void TestSchoolWeek::everyBellOncePerChangeAndMusicNeverInALesson()
{
    const QString data = QDir::currentPath() + QLatin1Char('/');
    const auto ring = [&](BellEvent event) { return data + ringFile(event); };
    const QString begin = ring(BellEvent::LessonStart);
    const QString pause = ring(BellEvent::Break);
    const QString over = ring(BellEvent::LessonsOver);
    const QStringList longDay { "08:00:00", "08:40:00", "08:50:00",
                                "09:35:00", "09:50:00", "10:35:00" };
    const QStringList shortDay { "08:00:00", "08:30:00", "08:35:00",
                                 "09:05:00", "09:10:00", "09:40:00" };
    const QStringList files { begin, pause, begin, pause, begin, over };
    QList<Bell> expected;
    QStringList expectedSchemes;
    for (int day = 0; day < 5; ++day) {
        const bool longOne = day % 2 == 0;
        expectedSchemes << (longOne ? QStringLiteral("Основное") : QStringLiteral("Сокращенное"));
        for (int i = 0; i < 6; ++i) {
            const QTime at = QTime::fromString((longOne ? longDay : shortDay)[i], "HH:mm:ss");
            if (day == 0 && at < QTime(8, 20))
                continue; // before the program started
            expected << Bell { QDateTime(kMonday.addDays(day), at), files[i] };
        }
    }

    QList<Bell> rung;
    QStringList schemes;
    int breaksWithMusic = 0;
    bool musicThisBreak = false;
    int musicWaitMs = -1; // simulated time to the music timer's next tick; -1 while it is off
    const QDateTime end(kMonday.addDays(5), QTime(0, 0));
    for (QDateTime now(kMonday, QTime(8, 20)); now < end; now = now.addSecs(1)) {
        Clock::setFixed(now);
        const qsizetype bellsBefore = m_school->bells()->played().size();
        m_school->day.tick();
        const QStringList played = m_school->bells()->played();
        for (qsizetype i = bellsBefore; i < played.size(); ++i)
            rung << Bell { now, played[i] };

        QTimer *musicTimer = m_school->day.musicTimer;
        if (!musicTimer->isActive())
            musicWaitMs = -1;
        else if (musicWaitMs < 0)
            musicWaitMs = musicTimer->interval();
        if (musicWaitMs >= 0 && (musicWaitMs -= 1000) <= 0) {
            m_school->day.musicTick();
            musicWaitMs = musicTimer->isActive() ? musicTimer->interval() : -1;
        }

        if (star_status == StatusLesson) {
            QVERIFY2(!m_school->music()->isPlaying() && !musicTimer->isActive(),
                     qPrintable(now.toString()));
            if (musicThisBreak)
                ++breaksWithMusic;
            musicThisBreak = false;
        } else if (star_status == StatusBreak && m_school->music()->isPlaying()) {
            musicThisBreak = true;
        }
        if (now.time() == QTime(8, 25))
            schemes << m_school->day.schemeNameInForce();
        if (now.date() == kMonday && now.time() == QTime(8, 20))
            QVERIFY2(m_school->strip.contains(QStringLiteral("Идет 0 урок до 8:40")),
                     qPrintable(m_school->strip));
    }

    QStringList got;
    QStringList want;
    for (const Bell &bell : rung)
        got << bellText(bell);
    for (const Bell &bell : expected)
        want << bellText(bell);
    if (got != want)
        qWarning().noquote() << "rung:\n" + got.join(QLatin1Char('\n'));
    QCOMPARE(got, want);
    QCOMPARE(schemes, expectedSchemes);
    QCOMPARE(breaksWithMusic, 2 + 4 * 2); // Monday's first break came before the start
    QVERIFY(m_school->music()->played().size() >= breaksWithMusic);
}

// A week with a school calendar: a holiday Monday, a Tuesday on Friday's times, a Wednesday on
// the shorter scheme, then ordinary days, with a warning 2 minutes before each lesson. Each
// working day rings its own bells and warnings once; the holiday rings and plays nothing; the
// schemes take turns only after ordinary days.
void TestSchoolWeek::calendarDaysRingTheirOwnBells()
{
    m_school.reset();
    m_data->writeLines(QStringLiteral("local/Основное.ini"),
                       weekScheme({ { "8", "00", "8", "40", "10" },
                                    { "8", "50", "9", "35", "15" },
                                    { "9", "50", "10", "35", " " } },
                                  { { "9", "00", "9", "40", "10" },
                                    { "9", "50", "10", "30", "10" },
                                    { "10", "40", "11", "20", " " } }));
    m_data->writeLines(QStringLiteral("local/calendar.ini"),
                       { "; a week of exceptions", "07.12.2026 Каникулы",
                         "08.12.2026 как пятница ; Friday's bells on a Tuesday",
                         "09.12.2026 схема Сокращенное" });
    start(QDateTime(kMonday, QTime(7, 0)));
    m_school->settings.setFlag(Cell::SchemesInOrder, true);
    m_school->settings.setNumber(Cell::WarningLead, 2); // a warning 2 minutes before each lesson
    QCOMPARE(warningLeadMinutesOf(m_school->settings), 2);

    const QString data = QDir::currentPath() + QLatin1Char('/');
    const QString begin = data + ringFile(BellEvent::LessonStart);
    const QString pause = data + ringFile(BellEvent::Break);
    const QString over = data + ringFile(BellEvent::LessonsOver);
    const QString warning = data + ringFile(BellEvent::Warning);
    const QStringList files { begin, pause, begin, pause, begin, over };
    const QStringList longDay { "08:00:00", "08:40:00", "08:50:00",
                                "09:35:00", "09:50:00", "10:35:00" };
    const QStringList fridays { "09:00:00", "09:40:00", "09:50:00",
                                "10:30:00", "10:40:00", "11:20:00" };
    const QStringList shortDay { "08:00:00", "08:30:00", "08:35:00",
                                 "09:05:00", "09:10:00", "09:40:00" };
    // Tuesday as Friday, Wednesday the shorter scheme, Thursday the main one, Friday the next.
    const QList<const QStringList *> days { &fridays, &shortDay, &longDay, &shortDay };
    QStringList want;
    for (int day = 1; day <= 4; ++day) {
        for (int i = 0; i < 6; ++i) {
            const QDateTime at(kMonday.addDays(day),
                               QTime::fromString((*days[day - 1])[i], "HH:mm:ss"));
            if (files[i] == begin) // every break here is longer than the warning's lead
                want << bellText(Bell { at.addSecs(-120), warning });
            want << bellText(Bell { at, files[i] });
        }
    }

    QStringList got;
    QStringList names;
    bool musicOnTheHoliday = false;
    const QDateTime end(kMonday.addDays(5), QTime(0, 0));
    for (QDateTime now(kMonday, QTime(7, 0)); now < end; now = now.addSecs(1)) {
        const qsizetype bellsBefore = m_school->bells()->played().size();
        m_school->runSecond(now); // the break music's tick at once
        const QStringList played = m_school->bells()->played();
        for (qsizetype i = bellsBefore; i < played.size(); ++i)
            got << bellText(Bell { now, played[i] });
        if (now.date() == kMonday && m_school->music()->isPlaying())
            musicOnTheHoliday = true;
        if (now.time() == QTime(8, 25))
            names << m_school->strip.section(QStringLiteral("\r\n"), 0, 0);
        if (now == QDateTime(kMonday, QTime(8, 25)))
            QCOMPARE(m_school->strip, QStringLiteral("Основное\r\nКаникулы"));
    }
    if (got != want)
        qWarning().noquote() << "rung:\n" + got.join(QLatin1Char('\n'));
    QCOMPARE(got, want);
    QVERIFY(!musicOnTheHoliday);
    QCOMPARE(names,
             QStringList({ "Основное", "Основное", "Сокращенное", "Основное", "Сокращенное" }));
    const QString written = journalOfDecember(*m_data);
    QCOMPARE(written.count(QStringLiteral("07.12.2026 07:00:00 | День без звонков: Каникулы\n")), 1);
    QCOMPARE(written.count(QStringLiteral(" | предупреждение | ")), 12);
}

// A morning in the journal: a warning before each lesson, every bell with its file, a playback
// that fails, and bells switched off; the break music has lines of its own.
void TestSchoolWeek::journalSaysWhatRangAndWhy()
{
    m_school.reset();
    QFile::remove(m_data->path(QStringLiteral("journal/2026-12.log")));
    QDir().mkpath(m_data->path(QStringLiteral("sound/2")));
    for (BellEvent event : { BellEvent::LessonStart, BellEvent::Break, BellEvent::LessonsOver,
                             BellEvent::Warning }) {
        QFile file(m_data->path(ringFile(event)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    start(QDateTime(kMonday, QTime(7, 50)));
    m_school->settings.setNumber(Cell::WarningLead, 2);

    runSeconds(*m_school, QDateTime(kMonday, QTime(7, 50)), QDateTime(kMonday, QTime(11, 0)),
               [this](const QDateTime &now) {
                   if (now.time() == QTime(8, 40))
                       m_school->bells()->failTrack(); // the break's bell fails in the sound system
                   if (now.time() == QTime(9, 0))
                       m_school->settings.setFlag(Cell::BellsOn, false);
               });

    const QStringList lines
        = journalOfDecember(*m_data).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.value(0).startsWith(
                 QStringLiteral("07.12.2026 07:50:00 | Запуск программы, режим «Локально»")),
             qPrintable(lines.value(0)));
    QStringList bells;
    for (const QString &line : lines.mid(1)) {
        if (!line.contains(QStringLiteral(" | музыка | ")))
            bells << line.mid(11); // without the date
    }
    const QStringList want {
        "07:58:00 | Основное | урок 1 | предупреждение | sound/2/warning.mp3 | звучит",
        "08:00:00 | Основное | урок 1 | начало | sound/2/begin.mp3 | звучит",
        "08:40:00 | Основное | урок 1 | перемена | sound/2/peremena.mp3 | звучит",
        "08:40:00 | Основное | урок 1 | перемена | sound/2/peremena.mp3 | не удалось воспроизвести",
        "08:48:00 | Основное | урок 2 | предупреждение | sound/2/warning.mp3 | звучит",
        "08:50:00 | Основное | урок 2 | начало | sound/2/begin.mp3 | звучит",
        "09:35:00 | Основное | урок 2 | перемена | - | оповещение выключено",
        "09:48:00 | Основное | урок 3 | предупреждение | - | оповещение выключено",
        "09:50:00 | Основное | урок 3 | начало | - | оповещение выключено",
        "10:35:00 | Основное | урок 3 | окончание | - | оповещение выключено",
    };
    QCOMPARE(bells, want);
    QVERIFY(lines.filter(QStringLiteral(" | музыка | music/1.mp3 | звучит")).size() >= 1);
    QVERIFY(lines.filter(QStringLiteral(" | музыка | music/2.mp3 | звучит")).size() >= 1);
}

// "Без звонков сегодня" on a Monday morning: nothing rings or plays the rest of the day, a restart
// keeps it; midnight ends it and Tuesday rings again by itself.
void TestSchoolWeek::quietDayUntilMidnight()
{
    QSignalSpy changes(m_school->day.quietDay, &QuietDay::changed);
    m_school->day.quietDay->set(true);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(readSetting(Cell::QuietDay), QStringLiteral("2026-12-07"));

    runSeconds(*m_school, QDateTime(kMonday, QTime(8, 20)), QDateTime(kMonday, QTime(9, 0)));
    QCOMPARE(m_school->bells()->played(), QStringList());
    QCOMPARE(m_school->music()->played(), QStringList()); // the break at 8:40 is silent too
    start(QDateTime(kMonday, QTime(9, 0))); // a restart the same day
    QVERIFY(m_school->day.quietDay->isOn(kMonday));
    QSignalSpy ended(m_school->day.quietDay, &QuietDay::changed);
    runSeconds(*m_school, QDateTime(kMonday, QTime(9, 0)),
               QDateTime(kMonday.addDays(1), QTime(0, 0, 1)));
    // Midnight's tick ends it, not the first bell.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toBool(), false);
    QCOMPARE(readSetting(Cell::QuietDay), QString());
    runSeconds(*m_school, QDateTime(kMonday.addDays(1), QTime(0, 0, 1)),
               QDateTime(kMonday.addDays(1), QTime(7, 59)));
    QCOMPARE(m_school->bells()->played(), QStringList());
    QCOMPARE(m_school->music()->played(), QStringList());

    runSeconds(*m_school, QDateTime(kMonday.addDays(1), QTime(7, 59)),
               QDateTime(kMonday.addDays(1), QTime(8, 0, 1)));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(m_school->bells()->played().size(), 1); // Tuesday's first lesson
    const QString written = journalOfDecember(*m_data);
    QCOMPARE(written.count(QStringLiteral("Без звонков сегодня: включено")), 2); // and restarted
    QCOMPARE(written.count(QStringLiteral("Без звонков сегодня: выключено")), 1);
}

// The end of Monday's scheme brings the next one in for Tuesday, with a warning 2 minutes
// before each lesson. The next scheme's first lesson begins 2 minutes after Monday's end: that
// tick warns of nothing. The settings window opened and closed (the volume changed, say) brings
// the same scheme into force again: it still starts on Tuesday, and nothing more rings today.
void TestSchoolWeek::dayEndHoldsUntilTomorrow()
{
    m_data->writeLines(QStringLiteral("local/Сокращенное.ini"),
                       weekScheme({ { "10", "37", "11", "20", "10" },
                                    { "11", "30", "12", "10", " " } }));
    m_school->settings.setNumber(Cell::WarningLead, 2);
    QCOMPARE(warningLeadMinutesOf(m_school->settings), 2);
    const QString data = QDir::currentPath() + QLatin1Char('/');
    QStringList got;
    const auto record = [&](const QDateTime &now) {
        static qsizetype seen = 0;
        const QStringList played = m_school->bells()->played();
        if (played.size() < seen)
            seen = 0;
        for (; seen < played.size(); ++seen)
            got << bellText(Bell { now, played[seen] });
    };
    runSeconds(*m_school, QDateTime(kMonday, QTime(8, 20)), QDateTime(kMonday, QTime(10, 40)),
               record);
    QCOMPARE(got.last(), bellText(Bell { QDateTime(kMonday, QTime(10, 35)),
                                         data + ringFile(BellEvent::LessonsOver) }));
    QCOMPARE(m_school->day.schemeNameInForce(), QStringLiteral("Сокращенное"));
    QCOMPARE(m_school->strip.section(QStringLiteral("\r\n"), 1), QStringLiteral("Уроки окончены"));

    // The settings window, opened from the tray and closed, starts the scheme it selected: the
    // one in force.
    m_school->day.startScheme(m_school->day.schemeNameInForce());
    QCOMPARE(m_school->day.schemeNameInForce(), QStringLiteral("Сокращенное"));
    got.clear();
    runSeconds(*m_school, QDateTime(kMonday, QTime(10, 40)), QDateTime(kMonday.addDays(1), QTime(10, 38)),
               record);
    const QStringList want {
        bellText(Bell { QDateTime(kMonday.addDays(1), QTime(10, 35)),
                        data + ringFile(BellEvent::Warning) }),
        bellText(Bell { QDateTime(kMonday.addDays(1), QTime(10, 37)),
                        data + ringFile(BellEvent::LessonStart) }),
    };
    QCOMPARE(got, want);
    QCOMPARE(m_school->day.schemeNameInForce(), QStringLiteral("Сокращенное"));
    QCOMPARE(journalOfDecember(*m_data).count(QStringLiteral("07.12.2026 10:35:00 | ")), 1);
}

// A calendar day on another weekday's times, with "Перемена вместо окончания уроков" and spoken
// announcements: no scheme follows a calendar day, so its end is the end announcement.
void TestSchoolWeek::calendarDayEndsWithTheEndSound()
{
    m_school.reset();
    for (const char *file : { "sound/1/begin/begin.mp3", "sound/1/peremena/peremena.mp3",
                              "sound/1/end/end.mp3" }) {
        QDir().mkpath(QFileInfo(m_data->path(QLatin1String(file))).path());
        QFile sound(m_data->path(QLatin1String(file)));
        QVERIFY(sound.open(QIODevice::WriteOnly));
    }
    m_data->writeLines(QStringLiteral("local/calendar.ini"), { "07.12.2026 как вторник" });
    start(QDateTime(kMonday, QTime(10, 0)));
    m_school->settings.setFlag(Cell::BellKindVoice, true); // spoken announcements
    m_school->settings.setFlag(Cell::BreakInsteadOfEnd, true);
    m_school->settings.setFlag(Cell::SchemesInOrder, true);
    runSeconds(*m_school, QDateTime(kMonday, QTime(10, 0)), QDateTime(kMonday, QTime(10, 36)));
    QCOMPARE(m_school->bells()->played().size(), 1);
    QCOMPARE(QFileInfo(m_school->bells()->played().first()).fileName(), QStringLiteral("end.mp3"));
    // A calendar day never advances.
    QCOMPARE(m_school->day.schemeNameInForce(), QStringLiteral("Основное"));
}

BELLS_TEST_MAIN(TestSchoolWeek)
#include "tst_school_week.moc"
