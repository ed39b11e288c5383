// Scheme files and the scheme list as text: reading into both forms, the save's normalisation,
// writing, and which names are safe to use as file names.
#include "core/schedule/scheme_file.h"
#include "core/schedule/scheme_list.h"
#include "core/schedule/scheme_name.h"
#include "support/test_main.h"

#include <QTest>

namespace {

// A line whose groups are given; the rest of the 7 groups are blank.
QString lineOf(const QStringList &groups)
{
    // The groups are joined with nothing between them because each group already ends with its
    // colon. A blank group is six single spaces, each followed by a colon, so any line built here
    // holds 7 × 6 = 42 fields. Only the first seven groups of the list are used, however many it
    // holds.
    QString line;
    for (int d = 0; d < 7; ++d)
        line += d < groups.size() ? groups[d] : QStringLiteral(" : : : : : :");
    return line;
}

// Example line: Monday 8:30-9:15 break 10, Tuesday 9:00-9:40 break 5.
const QString kExampleLine = lineOf({ "8:30:9:15:45:10:", "9:00:9:40:40:5:" });

// Day `day` (1 for Monday to 7 for Sunday) owns fields 6·day−5 to 6·day of a row; for Tuesday that
// is fields 7 to 12. A field missing from `fields` is set to a single space, the blank form of a
// field.
void setDay(Shema &s, int row, int day, const QStringList &fields)
{
    for (int f = 1; f <= 6; ++f)
        s[row][6 * day - 6 + f] = fields.value(f - 1, QStringLiteral(" "));
}

// Reads back the same six fields that setDay writes, in their order: start hour, start minute, end
// hour, end minute, lesson minutes, break.
QStringList dayOf(const Shema &s, int row, int day)
{
    QStringList fields;
    for (int f = 1; f <= 6; ++f)
        fields << s[row][6 * day - 6 + f];
    return fields;
}

// Sets every field of every row to a single space, a scheme with no lessons, before a test fills
// in its days.
Shema blankShema()
{
    Shema s;
    for (auto &row : s)
        row.fill(QStringLiteral(" "));
    return s;
}

} // namespace

// Each private slot runs as one test; a slot ending in _data fills the rows that the slot of the
// same name without the suffix then runs once per row.
class TestSchemeFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zvonFromExampleLine();
    void zvonFieldRules();
    void zvonFromIrregularFiles_data();
    void zvonFromIrregularFiles();
    void shemaKeepsBlanks();
    void normalisation();
    void writeAndReadBack();
    void blankTemplate();
    void schemeList();
    void schemeListWriter();
    void schemeNames_data();
    void schemeNames();
};

// A Zvon keeps three texts per day (start, end and break), so Monday is entries 1 to 3, Tuesday 4
// to 6 and Sunday 19 to 21. The lesson minutes (45 and 40 here) are not kept, and a file of one
// line fills only row 1.
void TestSchemeFiles::zvonFromExampleLine()
{
    const Zvon z = zvonFromSchemeLines({ kExampleLine });
    QCOMPARE(z[1][1], QStringLiteral("8:30"));
    QCOMPARE(z[1][2], QStringLiteral("9:15"));
    QCOMPARE(z[1][3], QStringLiteral("10"));
    QCOMPARE(z[1][4], QStringLiteral("9:00"));
    QCOMPARE(z[1][5], QStringLiteral("9:40"));
    QCOMPARE(z[1][6], QStringLiteral("5"));
    for (int k = 7; k <= 21; ++k)
        QVERIFY(z[1][k].isEmpty());
    for (int r = 2; r <= 10; ++r) {
        for (int k = 1; k <= 21; ++k)
            QVERIFY(z[r][k].isEmpty());
    }
}

void TestSchemeFiles::zvonFieldRules()
{
    // Blank hour with a minute: no start. Hour with blank minute: "H:". Field 5 is never read.
    // The second group's break is written as line 10's save writes it: no characters at all.
    const QString line = lineOf({ " :30:9:15:xx: :", "8: :9: :45::" });
    // There are 42 fields for seven groups of six. Index 11, counted from 0, is the second group's
    // sixth field: the empty text between "45:" and the final colon.
    QCOMPARE(parseSchemeLine(line).size(), 42);
    QCOMPARE(parseSchemeLine(line).at(11), QString());
    const Zvon z = zvonFromSchemeLines({ line });
    // The hour is a blank, so the start is dropped although the minute 30 is there.
    QCOMPARE(z[1][1], QString());
    QCOMPARE(z[1][2], QStringLiteral("9:15"));
    // A break of a single space reads as empty, the same as the second group's break of no
    // characters.
    QCOMPARE(z[1][3], QString());
    // Hour 8 with a blank minute gives "8:", and the end hour 9 with a blank minute likewise gives
    // "9:".
    QCOMPARE(z[1][4], QStringLiteral("8:"));
    QCOMPARE(z[1][5], QStringLiteral("9:"));
    QCOMPARE(z[1][6], QString());
    QCOMPARE(z[1][7], QString()); // the groups after it are in their places
}

void TestSchemeFiles::zvonFromIrregularFiles_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("mondayStart");
    QTest::addColumn<QString>("sundayBreak");
    // Each row gives the file's lines, the expected Monday start z[1][1] and the expected Sunday
    // break z[1][21]. With no lines at all, every entry stays empty.
    QTest::newRow("empty file") << QStringList() << QString() << QString();
    // A line of only four fields still yields Monday's start, and everything after it is empty.
    QTest::newRow("short line") << QStringList { "8:30:9:15" } << "8:30" << QString();
    // Text after the last colon, here "junk", leaves Monday's start and the empty Sunday break as
    // they are.
    QTest::newRow("trailing text without colon")
        << QStringList { lineOf({ "8:30:9:15:45:10:" }) + "junk" } << "8:30" << QString();
    // lineOf keeps the first seven of these eight groups, so the line is seven groups long.
    // Sunday's break comes from the seventh group, "1:00:1:45:45:15:", giving "15".
    QTest::newRow("an eighth group is ignored") << QStringList { lineOf(
        { "8:30:9:15:45:10:", " : : : : : :", " : : : : : :", " : : : : : :", " : : : : : :",
          " : : : : : :", "1:00:1:45:45:15:", "7:00:7:45:45:5:" }) }
                                                << "8:30"
                                                << "15";
}

void TestSchemeFiles::zvonFromIrregularFiles()
{
    QFETCH(QStringList, lines);
    const Zvon z = zvonFromSchemeLines(lines);
    QTEST(z[1][1], "mondayStart");
    QTEST(z[1][21], "sundayBreak");
    // Every row has at most one line, so no row after the first gains a start.
    for (int r = 2; r <= 10; ++r)
        QVERIFY(z[r][1].isEmpty());
}

void TestSchemeFiles::shemaKeepsBlanks()
{
    // "1:2:" is a short second line. A Shema keeps each field as written, blanks included, where a
    // Zvon turns blanks into empty text.
    const Shema s = shemaFromSchemeLines({ kExampleLine, "1:2:" });
    QCOMPARE(dayOf(s, 1, 1), QStringList({ "8", "30", "9", "15", "45", "10" }));
    // Field 13 is Wednesday's start hour (6·3−5), a blank group in kExampleLine, so it stays a
    // single space.
    QCOMPARE(s[1][13], QStringLiteral(" "));
    QCOMPARE(s[2][1], QStringLiteral("1"));
    QCOMPARE(s[2][2], QStringLiteral("2"));
    QCOMPARE(s[2][3], QString()); // missing fields read as empty, not as the previous scheme's
    // With only two lines read, row 10 has no text at all, down to its last field, 42.
    QCOMPARE(s[10][42], QString());
}

void TestSchemeFiles::normalisation()
{
    Shema s = blankShema();
    // Monday: rows 1 and 2 full, row 3 without end hour, row 4 full again.
    setDay(s, 1, 1, { "8", "30", "9", "15", "45", "10" });
    setDay(s, 2, 1, { "9", "25", "10", "10", "45", "10" });
    setDay(s, 3, 1, { "10", "20", " ", "05", "45", "10" });
    setDay(s, 4, 1, { "11", "15", "12", "00", "45", "10" });
    // Tuesday: first lesson without end minute.
    setDay(s, 1, 2, { "8", "30", "9", " ", "45", "10" });
    setDay(s, 2, 2, { "9", "25", "10", "10", "45", "10" });
    // Wednesday: ten lessons, the tenth with a break.
    for (int r = 1; r <= 10; ++r)
        setDay(s, r, 3, { QString::number(7 + r), "00", QString::number(7 + r), "45", "45", "15" });

    // The assertions below trace normaliseShema. Monday's row 3 lacks its end hour and is cleared
    // to six blanks. Row 2, now the last lesson before it, loses its break "10".
    normaliseShema(s);

    QCOMPARE(dayOf(s, 1, 1), QStringList({ "8", "30", "9", "15", "45", "10" }));
    QCOMPARE(dayOf(s, 2, 1),
             QStringList({ "9", "25", "10", "10", "45", " " })); // now the last lesson
    QCOMPARE(dayOf(s, 3, 1), QStringList(6, " "));
    // A later row that has an end is kept (losing its break before the blank row 5), but the day
    // already ends with row 2, whose break is gone.
    QCOMPARE(dayOf(s, 4, 1), QStringList({ "11", "15", "12", "00", "45", " " }));
    QCOMPARE(s[10][6], QString());
    // Tuesday's first lesson has no end minute. Afterwards rows 1 to 9 of Tuesday are all blank,
    // row 2 included, although it was full.
    for (int r = 1; r <= 9; ++r)
        QCOMPARE(dayOf(s, r, 2), QStringList(6, " "));
    // Wednesday's ten full lessons keep their breaks up to row 9. The break of row 10, the last
    // row, becomes empty text rather than a single space, as s[10][6] shows for Monday.
    QCOMPARE(dayOf(s, 9, 3), QStringList({ "16", "00", "16", "45", "45", "15" }));
    QCOMPARE(dayOf(s, 10, 3), QStringList({ "17", "00", "17", "45", "45", "" }));
}

void TestSchemeFiles::writeAndReadBack()
{
    // Two Monday lessons and one Sunday lesson, where the last lesson of each day already has no
    // break.
    Shema s = blankShema();
    setDay(s, 1, 1, { "8", "30", "9", "15", "45", "10" });
    setDay(s, 2, 1, { "9", "25", "10", "10", "45", " " });
    setDay(s, 1, 7, { "10", "00", "10", "40", "40", " " });
    normaliseShema(s);
    const QStringList lines = schemeFileLines(s);
    QCOMPARE(lines.size(), 10);
    QVERIFY(lines[0].startsWith(QStringLiteral("8:30:9:15:45:10: :")));
    // One colon ends each field, so the count equals the 42 fields.
    QCOMPARE(lines[0].count(QLatin1Char(':')), 42);
    QVERIFY(lines[9].endsWith(QStringLiteral("::")));
    // Reading the written lines back as a Shema and writing them again gives the same ten lines.
    QCOMPARE(schemeFileLines(shemaFromSchemeLines(lines)), lines);

    const Zvon z = zvonFromSchemeLines(lines);
    // Row 2's Monday end joins hour 10 and minute 10 as "10:10"; its blank break becomes empty.
    QCOMPARE(z[2][2], QStringLiteral("10:10"));
    QCOMPARE(z[2][3], QString());
    QCOMPARE(z[10][21], QString());
    // Entry 19 is Sunday's start, from the lesson set on day 7.
    QCOMPARE(z[1][19], QStringLiteral("10:00"));
}

void TestSchemeFiles::blankTemplate()
{
    // A blank template is ten lines of 42 blank fields, each a space and a colon, and it reads as
    // a Zvon with every entry empty.
    const QStringList lines = blankSchemeLines();
    QCOMPARE(lines.size(), 10);
    for (const QString &line : lines)
        QCOMPARE(line, QStringLiteral(" :").repeated(42));
    const Zvon z = zvonFromSchemeLines(lines);
    for (int r = 1; r <= 10; ++r) {
        for (int k = 1; k <= 21; ++k)
            QVERIFY(z[r][k].isEmpty());
    }
}

void TestSchemeFiles::schemeList()
{
    // Lines up to the first "---" are messages 0 and 1, and lines up to the second "---" are
    // messages 2 and 3. Scheme names follow after that.
    QStringList lines = { "",         "Конец2",    "---", "",       "Начало2", "---", "5а", "",
                          "Основное", "..\\..\\x", "a/b", "spisok", "Третья",  "4",   "5",  "6" };
    lines << "Одиннадцатая"
          << "Двенадцатая";
    const SchemeList list = parseSchemeList(lines);
    QCOMPARE(list.messages[0], QString());
    QCOMPARE(list.messages[1], QStringLiteral("Конец2"));
    QCOMPARE(list.messages[3], QStringLiteral("Начало2"));
    QCOMPARE(list.names, QStringList({ "5а", "Основное", "Третья", "4", "5", "6" }));
    // An empty message 0 or 1 is replaced by the end-of-lessons text, and an empty message 2 or 3
    // by the waiting text. A non-empty message is returned as given.
    QCOMPARE(messageOrDefault(0, QString()), QStringLiteral("Уроки закончились."));
    QCOMPARE(messageOrDefault(1, QString()), QStringLiteral("Уроки закончились."));
    QCOMPARE(messageOrDefault(2, QString()), QStringLiteral("Уроки еще не начались. Ожидайте."));
    QCOMPARE(messageOrDefault(3, QString()), QStringLiteral("Уроки еще не начались. Ожидайте."));
    QCOMPARE(messageOrDefault(2, QStringLiteral("Ждём")), QStringLiteral("Ждём"));

    // Eleven names follow both separators; only ten are kept, and the eleventh, S11, is dropped.
    QStringList eleven = { "a", "b", "---", "c", "d", "---" };
    for (int i = 1; i <= 11; ++i)
        eleven << QStringLiteral("S%1").arg(i);
    QCOMPARE(parseSchemeList(eleven).names.size(), 10);
    QVERIFY(!parseSchemeList(eleven).names.contains(QStringLiteral("S11")));
    // Both separators with nothing after them give an empty name list.
    QVERIFY(parseSchemeList({ "a", "b", "---", "c", "d", "---" }).names.isEmpty());
}

void TestSchemeFiles::schemeListWriter()
{
    // The writer puts out the first two messages, a "---", the next two, a second "---" and then
    // the names, the layout parseSchemeList reads.
    QCOMPARE(schemeListLines({ "1", "2", "3", "4" }, { "А", "Б" }),
             QStringList({ "1", "2", "---", "3", "4", "---", "А", "Б" }));
}

void TestSchemeFiles::schemeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usable");
    // Each pair is a name and whether it may be used. The table holds names with characters
    // Windows refuses in file names, reserved device names in any letter case, the names spisok
    // and calendar, and leading or trailing spaces and dots. Longer names that only start like
    // these are usable.
    const QList<std::pair<const char *, bool>> cases = {
        { "Основное", true },
        { "5а", true },
        { "Вторая смена", true },
        { "spisok2", true },
        { "CONSOLE", true },
        { "a.b", true },
        { "", false },
        { "   ", false },
        { ".", false },
        { "..", false },
        { "..\\..\\x", false },
        { "a/b", false },
        { "a:b", false },
        { "a*", false },
        { "a?", false },
        { "\"a\"", false },
        { "<a>", false },
        { "a|b", false },
        { "a\tb", false },
        { " a", false },
        { "a ", false },
        { ".a", false },
        { "a.", false },
        { "CON", false },
        { "con", false },
        { "Nul", false },
        { "COM1", false },
        { "lpt9", false },
        { "PRN", false },
        { "AUX", false },
        { "spisok", false },
        { "SPISOK", false },
        { "calendar", false },
        { "Calendar", false },
        { "calendar2", true },
        // The list file is Windows-1251: a letter it cannot hold would come back as "?".
        { "Ёлка №1 «А»", true },
        { "Төп", false },
        { "Ελλάδα", false },
        { "school 🔔", false },
    };
    // Each row is titled with the name's own text, and the name is decoded from UTF-8 into the
    // data.
    for (const auto &[name, usable] : cases)
        QTest::addRow("%s", name) << QString::fromUtf8(name) << usable;
    // The file name, name + ".ini", must fit 255 bytes in UTF-8 and 255 UTF-16 units.
    QTest::newRow("251 ASCII letters") << QString(251, QLatin1Char('a')) << true;
    QTest::newRow("252 ASCII letters") << QString(252, QLatin1Char('a')) << false;
    QTest::newRow("300 ASCII letters") << QString(300, QLatin1Char('a')) << false;
    // U+0436 takes two bytes in UTF-8. 125 letters give 250 + 4 = 254 bytes, while 126 give 256,
    // over the limit although 130 UTF-16 units would fit.
    QTest::newRow("125 Cyrillic letters") << QString(125, QChar(0x0436)) << true;
    QTest::newRow("126 Cyrillic letters") << QString(126, QChar(0x0436)) << false;
    QTest::newRow("130 Cyrillic letters") << QString(130, QChar(0x0436)) << false;
}

void TestSchemeFiles::schemeNames()
{
    QFETCH(QString, name);
    QTEST(isUsableSchemeName(name), "usable");
}

BELLS_TEST_GUILESS_MAIN(TestSchemeFiles)
#include "tst_scheme_files.moc"
