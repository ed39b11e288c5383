// A school week second by second: the clock is driven through every second from Monday morning
// to Friday midnight, with two schemes that take turns at the end of each day, a zero lesson and
// break music. Every change of status rings its bell exactly once and at its second, start-up
// rings nothing, and the music never plays into a lesson.
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/bell_choice.h"
#include "core/schedule/status_engine.h"
#include "core/settings/settings_layout.h"
#include "support/data_dir.h"
#include "support/windows_fixture.h"
#include "ui/settings/settings_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QRadioButton>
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

// The strip's tick for every second from `from` to before `to`, the break music's tick at once
// after it; `after` sees each second once both have run.
void runSeconds(const QDateTime &from, const QDateTime &to,
                const std::function<void(const QDateTime &)> &after = {})
{
    for (QDateTime now = from; now < to; now = now.addSecs(1)) {
        Clock::setFixed(now);
        Form1->Timer2Timer();
        if (Form1->Timer1->isActive())
            Form1->Timer1Timer();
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
    std::unique_ptr<TempDataFolder> m_data;
};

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
    Clock::setFixed(QDateTime(kMonday, QTime(8, 20)));
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
    Form3->CheckBox1->setChecked(true); // bells
    Form3->sRadioButton4->setChecked(true); // a ring, one file per event
    Form3->CheckBox3->setChecked(true); // break music
    Form3->CheckBox6->setChecked(true); // the schemes take turns, one a day
    nul_ur = 1; // the first row is lesson 0
}

void TestSchoolWeek::cleanup()
{
    destroyWindows();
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
        const qsizetype bellsBefore = bellPlayer()->played().size();
        Form1->Timer2Timer();
        const QStringList played = bellPlayer()->played();
        for (qsizetype i = bellsBefore; i < played.size(); ++i)
            rung << Bell { now, played[i] };

        if (!Form1->Timer1->isActive())
            musicWaitMs = -1;
        else if (musicWaitMs < 0)
            musicWaitMs = Form1->Timer1->interval();
        if (musicWaitMs >= 0 && (musicWaitMs -= 1000) <= 0) {
            Form1->Timer1Timer();
            musicWaitMs = Form1->Timer1->isActive() ? Form1->Timer1->interval() : -1;
        }

        if (star_status == StatusLesson) {
            QVERIFY2(!musicPlayer()->isPlaying() && !Form1->Timer1->isActive(),
                     qPrintable(now.toString()));
            if (musicThisBreak)
                ++breaksWithMusic;
            musicThisBreak = false;
        } else if (star_status == StatusBreak && musicPlayer()->isPlaying()) {
            musicThisBreak = true;
        }
        if (now.time() == QTime(8, 25))
            schemes << Form1->schemeNameInForce();
        if (now.date() == kMonday && now.time() == QTime(8, 20))
            QVERIFY2(Form1->Label1->text().contains(QStringLiteral("Идет 0 урок до 8:40")),
                     qPrintable(Form1->Label1->text()));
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
    QVERIFY(musicPlayer()->played().size() >= breaksWithMusic);
}

// A week with a school calendar: a holiday Monday, a Tuesday on Friday's times, a Wednesday on
// the shorter scheme, then ordinary days, with a warning 2 minutes before each lesson. Each
// working day rings its own bells and warnings once; the holiday rings and plays nothing; the
// schemes take turns only after ordinary days.
void TestSchoolWeek::calendarDaysRingTheirOwnBells()
{
    destroyWindows();
    nul_ur = 0;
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
    Clock::setFixed(QDateTime(kMonday, QTime(7, 0)));
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
    Form3->CheckBox1->setChecked(true);
    Form3->sRadioButton4->setChecked(true);
    Form3->CheckBox3->setChecked(true);
    Form3->CheckBox6->setChecked(true);
    Form3->warningLead->setCurrentIndex(2); // a warning 2 minutes before each lesson
    QCOMPARE(Form3->warningLeadMinutes(), 2);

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
        Clock::setFixed(now);
        const qsizetype bellsBefore = bellPlayer()->played().size();
        Form1->Timer2Timer();
        if (Form1->Timer1->isActive())
            Form1->Timer1Timer(); // the break music's tick, at once
        const QStringList played = bellPlayer()->played();
        for (qsizetype i = bellsBefore; i < played.size(); ++i)
            got << bellText(Bell { now, played[i] });
        if (now.date() == kMonday && musicPlayer()->isPlaying())
            musicOnTheHoliday = true;
        if (now.time() == QTime(8, 25))
            names << Form1->Label1->text().section(QStringLiteral("\r\n"), 0, 0);
        if (now == QDateTime(kMonday, QTime(8, 25)))
            QCOMPARE(Form1->Label1->text(), QStringLiteral("Основное\r\nКаникулы"));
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
    destroyWindows();
    QFile::remove(m_data->path(QStringLiteral("journal/2026-12.log")));
    QDir().mkpath(m_data->path(QStringLiteral("sound/2")));
    for (BellEvent event : { BellEvent::LessonStart, BellEvent::Break, BellEvent::LessonsOver,
                             BellEvent::Warning }) {
        QFile file(m_data->path(ringFile(event)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Clock::setFixed(QDateTime(kMonday, QTime(7, 50)));
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
    Form3->CheckBox1->setChecked(true);
    Form3->sRadioButton4->setChecked(true);
    Form3->CheckBox3->setChecked(true);
    Form3->warningLead->setCurrentIndex(2);

    runSeconds(QDateTime(kMonday, QTime(7, 50)), QDateTime(kMonday, QTime(11, 0)),
               [](const QDateTime &now) {
                   if (now.time() == QTime(8, 40))
                       bellPlayer()->failTrack(); // the break's bell fails in the sound system
                   if (now.time() == QTime(9, 0))
                       Form3->CheckBox1->setChecked(false);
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
// keeps it, the tray icon and its tooltip say so; Tuesday rings again by itself.
void TestSchoolWeek::quietDayUntilMidnight()
{
    QAction *quiet = Form1->findChild<QAction *>(QStringLiteral("N9"));
    QVERIFY(quiet && quiet->isCheckable() && !quiet->isChecked());
    QVERIFY(Form1->PopupVCL->actions().first()->menu()->actions().contains(quiet));
    QCOMPARE(quiet->text(), QStringLiteral("Без звонков сегодня"));
    const QIcon ordinary = Form1->TrayIcon->icon();
    quiet->trigger();
    QVERIFY(quiet->isChecked());
    QVERIFY(Form1->TrayIcon->icon().cacheKey() != ordinary.cacheKey());
    QVERIFY(Form1->TrayIcon->toolTip().contains(QStringLiteral("Без звонков сегодня")));

    runSeconds(QDateTime(kMonday, QTime(8, 20)), QDateTime(kMonday, QTime(9, 0)));
    QCOMPARE(bellPlayer()->played(), QStringList());
    QCOMPARE(musicPlayer()->played(), QStringList()); // the break at 8:40 is silent too
    destroyWindows(); // a restart the same day
    Clock::setFixed(QDateTime(kMonday, QTime(9, 0)));
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
    Form3->CheckBox1->setChecked(true);
    Form3->sRadioButton4->setChecked(true);
    Form3->CheckBox3->setChecked(true);
    quiet = Form1->findChild<QAction *>(QStringLiteral("N9"));
    QVERIFY(quiet->isChecked());
    runSeconds(QDateTime(kMonday, QTime(9, 0)), QDateTime(kMonday.addDays(1), QTime(0, 0, 1)));
    // Midnight's tick ends it, with its crossed-out icon and its words, not the first bell.
    QVERIFY(!quiet->isChecked());
    QCOMPARE(Form1->TrayIcon->toolTip().count(QLatin1Char('\n')), 0);
    runSeconds(QDateTime(kMonday.addDays(1), QTime(0, 0, 1)),
               QDateTime(kMonday.addDays(1), QTime(7, 59)));
    QCOMPARE(bellPlayer()->played(), QStringList());
    QCOMPARE(musicPlayer()->played(), QStringList());

    runSeconds(QDateTime(kMonday.addDays(1), QTime(7, 59)),
             QDateTime(kMonday.addDays(1), QTime(8, 0, 1)));
    QVERIFY(!quiet->isChecked());
    QCOMPARE(readSetting(Cell::QuietDay), QString());
    QCOMPARE(Form1->TrayIcon->toolTip().count(QLatin1Char('\n')), 0);
    QCOMPARE(bellPlayer()->played().size(), 1); // Tuesday's first lesson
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
    Form3->warningLead->setCurrentIndex(2);
    QCOMPARE(Form3->warningLeadMinutes(), 2);
    const QString data = QDir::currentPath() + QLatin1Char('/');
    QStringList got;
    const auto record = [&](const QDateTime &now) {
        static qsizetype seen = 0;
        const QStringList played = bellPlayer()->played();
        if (played.size() < seen)
            seen = 0;
        for (; seen < played.size(); ++seen)
            got << bellText(Bell { now, played[seen] });
    };
    runSeconds(QDateTime(kMonday, QTime(8, 20)), QDateTime(kMonday, QTime(10, 40)), record);
    QCOMPARE(got.last(), bellText(Bell { QDateTime(kMonday, QTime(10, 35)),
                                         data + ringFile(BellEvent::LessonsOver) }));
    QCOMPARE(Form1->schemeNameInForce(), QStringLiteral("Сокращенное"));
    QCOMPARE(Form1->Label1->text().section(QStringLiteral("\r\n"), 1), QStringLiteral("Уроки окончены"));

    Form1->LoadOknoNastrojki(0); // the full window, from the tray
    QVERIFY(Form3->isVisible());
    Form3->close();
    QVERIFY(!Form3->isVisible());
    QCOMPARE(Form1->schemeNameInForce(), QStringLiteral("Сокращенное"));
    got.clear();
    runSeconds(QDateTime(kMonday, QTime(10, 40)), QDateTime(kMonday.addDays(1), QTime(10, 38)),
               record);
    const QStringList want {
        bellText(Bell { QDateTime(kMonday.addDays(1), QTime(10, 35)),
                        data + ringFile(BellEvent::Warning) }),
        bellText(Bell { QDateTime(kMonday.addDays(1), QTime(10, 37)),
                        data + ringFile(BellEvent::LessonStart) }),
    };
    QCOMPARE(got, want);
    QCOMPARE(Form1->schemeNameInForce(), QStringLiteral("Сокращенное"));
    QCOMPARE(journalOfDecember(*m_data).count(QStringLiteral("07.12.2026 10:35:00 | ")), 1);
}

// A calendar day on another weekday's times, with "Перемена вместо окончания уроков" and spoken
// announcements: no scheme follows a calendar day, so its end is the end announcement.
void TestSchoolWeek::calendarDayEndsWithTheEndSound()
{
    destroyWindows();
    for (const char *file : { "sound/1/begin/begin.mp3", "sound/1/peremena/peremena.mp3",
                              "sound/1/end/end.mp3" }) {
        QDir().mkpath(QFileInfo(m_data->path(QLatin1String(file))).path());
        QFile sound(m_data->path(QLatin1String(file)));
        QVERIFY(sound.open(QIODevice::WriteOnly));
    }
    m_data->writeLines(QStringLiteral("local/calendar.ini"), { "07.12.2026 как вторник" });
    Clock::setFixed(QDateTime(kMonday, QTime(10, 0)));
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
    Form3->CheckBox1->setChecked(true);
    Form3->sRadioButton3->setChecked(true); // spoken announcements
    Form3->CheckBox7->setChecked(true); // "Перемена вместо окончания уроков"
    Form3->CheckBox6->setChecked(true);
    runSeconds(QDateTime(kMonday, QTime(10, 0)), QDateTime(kMonday, QTime(10, 36)));
    QCOMPARE(bellPlayer()->played().size(), 1);
    QCOMPARE(QFileInfo(bellPlayer()->played().first()).fileName(), QStringLiteral("end.mp3"));
    QCOMPARE(Form1->schemeNameInForce(), QStringLiteral("Основное")); // a calendar day never advances
}

QTEST_MAIN(TestSchoolWeek)
#include "tst_school_week.moc"
