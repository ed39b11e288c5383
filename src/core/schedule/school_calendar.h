// The school calendar: calendar.ini beside spisok.ini, one rule a line, for the days that are not
// ordinary school days. A date "DD.MM.YYYY" or a range "DD.MM.YYYY-DD.MM.YYYY" (both days
// included), a space, then what the day is: "схема NAME" (that scheme of the list rings),
// "как DAY" (the scheme in force rings that weekday's times) or any other text (no bells that
// day; the text is the strip's second line). A ";" starts a comment; blank lines are skipped.
#pragma once

#include "core/common/text_file.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct CalendarRule
{
    enum class Kind { NoBells, Scheme, AsWeekday };
    QDate from, to; // both included; equal for one day
    Kind kind = Kind::NoBells;
    QString text; // NoBells: the strip's text; Scheme: the scheme's name
    int weekday = 0; // AsWeekday: 1 Monday .. 7 Sunday
    QString comment; // the line's text after ";", trimmed
    int line = -1; // the rule's line in the file, from 0; -1 for a rule not read from one
};

struct SchoolCalendar
{
    QList<CalendarRule> rules; // in file order: a later rule wins over an earlier one
    QStringList problems; // one Russian message for each line that could not be read
};

// The longest calendar read: a school's is some dozens of lines.
constexpr int kSchoolCalendarMaxLines = 10000;

// The lines of the mode folder's calendar.ini, in Windows-1251 or, written by hand, UTF-8; none
// without the file. At most one line more than kSchoolCalendarMaxLines, so a caller can tell a
// file too long. `encoding`, when given, learns the file's own. Throws when the file cannot be
// read.
QStringList readSchoolCalendarFile(TextFile::Encoding *encoding = nullptr);

// Reads the file's lines. A line that cannot be read (a date that does not exist, a range that
// ends before it starts, a scheme not among `schemeNames`, an unknown day, no description) is
// named in `problems`; the other lines hold.
SchoolCalendar parseSchoolCalendar(const QStringList &lines, const QStringList &schemeNames);

// The lines that could not be read, in one message for the user: the one problem as it is, or
// how many there are and the first kCalendarProblemsShown of them. Empty without problems.
constexpr int kCalendarProblemsShown = 5;
QString calendarProblemsMessage(const QStringList &problems);

// The rule of `day`: the last rule whose dates hold it; nothing on an ordinary day.
std::optional<CalendarRule> calendarRuleFor(const QList<CalendarRule> &rules, const QDate &day);

// The file's line for a rule, read back as written.
QString schoolCalendarLine(const CalendarRule &rule);

// The file's lines for the rules, in their order.
QStringList schoolCalendarLines(const QList<CalendarRule> &rules);

// Why a rule cannot be written as a line that reads back as the same rule (a text empty, with a
// ";", read as another kind of day or with a letter Windows-1251 has not; a scheme not in the
// list; a range that ends before it starts), in Russian; empty when it can.
QString calendarRuleProblem(const CalendarRule &rule, const QStringList &schemeNames);

// For people: the rule's dates ("28.12.2026 – 11.01.2027") and what the day is ("Нет звонков:
// Каникулы", "Схема «Сокращенное»", "Как в пятницу").
QString calendarRuleDates(const CalendarRule &rule);
QString calendarRuleMeaning(const CalendarRule &rule);
