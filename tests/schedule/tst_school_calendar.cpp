// The school calendar file: reading rules and bad lines, the rule of a day (ranges, a later rule
// over an earlier one, leap days), and the file written back as read, through real files.
#include "core/common/text_file.h"
#include "core/schedule/school_calendar.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

// Registers the rule and its kind with QMetaType, so a CalendarRule can be a QTest data column and
// be read with QFETCH.
Q_DECLARE_METATYPE(CalendarRule::Kind)
Q_DECLARE_METATYPE(CalendarRule)

namespace {

// The scheme names the calendar is parsed against; a line naming a scheme outside this list is a
// problem.
const QStringList kSchemes = { QStringLiteral("Основное"), QStringLiteral("Сокращенное") };

// What a day's rule comes to, as one text: "none", "no bells: TEXT", "scheme: NAME", "as: N".
QString describe(const std::optional<CalendarRule> &rule)
{
    // An empty optional means no line of the calendar covers the day.
    if (!rule)
        return QStringLiteral("none");
    // The tests compare these texts, so a rule's kind together with its text or weekday number is
    // checked in one comparison.
    switch (rule->kind) {
    case CalendarRule::Kind::NoBells:
        return QStringLiteral("no bells: ") + rule->text;
    case CalendarRule::Kind::Scheme:
        return QStringLiteral("scheme: ") + rule->text;
    case CalendarRule::Kind::AsWeekday:
        return QStringLiteral("as: %1").arg(rule->weekday);
    }
    // Reached only by a kind value outside the three cases.
    return QString();
}

// Nine lines give seven rules, because the line starting with ";" and the blank line make none.
// 05.01.2027 falls inside the holiday range, and 29.02.2028 inside 28.02.2028–01.03.2028, each on
// a later line than its range.
const QStringList kYear = {
    QStringLiteral("; 2026/27"),
    QStringLiteral("28.12.2026-11.01.2027 Каникулы"),
    QStringLiteral(""),
    QStringLiteral("23.02.2027 Праздник ; День защитника Отечества"),
    QStringLiteral("06.03.2027 схема Сокращенное"),
    QStringLiteral("27.04.2027 как пятница"),
    QStringLiteral("05.01.2027 схема Основное ; дежурный день посреди каникул"),
    QStringLiteral("28.02.2028-01.03.2028 Весенние"),
    QStringLiteral("29.02.2028 КАК ПН"),
};

} // namespace

class TestSchoolCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ruleOfTheDay_data();
    void ruleOfTheDay();
    void handWrittenFormsRead_data();
    void handWrittenFormsRead();
    void badLinesAreNamedAndTheRestHolds_data();
    void badLinesAreNamedAndTheRestHolds();
    void manyBadLinesMakeOneMessage();
    void fileReadsBackAsWritten();
    void ruleToWriteIsChecked_data();
    void ruleToWriteIsChecked();
    void guideExampleReads();
};

void TestSchoolCalendar::ruleOfTheDay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("rule");
    QTest::newRow("an ordinary day") << QDate(2026, 12, 27) << "none";
    QTest::newRow("first day of a range") << QDate(2026, 12, 28) << "no bells: Каникулы";
    QTest::newRow("inside the range, across the new year")
        << QDate(2027, 1, 2) << "no bells: Каникулы";
    QTest::newRow("last day of the range") << QDate(2027, 1, 11) << "no bells: Каникулы";
    QTest::newRow("the day after") << QDate(2027, 1, 12) << "none";
    // 5 January lies in the holiday range, but its own line comes later in kYear, so its scheme
    // wins.
    QTest::newRow("a later line wins inside a range") << QDate(2027, 1, 5) << "scheme: Основное";
    // The text after " ; " is a comment, so the rule's text is only "Праздник".
    QTest::newRow("one day, comment kept apart") << QDate(2027, 2, 23) << "no bells: Праздник";
    QTest::newRow("another scheme") << QDate(2027, 3, 6) << "scheme: Сокращенное";
    // "как пятница" names Friday, weekday 5.
    QTest::newRow("another weekday's times") << QDate(2027, 4, 27) << "as: 5";
    // "КАК ПН", in capitals and abbreviated, reads as Monday, weekday 1, over the range begun on
    // an earlier line.
    QTest::newRow("leap day inside a range, a later line over it") << QDate(2028, 2, 29) << "as: 1";
    // 2028 is a leap year, so the range from 28 February runs through 29 February into 1 March.
    QTest::newRow("range across a leap day") << QDate(2028, 3, 1) << "no bells: Весенние";
}

void TestSchoolCalendar::ruleOfTheDay()
{
    QFETCH(QDate, day);
    const SchoolCalendar calendar = parseSchoolCalendar(kYear, kSchemes);
    // The problems are joined into the failure message, so a failing run shows which lines were
    // not read.
    QVERIFY2(calendar.problems.isEmpty(), qPrintable(calendar.problems.join(QLatin1Char('\n'))));
    QCOMPARE(calendar.rules.size(), 7);
    QTEST(describe(calendarRuleFor(calendar.rules, day)), "rule");
}

// Lines as people type them: spaces or an en dash around a range's dash, tabs and no-break
// spaces between words. Each holds every day of its range.
void TestSchoolCalendar::handWrittenFormsRead_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("rule"); // of each of 14, 15 and 16 December 2026
    QTest::newRow("spaces around the dash") << "14.12.2026 - 16.12.2026 Каникулы"
                                            << "no bells: Каникулы";
    QTest::newRow("the window's en dash") << "14.12.2026 – 16.12.2026 Каникулы"
                                          << "no bells: Каникулы";
    QTest::newRow("an en dash without spaces") << "14.12.2026–16.12.2026 Каникулы"
                                               << "no bells: Каникулы";
    QTest::newRow("a space before the dash only") << "14.12.2026 -16.12.2026 Каникулы"
                                                  << "no bells: Каникулы";
    QTest::newRow("a tab after the range") << "14.12.2026-16.12.2026\tКаникулы"
                                           << "no bells: Каникулы";
    QTest::newRow("a tab inside a scheme rule") << "14.12.2026-16.12.2026 схема\tСокращенное"
                                                << "scheme: Сокращенное";
    QTest::newRow("a no-break space inside a scheme rule")
        << QStringLiteral("14.12.2026-16.12.2026 схема\u00A0Сокращенное") << "scheme: Сокращенное";
    QTest::newRow("several spaces and a tab") << "14.12.2026 - 16.12.2026  как \t пт"
                                              << "as: 5";
}

void TestSchoolCalendar::handWrittenFormsRead()
{
    QFETCH(QString, line);
    const SchoolCalendar calendar = parseSchoolCalendar({ line }, kSchemes);
    QVERIFY2(calendar.problems.isEmpty(), qPrintable(calendar.problems.join(QLatin1Char('\n'))));
    // Both ends of the range and the day between must carry the rule. 17 December then shows the
    // range stops at its second date.
    for (int day = 14; day <= 16; ++day)
        QTEST(describe(calendarRuleFor(calendar.rules, QDate(2026, 12, day))), "rule");
    QCOMPARE(describe(calendarRuleFor(calendar.rules, QDate(2026, 12, 17))), QStringLiteral("none"));
}

void TestSchoolCalendar::badLinesAreNamedAndTheRestHolds_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reason");
    // Each row is a bad line and a part of the problem text expected for it.
    QTest::newRow("no such date") << "30.02.2027 Праздник"
                                  << "такой даты нет";
    // 2027 is a common year, so 29 February does not exist in it.
    QTest::newRow("29 February of a common year") << "29.02.2027 Праздник"
                                                  << "такой даты нет";
    QTest::newRow("a range that ends before it starts") << "10.01.2027-01.01.2027 Каникулы"
                                                        << "период кончается раньше";
    QTest::newRow("a scheme not in the list") << "06.03.2027 схема Праздничная"
                                              << "схемы «Праздничная» нет в списке";
    QTest::newRow("an unknown day") << "27.04.2027 как пятничка"
                                    << "нет такого дня недели";
    QTest::newRow("nothing said of the day") << "27.04.2027"
                                             << "не сказано, что это за день";
    // An ISO date and a one-digit day are both reported as no date: only the day.month.year form
    // with two digits for the day is read.
    QTest::newRow("a date in the locale's other form") << "2027-04-27 Праздник"
                                                       << "нет даты";
    QTest::newRow("one-digit day") << "7.04.2027 Праздник"
                                   << "нет даты";
    // Texts of a day without bells that are a rule written wrong, not a description.
    QTest::newRow("a range without its dash") << "14.12.2026 16.12.2026 Каникулы"
                                              << "после даты снова дата";
    // An em dash is refused, where the en dash and hyphen of handWrittenFormsRead are accepted.
    QTest::newRow("an em dash") << "14.12.2026 — 16.12.2026 Каникулы"
                                << "после даты тире";
    QTest::newRow("a dash and no second date") << "14.12.2026 - Каникулы"
                                               << "после даты тире";
    // The word must stand apart from the name after it; joined by a colon, the line is reported.
    QTest::newRow("a scheme rule run together") << "06.03.2027 схема:Сокращенное"
                                                << "со слова «схема»";
    QTest::newRow("a weekday rule run together") << "06.03.2027 Как-пятница"
                                                 << "со слова «как»";
}

void TestSchoolCalendar::badLinesAreNamedAndTheRestHolds()
{
    QFETCH(QString, line);
    QFETCH(QString, reason);
    const QStringList lines
        = { QStringLiteral("01.09.2027 Праздник"), line, QStringLiteral("02.09.2027 как сб") };
    const SchoolCalendar calendar = parseSchoolCalendar(lines, kSchemes);
    QCOMPARE(calendar.problems.size(), 1);
    QVERIFY2(calendar.problems.first().contains(QStringLiteral("строка 2")),
             qPrintable(calendar.problems.first()));
    QVERIFY2(calendar.problems.first().contains(reason), qPrintable(calendar.problems.first()));
    QCOMPARE(calendar.rules.size(), 2);
    QCOMPARE(describe(calendarRuleFor(calendar.rules, QDate(2027, 9, 2))), QStringLiteral("as: 6"));
}

// A calendar of many bad lines says so in one message: how many, and the first five.
void TestSchoolCalendar::manyBadLinesMakeOneMessage()
{
    // With no problems the message is empty; a single problem is returned as it stands.
    QCOMPARE(calendarProblemsMessage({}), QString());
    QCOMPARE(calendarProblemsMessage({ QStringLiteral("одна") }), QStringLiteral("одна"));
    QStringList lines;
    // These are 10001 lines of text without a date, each a problem of its own.
    for (int i = 0; i < 10001; ++i)
        lines << QStringLiteral("плохо %1").arg(i);
    const SchoolCalendar calendar = parseSchoolCalendar(lines, kSchemes);
    QCOMPARE(calendar.problems.size(), 10001);
    const QString message = calendarProblemsMessage(calendar.problems);
    const QStringList said = message.split(QLatin1Char('\n'));
    // The message is one heading line with the count, the first five problems, and a last line
    // saying how many are left out.
    QCOMPARE(said.size(), 1 + 5 + 1);
    QVERIFY2(said.first().contains(QStringLiteral("10001")), qPrintable(said.first()));
    QVERIFY2(said[1].contains(QStringLiteral("строка 1 «плохо 0»")), qPrintable(said[1]));
    QVERIFY2(said[5].contains(QStringLiteral("строка 5 «плохо 4»")), qPrintable(said[5]));
    // 10001 problems less the 5 shown leave 9996.
    QCOMPARE(said.last(), QStringLiteral("… и ещё 9996"));
}

// Written in Windows-1251 with CR LF like the other files, and read back to the same rules.
void TestSchoolCalendar::fileReadsBackAsWritten()
{
    const SchoolCalendar calendar = parseSchoolCalendar(kYear, kSchemes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("calendar.ini"));
    // Lines are written from the rules alone. The year comment and the blank line of kYear are not
    // among them, so the first written line is the holiday range.
    TextFile::writeLines(path, schoolCalendarLines(calendar.rules));
    const QStringList written = TextFile::readLines(path, 1000);
    QCOMPARE(written.value(0), QStringLiteral("28.12.2026-11.01.2027 Каникулы"));
    // A rule's comment is written back after " ; ".
    QCOMPARE(written.value(1), QStringLiteral("23.02.2027 Праздник ; День защитника Отечества"));
    // Written index 2 is the scheme line of 6 March; the weekday rule keeps its full word
    // "пятница".
    QCOMPARE(written.value(3), QStringLiteral("27.04.2027 как пятница"));
    // Reading the written file gives the same rules in the same order, compared field by field
    // below.
    const SchoolCalendar again = parseSchoolCalendar(written, kSchemes);
    QVERIFY(again.problems.isEmpty());
    QCOMPARE(again.rules.size(), calendar.rules.size());
    for (qsizetype i = 0; i < again.rules.size(); ++i) {
        const CalendarRule &a = again.rules[i];
        const CalendarRule &b = calendar.rules[i];
        QCOMPARE(a.from, b.from);
        QCOMPARE(a.to, b.to);
        QCOMPARE(a.kind, b.kind);
        QCOMPARE(a.text, b.text);
        QCOMPARE(a.weekday, b.weekday);
        QCOMPARE(a.comment, b.comment);
    }
}

void TestSchoolCalendar::ruleToWriteIsChecked_data()
{
    QTest::addColumn<CalendarRule>("rule");
    QTest::addColumn<QString>("problem"); // a part of the reason; empty when the rule is sound
    // Every rule of this table is for the one day 6 March 2027 unless a row changes its end.
    const QDate day(2027, 3, 6);
    // Builds a one-day rule of the given kind, text and weekday; weekday 0 is passed where the
    // kind needs none.
    const auto rule = [&](CalendarRule::Kind kind, const QString &text, int weekday = 0) {
        CalendarRule made;
        made.from = made.to = day;
        made.kind = kind;
        made.text = text;
        made.weekday = weekday;
        return made;
    };
    using Kind = CalendarRule::Kind;
    QTest::newRow("a holiday") << rule(Kind::NoBells, "Праздник") << "";
    QTest::newRow("a scheme of the list") << rule(Kind::Scheme, "Сокращенное") << "";
    // Weekday 7 is accepted.
    QTest::newRow("a weekday") << rule(Kind::AsWeekday, "", 7) << "";
    QTest::newRow("a scheme not in the list") << rule(Kind::Scheme, "Праздничная")
                                              << "нет в списке";
    // The name is in the list the test passes, but a ";" in a line begins a comment, so the rule
    // cannot be written.
    QTest::newRow("a listed scheme a line cannot name")
        << rule(Kind::Scheme, "Основное;2") << "знак «;»";
    // Weekday 0 names no day.
    QTest::newRow("no weekday") << rule(Kind::AsWeekday, "", 0) << "нет такого дня недели";
    // Spaces around the text would not survive being read back.
    QTest::newRow("a text with spaces around") << rule(Kind::NoBells, " Праздник ")
                                               << "не читается так, как написано";
    CalendarRule reversed = rule(Kind::NoBells, "Каникулы");
    reversed.to = day.addDays(-1);
    QTest::newRow("a range that ends before it starts") << reversed << "раньше, чем начинается";
    CalendarRule withComment = rule(Kind::NoBells, "Праздник");
    // The comment itself holds a ";", yet the rule is sound and its comment reads back unchanged,
    // as the sound-rule branch checks.
    withComment.comment = QStringLiteral("8 Марта; выходной");
    QTest::newRow("a comment may hold a semicolon") << withComment << "";
}

void TestSchoolCalendar::ruleToWriteIsChecked()
{
    QFETCH(CalendarRule, rule);
    QFETCH(QString, problem);
    // "Основное;2" is added to the names, so that row fails on its semicolon and not for being
    // missing from the list.
    const QStringList names = kSchemes + QStringList { QStringLiteral("Основное;2") };
    // An empty result means the rule can be written.
    const QString found = calendarRuleProblem(rule, names);
    if (problem.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found));
        // A sound rule's line reads back as the same day.
        const SchoolCalendar back = parseSchoolCalendar({ schoolCalendarLine(rule) }, names);
        QCOMPARE(back.rules.size(), 1);
        // Rules are compared by meaning and comment, not as whole records.
        QCOMPARE(calendarRuleMeaning(back.rules.first()), calendarRuleMeaning(rule));
        QCOMPARE(back.rules.first().comment, rule.comment);
    } else {
        QVERIFY2(found.contains(problem), qPrintable(found));
    }
}

// The school year the guide shows, as a school would save it (UTF-8), with the demo's schemes.
void TestSchoolCalendar::guideExampleReads()
{
    // The demo's third scheme is added, so every scheme the example names is in the list.
    const QStringList demoSchemes = kSchemes + QStringList { QStringLiteral("Вторая смена") };
    const SchoolCalendar calendar = parseSchoolCalendar(
        TextFile::readLinesCp1251OrUtf8(QStringLiteral(BELLS_CALENDAR_EXAMPLE)), demoSchemes);
    QVERIFY2(calendar.problems.isEmpty(), qPrintable(calendar.problems.join(QLatin1Char('\n'))));
    const auto ruleOn = [&](int year, int month, int day) {
        return describe(calendarRuleFor(calendar.rules, QDate(year, month, day)));
    };
    QCOMPARE(ruleOn(2026, 11, 4), QStringLiteral("no bells: Праздник"));
    QCOMPARE(ruleOn(2027, 1, 5), QStringLiteral("no bells: Зимние каникулы"));
    QCOMPARE(ruleOn(2027, 1, 11), QStringLiteral("scheme: Сокращенное"));
    // 15 May 2027 follows Monday's times.
    QCOMPARE(ruleOn(2027, 5, 15), QStringLiteral("as: 1"));
    // 1 September 2027 has no rule in the example.
    QCOMPARE(ruleOn(2027, 9, 1), QStringLiteral("none"));
}

BELLS_TEST_GUILESS_MAIN(TestSchoolCalendar)
#include "tst_school_calendar.moc"
