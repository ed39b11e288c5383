// The bell status of a moment: which state, which lesson row, the second line and the
// list-refresh lock, for a table of schedules and times.
#include "core/schedule/status_engine.h"
#include "core/schedule/weekday.h"
#include "support/test_main.h"

#include <QTest>

namespace {

// One lesson row as the schedule table holds it: start and end as "H:MM" text and pause as the
// break length in minutes, where an empty pause means the lesson is the last of the day.
struct Row
{
    QString start, end, pause;
};

// Builds a table holding only one weekday. Row r goes to table row r + 1, and its three fields go
// to columns 3w-2, 3w-1 and 3w. For example, Monday (w = 1) fills columns 1 to 3 and Sunday (w =
// 7) fills columns 19 to 21.
Zvon dayOf(int weekday, const QList<Row> &rows)
{
    Zvon z;
    for (int r = 0; r < rows.size(); ++r) {
        z[r + 1][3 * weekday - 2] = rows[r].start;
        z[r + 1][3 * weekday - 1] = rows[r].end;
        z[r + 1][3 * weekday] = rows[r].pause;
    }
    return z;
}

// The after-lessons and before-lessons texts are passed into every evaluation, and the cases then
// expect them back as the second line.
const QString kAfter = QStringLiteral("После уроков");
const QString kBefore = QStringLiteral("До уроков");

// Monday: 8:30-9:15 with a 10-minute break, then 9:25-10:10 ending the day.
const QList<Row> kTwoLessons = { { "8:30", "9:15", "10" }, { "9:25", "10:10", "" } };

} // namespace

class TestStatusEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void evaluation_data();
    void evaluation();
    void unparsableTimes_data();
    void unparsableTimes();
    void badRowSpoilsOnlyTheTimesThatNeedIt_data();
    void badRowSpoilsOnlyTheTimesThatNeedIt();
    void weekdayNames();
};

// Each case builds a table for scheduleDay and evaluates it at the time now on weekday. It checks
// the state, the lesson row, the second line and the lock.
void TestStatusEngine::evaluation_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<int>("scheduleDay"); // weekday whose columns hold the rows
    QTest::addColumn<int>("weekday"); // weekday evaluated
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("nulUr");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("secondLine");
    QTest::addColumn<int>("stopObnovSpis"); // -1: left as it was

    // Cases default to Monday with no zero lesson. Asking for Tuesday still fills Monday's
    // columns, so the Tuesday being evaluated finds its own columns empty.
    const auto add = [](const char *name, const QList<Row> &rows, const char *now, int status,
                        int row, const QString &line, int stop, int nulUr = 0, int weekday = 1) {
        const int scheduleDay = weekday == 2 ? 1 : weekday; // Tuesday is left without lessons
        QTest::newRow(name) << rows << scheduleDay << weekday << QString::fromLatin1(now) << nulUr
                            << status << row << line << stop;
    };
    add("long before lessons", kTwoLessons, "08:00:00", 1, 1, kBefore, 0);
    add("midnight", kTwoLessons, "00:00:00", 1, 1, kBefore, 0);
    add("21 minutes before: message", kTwoLessons, "08:10:00", 1, 1, kBefore, 0);
    // At 08:10:30 there are 1170 s to 8:30, and the countdown shows 20 min, one more than the
    // whole minutes. At 08:10:00 the same count gives 1200/60 + 1 = 21, which is past 20, so the
    // plain message stays.
    add("20 minutes before: countdown", kTwoLessons, "08:10:30", 1, 1,
        "Уроки начнутся через 20 мин. в 8:30", 0);
    // Under a minute the countdown is in seconds, also one over: 50 s remaining shows as "51 с.",
    // and the list-refresh lock is set.
    add("seconds before the first lesson", kTwoLessons, "08:29:10", 1, 1,
        "Уроки начнутся через 51 с. в 8:30", 1);
    add("2 h 10 min before: no lock", kTwoLessons, "06:20:00", 1, 1, kBefore, 0);
    // 3670 s remain, yet the lock is expected. Per the case's name, only the 1 min 10 s beyond the
    // whole hours is weighed.
    add("1 h 1 min 10 s before: hours not counted", kTwoLessons, "07:28:50", 1, 1, kBefore, 1);
    // Start times belong to the lesson and end times to what follows: 2700 s to 9:15 gives 45 + 1
    // = 46 min.
    add("exact start is the lesson", kTwoLessons, "08:30:00", 2, 1,
        "Идет 1 урок до 9:15. До конца 46 мин.", 0);
    add("one minute left", kTwoLessons, "09:14:00", 2, 1, "Идет 1 урок до 9:15. До конца 2 мин.",
        1);
    add("59 seconds left", kTwoLessons, "09:14:01", 2, 1, "Идет 1 урок до 9:15. До конца 60 с.", 1);
    add("exact end with a break", kTwoLessons, "09:15:00", 3, 1,
        "Перемена. 2 урок через 11 мин. в 9:25", 0);
    add("exact end of the break", kTwoLessons, "09:25:00", 2, 2,
        "Идет 2 урок до 10:10. До конца 46 мин.", 0);
    add("exact end of the last lesson", kTwoLessons, "10:10:00", 4, 2, kAfter, -1);
    add("late evening", kTwoLessons, "23:59:59", 4, 2, kAfter, -1);
    // With nulUr set to 1, lessons are numbered from zero, so table row 1 is announced as lesson 0
    // and the next one as lesson 1.
    add("zero lesson under way", kTwoLessons, "08:30:00", 2, 1,
        "Идет 0 урок до 9:15. До конца 46 мин.", 0, 1);
    add("break after the zero lesson", kTwoLessons, "09:15:00", 3, 1,
        "Перемена. 1 урок через 11 мин. в 9:25", 0, 1);
    add("weekday without lessons", kTwoLessons, "09:00:00", 0, 0, "Список звонков пуст", -1, 0, 2);
    // The break ends at 8:50 and the next lesson starts at 9:00, so 8:55 falls in no interval and
    // the result is the same as for an empty list.
    add("gap between break and next lesson", { { "8:00", "8:45", "5" }, { "9:00", "9:45", "" } },
        "08:55:00", 0, 0, "Список звонков пуст", -1);
    // A 20-minute break runs to 9:35, past the 9:25 start. At 9:30 it is still a break, counting 5
    // + 1 = 6 min to the break's end.
    add("break lasting past the next start", { { "8:30", "9:15", "20" }, { "9:25", "10:10", "" } },
        "09:30:00", 3, 1, "Перемена. 2 урок через 6 мин. в 9:25", 0);
    // An empty pause after row 1 ends the day there, so row 2 is never reached and 9:30 is already
    // after lessons.
    add("empty break ends the day", { { "8:30", "9:15", "" }, { "9:25", "10:10", "" } }, "09:30:00",
        4, 1, kAfter, -1);
    add("blank rows between lessons are skipped",
        { { "8:30", "9:15", "10" }, { "", "", "" }, { "9:25", "10:10", "" } }, "09:15:00", 3, 1,
        "Перемена. 2 урок через 11 мин. в ", 0);
    // Sunday is weekday 7 and reads columns 19 to 21, which are the highest that dayOf fills.
    add("Sunday columns", kTwoLessons, "08:30:00", 2, 1, "Идет 1 урок до 9:15. До конца 46 мин.", 0,
        0, 7);
}

void TestStatusEngine::evaluation()
{
    QFETCH(QList<Row>, rows);
    QFETCH(int, scheduleDay);
    QFETCH(int, weekday);
    QFETCH(QString, now);
    QFETCH(int, nulUr);
    const Zvon z = dayOf(scheduleDay, rows);
    // The format needs two-digit hours, so every now string in the data is zero-padded.
    const QTime time = QTime::fromString(now, QStringLiteral("HH:mm:ss"));
    const StatusResult result = evaluateStatus({ z, weekday, time, nulUr, kAfter, kBefore });
    QTEST(result.status, "status");
    QTEST(result.row, "row");
    QTEST(result.secondLine, "secondLine");
    // An unset lock is mapped to -1 so it can be compared with the data column.
    QTEST(result.stopObnovSpis.value_or(-1), "stopObnovSpis");
    // None of these tables is malformed, so an error flag here would mean a valid table was
    // rejected.
    QVERIFY(!result.scheduleError);
}

// Every row set here must be rejected as a whole: status 0, the error line and no lock. A blank
// first row followed by lessons counts as an error, unlike the blank middle row in
// evaluation_data.
void TestStatusEngine::unparsableTimes_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::newRow("start without minutes") << QList<Row> { { "8:", "9:15", "" } };
    QTest::newRow("end without minutes") << QList<Row> { { "8:30", "9:", "" } };
    QTest::newRow("missing end") << QList<Row> { { "8:30", "", "" } };
    QTest::newRow("break of 60") << QList<Row> { { "8:30", "9:15", "60" },
                                                 { "10:15", "11:00", "" } };
    QTest::newRow("break not a number") << QList<Row> { { "8:30", "9:15", "x" } };
    QTest::newRow("hour 24") << QList<Row> { { "24:00", "24:45", "" } };
    QTest::newRow("minute 60") << QList<Row> { { "8:60", "9:15", "" } };
    QTest::newRow("signed hour") << QList<Row> { { "-8:30", "9:15", "" } };
    QTest::newRow("blank first lesson, later lessons")
        << QList<Row> { { "", "", "" }, { "9:25", "10:10", "" } };
}

void TestStatusEngine::unparsableTimes()
{
    QFETCH(QList<Row>, rows);
    const Zvon z = dayOf(1, rows);
    // The time is fixed at Monday 9:00, which lies inside or after the first lesson of each table,
    // so the faulty first row is always consulted.
    const StatusResult result = evaluateStatus({ z, 1, QTime(9, 0), 0, kAfter, kBefore });
    QVERIFY(result.scheduleError);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.secondLine, QStringLiteral("Ошибка в расписании звонков"));
    QVERIFY(!result.stopObnovSpis);
}

void TestStatusEngine::badRowSpoilsOnlyTheTimesThatNeedIt_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("status"); // -1: the schedule error
    QTest::addColumn<int>("row");
    QTest::newRow("before lessons") << "08:00:00" << 1 << 1;
    QTest::newRow("first lesson") << "08:40:00" << 2 << 1;
    QTest::newRow("first break") << "09:20:00" << 3 << 1;
    QTest::newRow("second lesson") << "09:30:00" << 2 << 2;
    QTest::newRow("second break") << "10:15:00" << 3 << 2;
    QTest::newRow("the bad row is needed") << "10:20:00" << -1 << 0;
    QTest::newRow("evening") << "18:00:00" << -1 << 0;
}

// Row 3's end cannot be parsed, yet times that resolve before row 3 is read are expected to
// evaluate normally. From 10:20, and in the evening when the day's last end is needed, the whole
// result becomes the error.
void TestStatusEngine::badRowSpoilsOnlyTheTimesThatNeedIt()
{
    // Row 3 has an end without minutes, which the editor never writes.
    const Zvon z
        = dayOf(1, { { "8:30", "9:15", "10" }, { "9:25", "10:10", "10" }, { "10:20", "11:", "" } });
    QFETCH(QString, now);
    QFETCH(int, status);
    const StatusResult result = evaluateStatus(
        { z, 1, QTime::fromString(now, QStringLiteral("HH:mm:ss")), 0, kAfter, kBefore });
    QCOMPARE(result.scheduleError, status == -1);
    // A status of -1 in the data stands for the error, and the engine then reports state 0, hence
    // the qMax.
    QCOMPARE(result.status, qMax(status, 0));
    QTEST(result.row, "row");
    if (status == -1)
        QCOMPARE(result.secondLine, QStringLiteral("Ошибка в расписании звонков"));
}

void TestStatusEngine::weekdayNames()
{
    // Weekdays count from 1 (Monday) to 7 (Sunday). Values outside that range, such as 0 and 8,
    // give an empty name.
    QCOMPARE(DenNed(1), QStringLiteral("Понедельник"));
    QCOMPARE(DenNed(3), QStringLiteral("Среда"));
    QCOMPARE(DenNed(7), QStringLiteral("Воскресенье"));
    QCOMPARE(DenNed(0), QString());
    QCOMPARE(DenNed(8), QString());
}

BELLS_TEST_GUILESS_MAIN(TestStatusEngine)
#include "tst_status_engine.moc"
