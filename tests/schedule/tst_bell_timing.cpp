// When a bell rings: the warning's moment before each lesson, the rule that rings each moment of a
// day at most once and never late, however the clock is stepped, and the tick that keeps to the
// clock's seconds.
#include "core/schedule/clock_step.h"
#include "core/schedule/rung_today.h"
#include "core/schedule/tick_phase.h"
#include "core/schedule/warning_bell.h"
#include "support/test_main.h"

#include <QTest>

namespace {

const QDate kMonday(2026, 12, 7);

// Monday's lessons: 8:00-8:40 (break 10), 8:50-9:35 (break 2), 9:37-10:20 (break 3),
// 10:23-11:00, the last.
Zvon mondayLessons()
{
    Zvon zvon;
    const QStringList rows[] = { { "8:00", "8:40", "10" },
                                 { "8:50", "9:35", "2" },
                                 { "9:37", "10:20", "3" },
                                 { "10:23", "11:00", "" } };
    int row = 1;
    for (const QStringList &times : rows) {
        for (int field = 0; field < 3; ++field)
            zvon[row][1 + field] = times[field];
        ++row;
    }
    return zvon;
}

} // namespace

class TestBellTiming : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void warningBeforeEachLesson_data();
    void warningBeforeEachLesson();
    void eachBellOnceAndNeverLate_data();
    void eachBellOnceAndNeverLate();
    void bellsAreTheirOwn();
    void forwardStepRingsTheNewestBellJumpedOver_data();
    void forwardStepRingsTheNewestBellJumpedOver();
    void tickKeepsToTheSecond_data();
    void tickKeepsToTheSecond();
};

void TestBellTiming::warningBeforeEachLesson_data()
{
    QTest::addColumn<int>("lead");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("due"); // "row at HH:mm:ss" or "none"
    QTest::newRow("a second before the first") << 2 << "07:57:59"
                                               << "none";
    QTest::newRow("the first lesson's, at its second") << 2 << "07:58:00"
                                                       << "1 at 07:58:00";
    QTest::newRow("still due until the lesson") << 2 << "07:59:59"
                                                << "1 at 07:58:00";
    QTest::newRow("the lesson has begun") << 2 << "08:00:00"
                                          << "none";
    QTest::newRow("in a long break") << 2 << "08:48:00"
                                     << "2 at 08:48:00";
    QTest::newRow("a break as long as the lead: none") << 2 << "09:35:00"
                                                       << "none";
    QTest::newRow("later in that break: none") << 2 << "09:36:00"
                                               << "none";
    QTest::newRow("a break a minute longer") << 2 << "10:21:00"
                                             << "4 at 10:21:00";
    QTest::newRow("five minutes before the first") << 5 << "07:55:30"
                                                   << "1 at 07:55:00";
    QTest::newRow("a break shorter than the lead: none") << 5 << "10:19:00"
                                                         << "none";
    QTest::newRow("off") << 0 << "07:58:00"
                         << "none";
    QTest::newRow("after the last lesson") << 5 << "11:30:00"
                                           << "none";
    QTest::newRow("the lead reaches past midnight") << 5 << "23:58:00"
                                                    << "none";
}

void TestBellTiming::warningBeforeEachLesson()
{
    QFETCH(int, lead);
    QFETCH(QString, now);
    const Zvon zvon = mondayLessons();
    const std::optional<WarningDue> due = warningDue(
        { zvon, 1, QTime::fromString(now, "HH:mm:ss"), 0, QString(), QString() }, lead);
    QTEST(due ? QStringLiteral("%1 at %2").arg(due->row).arg(due->at.toString("HH:mm:ss"))
              : QStringLiteral("none"),
          "due");
}

// One bell due at 8:30:00 on Monday, asked about at each clock reading in turn ("+1 " in front
// of a reading is the next day); the readings at which it rings.
void TestBellTiming::eachBellOnceAndNeverLate_data()
{
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<QStringList>("rings");
    QTest::newRow("second by second")
        << QStringList { "08:29:58", "08:29:59", "08:30:00", "08:30:01", "08:30:02" }
        << QStringList { "08:30:00" };
    QTest::newRow("a step of 30 s over it rings at once")
        << QStringList { "08:29:50", "08:30:20", "08:30:21" } << QStringList { "08:30:20" };
    QTest::newRow("59 s past still rings")
        << QStringList { "08:29:59", "08:30:59" } << QStringList { "08:30:59" };
    QTest::newRow("a minute past is too late")
        << QStringList { "08:29:59", "08:31:00", "08:31:01" } << QStringList {};
    QTest::newRow("woken from sleep an hour later")
        << QStringList { "08:00:00", "09:00:00" } << QStringList {};
    QTest::newRow("set back an hour after it rang, then past it again")
        << QStringList { "08:30:00", "07:30:00", "08:29:59", "08:30:00", "08:30:30" }
        << QStringList { "08:30:00" };
    QTest::newRow("set back by the server's clock within the minute")
        << QStringList { "08:30:05", "08:29:50", "08:30:00", "08:30:05" }
        << QStringList { "08:30:05" };
    QTest::newRow("set back before it rang")
        << QStringList { "08:29:00", "08:00:00", "08:30:00" } << QStringList { "08:30:00" };
    QTest::newRow("the next day rings again")
        << QStringList { "08:30:00", "+1 08:30:00", "+1 08:30:01" }
        << QStringList { "08:30:00", "+1 08:30:00" };
}

void TestBellTiming::eachBellOnceAndNeverLate()
{
    QFETCH(QStringList, readings);
    RungToday rung;
    QStringList rings;
    for (const QString &reading : readings) {
        const bool nextDay = reading.startsWith(QLatin1String("+1 "));
        const QDate day = kMonday.addDays(nextDay ? 1 : 0);
        const QDateTime now(day, QTime::fromString(reading.right(8), "HH:mm:ss"));
        if (rung.take({ day, QStringLiteral("Основное"), 3, BellEvent::LessonStart }, QTime(8, 30),
                      now))
            rings << reading;
    }
    QTEST(rings, "rings");
}

// Bells of the same moment but another event, row or scheme are bells of their own.
void TestBellTiming::bellsAreTheirOwn()
{
    RungToday rung;
    const QDateTime now(kMonday, QTime(8, 30, 10));
    const BellKey start { kMonday, QStringLiteral("Основное"), 3, BellEvent::LessonStart };
    QVERIFY(rung.take(start, QTime(8, 30), now));
    QVERIFY(!rung.take(start, QTime(8, 30), now));
    BellKey other = start;
    other.event = BellEvent::Break;
    QVERIFY(rung.take(other, QTime(8, 30), now));
    other = start;
    other.row = 4;
    QVERIFY(rung.take(other, QTime(8, 30), now));
    other = start;
    other.scheme = QStringLiteral("Сокращенное");
    QVERIFY(rung.take(other, QTime(8, 30), now));
    QVERIFY(!rung.take(start, QTime(), now)); // no moment, no bell
}

// The bells' clock stepped forward from `before` to `now` (the school server's clock taken on):
// the newest bell in between, no more than five minutes old, with a warning 2 minutes ahead.
void TestBellTiming::forwardStepRingsTheNewestBellJumpedOver_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("bell"); // "event row at HH:mm:ss" or "none"
    QTest::newRow("over the first lesson's start") << "07:59:00"
                                                   << "08:01:30"
                                                   << "begin 1 at 08:00:00";
    QTest::newRow("over a warning only") << "07:57:00"
                                         << "07:59:00"
                                         << "warning 1 at 07:58:00";
    QTest::newRow("over a break and its warning: the warning") << "08:39:00"
                                                               << "08:49:00"
                                                               << "warning 2 at 08:48:00";
    QTest::newRow("over a break, a warning and a start: the start") << "08:39:00"
                                                                    << "08:51:00"
                                                                    << "begin 2 at 08:50:00";
    QTest::newRow("over the day's end") << "10:59:00"
                                        << "11:02:00"
                                        << "end 4 at 11:00:00";
    QTest::newRow("four minutes 59 after it") << "07:59:00"
                                              << "08:04:59"
                                              << "begin 1 at 08:00:00";
    QTest::newRow("five minutes after it: none") << "07:59:00"
                                                 << "08:05:00"
                                                 << "none";
    QTest::newRow("inside a lesson: nothing jumped") << "08:10:00"
                                                     << "08:20:00"
                                                     << "none";
    QTest::newRow("the bell before the step: none") << "08:00:30"
                                                    << "08:02:00"
                                                    << "none";
    QTest::newRow("a step back: none") << "08:02:00"
                                       << "07:59:00"
                                       << "none";
}

void TestBellTiming::forwardStepRingsTheNewestBellJumpedOver()
{
    QFETCH(QString, before);
    QFETCH(QString, now);
    const Zvon zvon = mondayLessons();
    const std::optional<SteppedOverBell> bell = newestSteppedOverBell(
        { zvon, 1, QTime::fromString(now, "HH:mm:ss"), 0, QString(), QString() }, 2,
        QTime::fromString(before, "HH:mm:ss"));
    const QStringList events { "begin", "break", "end", "warning" };
    QTEST(bell ? QStringLiteral("%1 %2 at %3")
                     .arg(events[static_cast<int>(bell->event)])
                     .arg(bell->row)
                     .arg(bell->at.toString("HH:mm:ss"))
               : QStringLiteral("none"),
          "bell");
}

void TestBellTiming::tickKeepsToTheSecond_data()
{
    QTest::addColumn<int>("late"); // how far into its second a tick came, ms
    QTest::addColumn<int>("interval"); // to the next tick, ms
    QTest::addColumn<int>("next"); // how far into its second the next one comes
    QTest::newRow("on the second") << 0 << 1000 << 0;
    QTest::newRow("at the margin, as it should") << 5 << 1000 << 5;
    QTest::newRow("a little late still holds") << 40 << 1000 << 40;
    QTest::newRow("late: back to the margin") << 41 << 964 << 5;
    QTest::newRow("a timer started mid-second") << 500 << 505 << 5;
    QTest::newRow("just before the second") << 999 << 6 << 5;
}

// However late a tick comes, the next one lands just past a second, and from there a whole second
// apart: a bell rings at most a few milliseconds after its second, not up to a second.
void TestBellTiming::tickKeepsToTheSecond()
{
    QFETCH(int, late);
    QFETCH(int, interval);
    QCOMPARE(nextTickInterval(late), interval);
    const int next = (late + interval) % 1000;
    QTEST(next, "next");
    QCOMPARE(nextTickInterval(next), 1000);
}

BELLS_TEST_GUILESS_MAIN(TestBellTiming)
#include "tst_bell_timing.moc"
