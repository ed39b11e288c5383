// The timetable file as text: the header, the records, the field rules and the teacher keys,
// and what is no timetable at all.
#include "core/timetable/free_rooms.h"
#include "core/timetable/html_clipboard.h"
#include "core/timetable/menu_page_bounds.h"
#include "core/timetable/timetable_file.h"
#include "plugins/menu/menu_page_protocol.h"
#include "support/test_main.h"

#include <QFile>
#include <QTest>

namespace {

// Records end with "|", fields with "$", and the header fields are split by "||". The first record
// gives 5А Математика/12/Иванова and 5Б Русский язык/14 with two teachers; in the second, 5А's
// fields are spaces and 5Б has Физика/21/Орлов.
const QString kExample = QStringLiteral(
    "rasp||Гимназия 2||2||2||5А$5Б$||Математика$12$Иванова А.А.$Русский язык$14$Петров П.П., "
    "Сидоров С.С.$| $ $ $Физика$21$Орлов О.О.$|");

} // namespace

class TestTimetableLogic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theExample();
    void teacherFields_data();
    void teacherFields();
    void noTimetable_data();
    void noTimetable();
    void missingFieldsAndRecordsReadEmpty();
    void teachersAreListedOnceInOrdinalOrder();
    void roomFields_data();
    void roomFields();
    void freeRoomsPerLesson();
    void roomList();
    void demoSchoolTimetableParses();
    void clipboardPayloadByteForByte();
    void bellTimesTableRows();
    void timetableTableRowsAndCells();
    void menuPageCommands_data();
    void menuPageCommands();
    void menuPageOutputLines();
    void menuPageBounds_data();
    void menuPageBounds();
};

void TestTimetableLogic::theExample()
{
    const auto t = parseTimetable(kExample);
    QVERIFY(t);
    QCOMPARE(t->organisation, QStringLiteral("Гимназия 2"));
    QCOMPARE(t->lessons, 2);
    QCOMPARE(t->classes, 2);
    QCOMPARE(t->classNames, QStringList({ "5А", "5Б" }));
    // Cells are indexed [lesson][class], so cells[0][1] is 5Б's first lesson.
    QCOMPARE(t->cells[0][0].subject, QStringLiteral("Математика"));
    QCOMPARE(t->cells[0][0].room, QStringLiteral("12"));
    // The key has a comma before the first name and one after each name.
    QCOMPARE(t->cells[0][0].key, QStringLiteral(",Иванова А.А.,"));
    QCOMPARE(t->cells[0][1].key, QStringLiteral(",Петров П.П.,Сидоров С.С.,"));
    QCOMPARE(t->cells[0][1].teachers, QStringLiteral("Петров П.П., Сидоров С.С."));
    // 5А has no second lesson: no key, no hint, its room text (a space) still shown.
    QCOMPARE(t->cells[1][0].subject, QStringLiteral(" "));
    QCOMPARE(t->cells[1][0].room, QStringLiteral(" "));
    QVERIFY(t->cells[1][0].key.isEmpty());
    QVERIFY(t->cells[1][0].teachers.isEmpty());
    QCOMPARE(t->cells[1][1].room, QStringLiteral("21"));
    QCOMPARE(t->teachers,
             QStringList({ "Иванова А.А.", "Орлов О.О.", "Петров П.П.", "Сидоров С.С." }));
}

void TestTimetableLogic::teacherFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("key");
    QTest::newRow("one") << "Орлов О.О." << QStringList { "Орлов О.О." } << ",Орлов О.О.,";
    QTest::newRow("two") << "Петров П.П., Сидоров С.С."
                         << QStringList { "Петров П.П.", "Сидоров С.С." }
                         << ",Петров П.П.,Сидоров С.С.,";
    // After each comma one character is skipped as if it were the space, so without the space the
    // next name loses its first letter.
    QTest::newRow("no space after the comma: a letter lost")
        << "Петров П.П.,Сидоров С.С." << QStringList { "Петров П.П.", "идоров С.С." }
        << ",Петров П.П.,идоров С.С.,";
    // A trailing comma gives an empty last name, and the key ends in ",,".
    QTest::newRow("nothing after the comma")
        << "Петров П.П.," << QStringList { "Петров П.П.", "" } << ",Петров П.П.,,";
}

void TestTimetableLogic::teacherFields()
{
    QFETCH(QString, field);
    QTEST(teacherNames(field), "names");
    QTEST(teacherKey(field), "key");
}

void TestTimetableLogic::noTimetable_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("empty") << "";
    QTest::newRow("no marker") << "Нет расписания на эту дату";
    // The marker is matched with its case: "RASP" is not "rasp".
    QTest::newRow("marker in another case") << "RASP||Ш||1||1||5А$||а$1$б$|";
    // Counts must be plain digits within bounds. A word, a minus sign, a space before the digits,
    // 201 classes or 21 lessons each leave the body no timetable.
    QTest::newRow("lessons not a number") << "rasp||Ш||шесть||1||5А$||";
    QTest::newRow("negative classes") << "rasp||Ш||1||-1||5А$||";
    QTest::newRow("201 classes") << "rasp||Ш||1||201||5А$||";
    QTest::newRow("21 lessons") << "rasp||Ш||21||1||5А$||";
    QTest::newRow("a million classes") << "rasp||Ш||1||1000000||5А$||";
    // A single "|" stands where the header needs "||".
    QTest::newRow("a header separator missing") << "rasp||Ш||1||1|5А$|а$1$б$|";
    QTest::newRow("count with a space") << "rasp||Ш|| 1||1||5А$||";
}

void TestTimetableLogic::noTimetable()
{
    QFETCH(QString, body);
    QVERIFY(!parseTimetable(body));
}

void TestTimetableLogic::missingFieldsAndRecordsReadEmpty()
{
    // Class 2's room lacks its "$": it and everything after it in the record read empty; the
    // second record is missing altogether.
    const auto t = parseTimetable(QStringLiteral("rasp||Ш||2||3||5А$5Б$||а$1$Орлов$б$2|"));
    QVERIFY(t);
    QCOMPARE(t->classNames, QStringList({ "5А", "5Б", "" }));
    QCOMPARE(t->cells[0][0].subject, QStringLiteral("а"));
    QCOMPARE(t->cells[0][1].subject, QStringLiteral("б"));
    QVERIFY(t->cells[0][1].room.isEmpty());
    QVERIFY(t->cells[0][2].subject.isEmpty());
    for (const TimetableCell &cell : t->cells[1])
        QVERIFY(cell.subject.isEmpty() && cell.key.isEmpty());
    QCOMPARE(t->teachers, QStringList { "Орлов" });
    // 0 lessons and 0 classes with empty fields still parse.
    QVERIFY(parseTimetable(QStringLiteral("rasp||Ш||0||0||||"))); // an empty day is a timetable
}

void TestTimetableLogic::teachersAreListedOnceInOrdinalOrder()
{
    const auto t = parseTimetable(QStringLiteral(
        "rasp||Ш||2||2||5А$5Б$||а$1$Ёлкина$б$2$Агеев, Ёлкина$|в$1$агеев$ $3$Скрытый$|"));
    QVERIFY(t);
    // Ё (U+0401) before А (U+0410); names differing in case both listed; a cell without a
    // lesson gives no name.
    QCOMPARE(t->teachers, QStringList({ "Ёлкина", "Агеев", "агеев" }));
}

void TestTimetableLogic::roomFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("room");
    QTest::addColumn<bool>("names");
    QTest::newRow("the room") << "12"
                              << "12" << true;
    // A room is named by the whole field, by the part before the first backslash or slash, or by
    // the part after it. For "12\14\21", the part after is "14\21", which is neither 14 nor 21.
    QTest::newRow("first of two, backslash") << "14\\21"
                                             << "14" << true;
    QTest::newRow("second of two, backslash") << "14\\21"
                                              << "21" << true;
    QTest::newRow("second of two, slash") << "14/21"
                                          << "21" << true;
    QTest::newRow("three: the first") << "12\\14\\21"
                                      << "12" << true;
    QTest::newRow("three: not the second") << "12\\14\\21"
                                           << "14" << false;
    QTest::newRow("three: not the third") << "12\\14\\21"
                                          << "21" << false;
    // Matching is by whole part, never by substring: "1" is not in "12" or in "21".
    QTest::newRow("between slashes only") << "12"
                                          << "1" << false;
    QTest::newRow("not inside 21") << "21"
                                   << "1" << false;
    QTest::newRow("case counts") << "спортзал"
                                 << "Спортзал" << false;
    QTest::newRow("an empty field names the empty room") << ""
                                                         << "" << true;
}

void TestTimetableLogic::roomFields()
{
    QFETCH(QString, field);
    QFETCH(QString, room);
    QTEST(namesRoom(field, room), "names");
}

void TestTimetableLogic::freeRoomsPerLesson()
{
    const QStringList rooms = { "12", "14", "21" };
    // Lesson 1 takes 12, 14 and 21, so no room is free. Lesson 2 takes only 12, and the space
    // names no room. In lesson 3 the empty fields name only the empty room, so all three rooms are
    // free.
    const FreeRooms free = findFreeRooms(rooms, { { "12", "14\\21" }, { "12", " " }, { "", "" } });
    QCOMPARE(free.perLesson, QStringList({ "", "14, 21", "12, 14, 21" }));
    QCOMPARE(free.columnWidth, 70); // "12, 14, 21" is 10 characters: 60, below the least
    // Only the first backslash separates: 14 and 21 stay free beside "12\14\21".
    QCOMPARE(findFreeRooms(rooms, { { "12\\14\\21", "Спортзал/" } }).perLesson,
             QStringList { "14, 21" });

    const FreeRooms wide = findFreeRooms({ "101", "102", "103" }, { { "" } });
    QCOMPARE(wide.perLesson, QStringList { "101, 102, 103" });
    QCOMPARE(wide.columnWidth, 75); // 13 characters; the window then 35 + 75 + 53 = 163
    QCOMPARE(PoiskKab(QStringLiteral("12"), { "14", "12" }), 1);
    QCOMPARE(PoiskKab(QStringLiteral("12"), {}), 0);
    // Even with no rooms, 7 lessons give 7 entries, one per lesson.
    QCOMPARE(findFreeRooms({}, QList<QStringList>(7)).perLesson.size(), 7);
}

void TestTimetableLogic::roomList()
{
    // A name ends at each "/". Text after the last "/" is dropped, "//" keeps an empty name, and
    // with no "/" at all the list is empty.
    QCOMPARE(splitRoomList(QStringLiteral("12/14/21/Спортзал/")),
             QStringList({ "12", "14", "21", "Спортзал" }));
    QCOMPARE(splitRoomList(QStringLiteral("12//14/хвост")), QStringList({ "12", "", "14" }));
    QCOMPARE(splitRoomList(QStringLiteral("без косых")), QStringList());
}

void TestTimetableLogic::demoSchoolTimetableParses()
{
    // The demo school's timetable must parse, and somewhere it must use both a shared room and two
    // teachers in one cell.
    QFile file(QStringLiteral(BELLS_DEMO_SCHOOL "/raspisanie/demo.ini2"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto t = parseTimetable(QString::fromUtf8(file.readAll()));
    QVERIFY(t);
    QCOMPARE(t->classes, 20);
    QCOMPARE(t->lessons, 7);
    QVERIFY(t->teachers.size() >= 10);
    int twoRooms = 0;
    int twoTeachers = 0;
    for (const auto &row : t->cells) {
        for (const TimetableCell &cell : row) {
            twoRooms
                += cell.room.contains(QLatin1Char('\\')) || cell.room.contains(QLatin1Char('/'));
            // A key of two teachers has three commas, as in ",A,B,".
            twoTeachers += cell.key.count(QLatin1Char(',')) == 3;
        }
    }
    QVERIFY(twoRooms > 0);
    QVERIFY(twoTeachers > 0);
}

void TestTimetableLogic::clipboardPayloadByteForByte()
{
    // The header lines are 13 + 14 + 12 + 22 + 20 = 81 bytes, so the fragment starts at 81.
    // EndFragment is the total length: the header, the html and a closing CRLF, so 81 + 0 + 2 = 83
    // here.
    const QByteArray empty = FormatHTMLClipboardHeader(QByteArray());
    QCOMPARE(empty,
             QByteArray("Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\n"
                        "StartFragment:000081\r\nEndFragment:000083\r\n\r\n"));
    QCOMPARE(empty.size(), 83);
    const QByteArray html = QStringLiteral("<b>Звонки</b>").toUtf8(); // 6 letters, 12 bytes
    const QByteArray payload = FormatHTMLClipboardHeader(html);
    // "<b>Звонки</b>" is 19 bytes, 7 of tags and 12 of letters: 81 + 19 + 2 = 102, the same number
    // that EndFragment carries.
    QCOMPARE(payload.size(), 81 + 7 + 12 + 2);
    QVERIFY(payload.contains("EndFragment:000102\r\n"));
    QCOMPARE(payload.mid(81, html.size()), html);
    QVERIFY(payload.endsWith("</b>\r\n"));
}

void TestTimetableLogic::bellTimesTableRows()
{
    // 10 rows of six fields (start hour and minute, end hour and minute, duration, break) give 10
    // rows under a header row, so 11 <tr>.
    QList<QStringList> rows(10, QStringList(6, QStringLiteral(" ")));
    rows[0] = QStringList { "8", "30", "9", "15", "45", "10" };
    rows[1] = QStringList { " ", "15", " ", " ", "", "" };
    const QString html = bellTimesTable(rows);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 11);
    QVERIFY(html.startsWith(QStringLiteral(
        "<table border=\"1\" style=\"border-collapse: collapse;\"><tr><td>№</td><td>Начало</td>"
        "<td>Окончание</td><td>Длительность</td><td>Перемена</td></tr>")));
    QVERIFY(html.contains(
        QStringLiteral("<tr><td>1</td><td>8:30</td><td>9:15</td><td>45</td><td>10</td></tr>")));
    // A blank hour still joins "15" as " :15". The blank end time and the empty duration and break
    // each show as a single space.
    QVERIFY(html.contains(
        QStringLiteral("<tr><td>2</td><td> :15</td><td> </td><td> </td><td> </td></tr>")));
    QVERIFY(html.endsWith(QStringLiteral("</table>")));
    // The plain text puts tabs between cells and a newline after each row.
    QVERIFY(plainTextOfTable(html).startsWith(
        QStringLiteral("№\tНачало\tОкончание\tДлительность\tПеремена\n1\t8:30\t9:15\t45\t10\n")));
}

void TestTimetableLogic::timetableTableRowsAndCells()
{
    // Row 0 and column 0 are headers. They come out bold with an empty line below and take nothing
    // from `second`; every other cell shows first, <br>, then second.
    QList<QStringList> first(7, QStringList(21, QStringLiteral("Физика")));
    QList<QStringList> second(7, QStringList(21, QStringLiteral("21")));
    first[0][0] = QStringLiteral("№");
    first[0][1] = QStringLiteral("5А");
    first[3][0] = QStringLiteral("3");
    first[2][2] = QStringLiteral("a<b & c");
    const QString html = timetableTable(first, second);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 7);
    QCOMPARE(html.count(QStringLiteral("</tr>")), 7);
    QCOMPARE(html.count(QStringLiteral("<td>")), 7 * 21);
    QVERIFY(html.contains(QStringLiteral("<tr><td><b>№</b><br></td><td><b>5А</b><br></td>")));
    QVERIFY(html.contains(QStringLiteral("<td><b>3</b><br></td>")));
    QVERIFY(html.contains(QStringLiteral("<td>Физика<br>21</td>")));
    QVERIFY(html.contains(QStringLiteral("<td>a<b & c<br>21</td>"))); // unescaped
}

void TestTimetableLogic::menuPageCommands_data()
{
    // The bytes as they arrive, in pieces; what comes out of them, "page:TEXT" or "size:W H".
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("spoilt");
    const QByteArray page = MenuPage::pageMessage(QStringLiteral("<b>Суп</b>\n"));
    // "a page whole" and "a page byte by byte" give the same single command, so the reader keeps a
    // part that it cannot yet use until the next add.
    QTest::newRow("a page whole") << QList<QByteArray> { page } << QStringList { "page:<b>Суп</b>\n" }
                                  << false;
    QTest::newRow("a page byte by byte") << [&page] {
        QList<QByteArray> bytes;
        for (char c : page)
            bytes << QByteArray(1, c);
        return bytes;
    }() << QStringList { "page:<b>Суп</b>\n" } << false;
    // Several messages in one piece come out in order, and an empty page still counts as a page.
    QTest::newRow("sizes and pages in one piece")
        << QList<QByteArray> { MenuPage::sizeMessage(480, 647) + page + MenuPage::pageMessage({})
                               + MenuPage::keyMessage(Qt::Key_PageDown) + MenuPage::sizeMessage(0, 0) }
        << QStringList { "size:480 647", "page:<b>Суп</b>\n", "page:",
                         QStringLiteral("key:%1").arg(Qt::Key_PageDown), "size:0 0" }
        << false;
    // A page that lacks its last byte waits for more: nothing comes out, and the reader is not
    // spoilt.
    QTest::newRow("a page not all there yet") << QList<QByteArray> { page.left(page.size() - 1) }
                                              << QStringList() << false;
    // Once an unknown line has spoilt the reader, even a valid page after it gives nothing.
    QTest::newRow("an unknown line spoils the rest")
        << QList<QByteArray> { "hello\n" + page } << QStringList() << true;
    // A "page N" line with N above kLargestPage spoils the reader at once, without waiting for N
    // bytes.
    QTest::newRow("a page above the bound")
        << QList<QByteArray> { "page " + QByteArray::number(MenuPage::kLargestPage + 1) + "\n" }
        << QStringList() << true;
    QTest::newRow("a negative size") << QList<QByteArray> { "size -1 5\n" } << QStringList() << true;
    // 100 bytes with no newline spoil the reader rather than waiting for more.
    QTest::newRow("a line without an end") << QList<QByteArray> { QByteArray(100, '1') }
                                           << QStringList() << true;
}

void TestTimetableLogic::menuPageCommands()
{
    QFETCH(QList<QByteArray>, pieces);
    MenuPage::CommandReader reader;
    QStringList commands;
    for (const QByteArray &piece : pieces) {
        reader.add(piece);
        // next() drains every whole command after each piece and leaves the rest in the reader for
        // the next add.
        while (const auto command = reader.next()) {
            // A key command carries its key code in width, so it prints as key:N.
            if (command->kind == MenuPage::Command::Page)
                commands << QStringLiteral("page:") + QString::fromUtf8(command->page);
            else if (command->kind == MenuPage::Command::Key)
                commands << QStringLiteral("key:%1").arg(command->width);
            else
                commands << QStringLiteral("size:%1 %2").arg(command->width).arg(command->height);
        }
    }
    QTEST(commands, "commands");
    QTEST(reader.spoilt(), "spoilt");
}

void TestTimetableLogic::menuPageOutputLines()
{
    // A newline in the title becomes a space, so the title stays on one line that ends in "\n".
    // readLine takes the line without that "\n".
    const QByteArray title = MenuPage::titleLine(QStringLiteral("Меню\nна 7 декабря"));
    QCOMPARE(title, QByteArray("title Меню на 7 декабря\n"));
    const MenuPage::Said said = MenuPage::readLine(title.chopped(1));
    QCOMPARE(said.kind, MenuPage::Said::Title);
    QCOMPARE(said.title, QStringLiteral("Меню на 7 декабря"));
    QCOMPARE(MenuPage::readLine("loaded").kind, MenuPage::Said::Loaded);
    // A word that readLine does not know reads as Nothing.
    QCOMPARE(MenuPage::readLine("window 5").kind, MenuPage::Said::Nothing);
}

// A QCoreApplication is enough, since every check here is on strings and bytes.
BELLS_TEST_GUILESS_MAIN(TestTimetableLogic)
// Pages the text view may lay out on the bells' thread, and those it must not.
void TestTimetableLogic::menuPageBounds_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("shown");
    const auto repeat = [](const char *part, int times) { return QString::fromUtf8(part).repeated(times); };
    const QString row = QStringLiteral("<tr><td>Суп</td><td>45 р.</td></tr>");
    // Thirty rows in a single table are shown.
    QTest::newRow("a menu of one table") << "<table border=1>" + row.repeated(30) + "</table>" << true;
    // Depth counts, not the number of tables: 150 tables, never more than 3 deep, are shown.
    QTest::newRow("tables three deep, fifty times")
        << repeat("<table><tr><td><table><tr><td><table><tr><td>z</td></tr></table></td></tr>"
                  "</table></td></tr></table>", 50)
        << true;
    // Eight levels are shown and nine are refused, so the bound lies between them.
    QTest::newRow("eight levels") << repeat("<table><tr><td>", 8) + "x" + repeat("</td></tr></table>", 8)
                                  << true;
    QTest::newRow("a picture of megabytes")
        << "<img src=\"data:image/png;base64," + QString(3 << 20, QLatin1Char('A')) + "\">" << true;
    // Tags are counted even inside a comment.
    QTest::newRow("tables in a comment count: better refused than slow")
        << "<!--" + repeat("<table>", 9) + "-->" << false;
    QTest::newRow("nine levels") << repeat("<table><tr><td>", 9) + "x" + repeat("</td></tr></table>", 9)
                                 << false;
    QTest::newRow("15 unclosed") << repeat("<table><tr><td>", 15) << false;
    QTest::newRow("18 unclosed, upper case") << repeat("<TABLE><TR><TD>", 18) << false;
    QTest::newRow("20 nested") << repeat("<table><tr><td>", 20) + repeat("</td></tr></table>", 20)
                               << false;
    QTest::newRow("200 nested") << repeat("<table border=1><tr><td>", 200) << false;
    // 50 end tags with no table open do not open one, and the 8 tables after them are still only 8
    // deep.
    QTest::newRow("stray end tags open nothing")
        << repeat("</table>", 50) + repeat("<table><tr><td>", 8) << true;
    // Rows count too: 10,000 rows in one table are refused.
    QTest::newRow("10,000 rows") << "<table>" + row.repeated(10000) + "</table>" << false;
    // Tag names match whole, so <tablet> and <tdx> are not tables.
    QTest::newRow("words that start like a table") << repeat("<tablet><tdx>x</tdx></tablet>", 2000)
                                                   << true;
    QTest::newRow("5,000 unclosed lists") << repeat("<ul><li>", 5000) << false;
    // Unclosed font tags, one in each of 900 cells, are shown.
    QTest::newRow("900 unclosed font tags, one in each cell")
        << "<table>" + repeat("<tr><td><font color=red>x", 900) + "</table>" << true;
    // Nested divisions are refused at 1,001, while 1,000 that each close are shown.
    QTest::newRow("1,001 nested divisions") << repeat("<div>", 1001) << false;
    QTest::newRow("1,000 divisions in a row, each closed") << repeat("<div>x</div>", 1000) << true;
    QTest::newRow("20,001 tags") << repeat("<b>x</b>", 10001) << false;
    // 524,289 letters, with no tag at all.
    QTest::newRow("a text of more than 512 Ki letters")
        << QString(512 * 1024 + 1, QLatin1Char('x')) << false;
    QTest::newRow("2,000 comments") << "<!DOCTYPE html>" + repeat("<!-- строка -->", 2000) << true;
    QTest::newRow("less than a comparison") << "цена < 50 р. " + repeat("a <b", 10) << true;
}

void TestTimetableLogic::menuPageBounds()
{
    // The demo's own menu must pass, so that the bounds never refuse the page that comes with the
    // program.
    QFile demo(QStringLiteral(BELLS_DEMO_SCHOOL "/menu/demo.ini"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QString demoProblem = MenuPageBounds::problem(QString::fromUtf8(demo.readAll()));
    QVERIFY2(demoProblem.isEmpty(), "the demo's own menu is refused");

    QFETCH(QString, html);
    QFETCH(bool, shown);
    const QString problem = MenuPageBounds::problem(html);
    QCOMPARE(problem.isEmpty(), shown);
    // A refusal carries the text that the view shows in place of the page.
    if (!shown)
        QVERIFY2(problem.contains(QStringLiteral("слишком сложна")), qPrintable(problem));
}

#include "tst_timetable_logic.moc"
