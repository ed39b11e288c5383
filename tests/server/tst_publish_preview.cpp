// What "Проверить" of the publishing window says a publish would change: a table of the local
// schedules against the server's.
#include "core/server/publish_preview.h"
#include "support/test_main.h"

#include <QTest>

namespace {

// A scheme whose five school days have one lesson, `start` to `end`; Friday may differ.
QStringList scheme(const QString &start, const QString &end, const QString &friday = {})
{
    QStringList lines;
    // Ten rows per scheme, and only row 1 carries a lesson, so every comparison turns on that one
    // row.
    for (int row = 1; row <= 10; ++row) {
        QString line;
        // Each row joins seven day slots, Monday first, each slot made of six colon-ended fields.
        // For example, with `start` 8:00 and `end` 8:45, Monday's slot in row 1 reads
        // "8:00:8:45:45: :".
        for (int day = 1; day <= 7; ++day) {
            // Only day 5 takes `friday`, and only when one is given. scheme("8:00", "8:45",
            // "9:00") makes Friday's slot "9:00:8:45:45: :" and leaves the other weekdays at 8:00.
            const QString from = day == 5 && !friday.isEmpty() ? friday : start;
            // Rows 2 to 10 and days 6 and 7 are all blank slots, so only the five weekdays of row
            // 1 can differ between two schemes.
            if (row > 1 || day > 5)
                line += QStringLiteral(" : : : : : :");
            else
                line += QStringLiteral("%1:%2:%3:%4:45: :")
                            .arg(from.section(':', 0, 0), from.section(':', 1, 1),
                                 end.section(':', 0, 0), end.section(':', 1, 1));
        }
        lines << line;
    }
    return lines;
}

QStringList list(const QStringList &names, const QString &over = QStringLiteral("Уроки окончены"))
{
    return QStringList { over, "", "---", "Скоро уроки", "", "---" } + names;
}

} // namespace

class TestPublishPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void preview_data();
    void preview();
    void weekdays();
};

// Each row gives the local and server lists and calendars and the end of the local Сокращенное's
// lesson. The expected report lines are compared in order: scheme lines in the local list's order,
// then list lines, then calendar lines.
void TestPublishPreview::preview_data()
{
    QTest::addColumn<QStringList>("localList");
    QTest::addColumn<QStringList>("localCalendar");
    QTest::addColumn<QStringList>("serverList");
    QTest::addColumn<QStringList>("serverCalendar");
    // With 8:45 the local Сокращенное matches the server's; with 8:30 it differs on all five
    // weekdays.
    QTest::addColumn<QString>("shortEnds"); // the local Сокращенное's lesson ends then
    QTest::addColumn<QStringList>("lines");
    const QStringList both { "Основное", "Сокращенное" };
    // With no server list, every listed scheme is new, and the header line comes before them.
    QTest::newRow("nothing on the server")
        << list(both) << QStringList() << QStringList() << QStringList() << "8:30"
        << QStringList { "На сервере нет списка звонков: он будет записан",
                         "Схема «Основное»: новая", "Схема «Сокращенное»: новая" };
    QTest::newRow("the same") << list(both) << QStringList() << list(both) << QStringList()
                              << "8:45"
                              << QStringList { "Схема «Основное»: без изменений",
                                               "Схема «Сокращенное»: без изменений" };
    // A scheme only on the server is reported after the local ones, and its file is kept.
    QTest::newRow("one added, one left out")
        << list({ "Основное", "Праздничное" }) << QStringList() << list(both) << QStringList()
        << "8:45"
        << QStringList { "Схема «Основное»: без изменений", "Схема «Праздничное»: новая",
                         "Схема «Сокращенное»: уйдёт из списка (её файл останется на сервере)" };
    // Here Сокращенное ends at 8:30 and so differs on every weekday. Its line still comes first
    // because the local list puts it first, ahead of the list-order and message lines.
    QTest::newRow("the order and a message")
        << list({ "Сокращенное", "Основное" }, "Всё") << QStringList() << list(both)
        << QStringList() << "8:30"
        << QStringList {
               "Схема «Сокращенное»: другие звонки в дни: пн, вт, ср, чт, пт",
               "Схема «Основное»: без изменений", "Список: другой порядок схем",
               "Список: сообщение после уроков, строка 1: «Всё» вместо «Уроки окончены»"
           };
    // A whole-line comment ("; зима"), a trailing "; пояснение" and a doubled space are not
    // counted as changes: "09.12.2026 как пятница" appears on both sides and is not reported.
    // Сокращенное ends at 8:30 here but is in neither list, so it is not compared.
    QTest::newRow("calendar rules")
        << list({ "Основное" })
        << QStringList { "; зима", "28.12.2026-11.01.2027 Каникулы",
                         "09.12.2026 как пятница ; пояснение" }
        << list({ "Основное" }) << QStringList { "09.12.2026  как пятница", "01.01.2027 Праздник" }
        << "8:30"
        << QStringList { "Схема «Основное»: без изменений",
                         "Календарь: добавится правило «28.12.2026-11.01.2027 Каникулы»",
                         "Календарь: уйдёт правило «01.01.2027 Праздник»" };
}

// The scheme contents are fixed here, and only the lists, calendars and Сокращенное's end vary by
// row. Праздничное has a local file only, so adding it to the list reports it as new.
void TestPublishPreview::preview()
{
    QFETCH(QStringList, localList);
    QFETCH(QStringList, localCalendar);
    QFETCH(QStringList, serverList);
    QFETCH(QStringList, serverCalendar);
    QFETCH(QString, shortEnds);
    // On the server Сокращенное's lesson is 8:00-8:45, as Основное's is everywhere;
    // Праздничное exists only here.
    const ScheduleFiles local { localList,
                                { { "Основное", scheme("8:00", "8:45") },
                                  { "Сокращенное", scheme("8:00", shortEnds) },
                                  { "Праздничное", scheme("9:00", "9:30") } },
                                localCalendar };
    const ScheduleFiles server { serverList,
                                 { { "Основное", scheme("8:00", "8:45") },
                                   { "Сокращенное", scheme("8:00", "8:45") } },
                                 serverCalendar };
    // QTEST compares the whole list of lines, so both their order and their wording must match.
    QTEST(publishPreview(local, server), "lines");
}

// Days are numbered from Monday as 1, so a different Friday start yields {5}.
void TestPublishPreview::weekdays()
{
    QCOMPARE(weekdaysWithOtherBells(scheme("8:00", "8:45"), scheme("8:00", "8:45", "9:00")),
             QList<int> { 5 });
    // Identical schemes yield an empty list, not one with zeros.
    QCOMPARE(weekdaysWithOtherBells(scheme("8:00", "8:45"), scheme("8:00", "8:45")), QList<int>());
    // A blank written as " " or left out reads the same.
    QStringList spaced = scheme("8:00", "8:45");
    // Row 10 of a scheme is all blank slots, so emptying it must compare equal to its spaced form.
    spaced[9] = QString();
    QCOMPARE(weekdaysWithOtherBells(scheme("8:00", "8:45"), spaced), QList<int>());
}

BELLS_TEST_MAIN(TestPublishPreview)
#include "tst_publish_preview.moc"
