/*
 * Reads, checks and writes the school calendar's rules. parseSchoolCalendar turns each line into a
 * CalendarRule through readRule and gathers one Russian problem for each line it cannot read, and
 * calendarRuleFor picks the rule of a day. schoolCalendarLine writes a rule back as a line.
 * calendarRuleProblem vets a rule before it is written: it parses that line again and compares the
 * result field by field, so a rule that passes reads back unchanged. Scheme names must match the
 * list passed in exactly.
 */
#include "core/schedule/school_calendar.h"

#include "core/common/cp1251.h"
#include "core/common/text_file.h"
#include "core/schedule/scheme_paths.h"
#include "core/schedule/weekday.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy"); // fixed: the file moves between computers
const QString kScheme = QStringLiteral("схема");
const QString kAs = QStringLiteral("как");

// 1 .. 7 for a full or short weekday name in any case; 0 for anything else.
int weekdayNamed(const QString &word)
{
    // Trims and lower-cases, then compares with the short name and the lower-cased full name, so
    // "ПТ", "пятница" and " Пятница " all give 5.
    const QString lower = word.trimmed().toLower();
    for (int day = 1; day <= 7; ++day) {
        if (lower == DenNedShort(day) || lower == DenNed(day).toLower())
            return day;
    }
    return 0;
}

QString dateText(const QDate &date)
{
    return date.toString(kDateFormat);
}

// The first word, lower-cased, and the rest, trimmed; words are apart by any white space.
std::pair<QString, QString> firstWordAndRest(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    const QString trimmed = text.trimmed();
    // Splits at the first run of white space after trimming: "схема   Сокращенное день" gives
    // "схема" and "Сокращенное день"; text without a space gives itself, lower-cased, and an empty
    // rest.
    const QRegularExpressionMatch gap = space.match(trimmed);
    if (!gap.hasMatch())
        return { trimmed.toLower(), QString() };
    return { trimmed.left(gap.capturedStart()).toLower(), trimmed.mid(gap.capturedEnd()).trimmed() };
}

// Why the text of a day without bells looks like a rule written wrong: it starts with a date
// (a range without its dash), a dash, or the words of a scheme or weekday rule run together
// with what follows ("схема:Сокращенное"). Empty when it reads as a plain description.
QString noBellsTextProblem(const QString &text)
{
    // Three alternatives, each anchored at the start and with case ignored: a date-like group of
    // numbers, a hyphen, en or em dash, or "схема"/"как" with no letter after it. So "Какой день"
    // stays a description, while "Схема:Сокращенное" is caught.
    static const QRegularExpression misread(
        QStringLiteral("^(?:(\\d{1,2}\\.\\d{1,2}\\.\\d{2,4})|([-\u2013\u2014])|(схема|как)(?!\\p{L}))"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = misread.match(text.trimmed());
    if (!match.hasMatch())
        return QString();
    // Group 1 takes part only for the date alternative and group 2 only for the dash; otherwise
    // group 3 holds the word.
    if (match.capturedLength(1) > 0)
        return QStringLiteral("после даты снова дата: период пишется через дефис, "
                              "«ДД.ММ.ГГГГ-ДД.ММ.ГГГГ»");
    if (match.capturedLength(2) > 0)
        return QStringLiteral("после даты тире, но нет второй даты ДД.ММ.ГГГГ");
    return QStringLiteral("текст не может начинаться со слова «%1»: так начинается правило со "
                          "схемой или днём недели")
        .arg(match.captured(3).toLower());
}

// The rule of one line without its comment; the reason in Russian when it cannot be read.
std::optional<CalendarRule> readRule(const QString &text, const QStringList &schemeNames,
                                     QString &reason)
{
    // A range's dash may be a hyphen or an en dash (the calendar window shows " – "), with or
    // without spaces around it; words are apart by any white space, a tab or a no-break space.
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{2}\\.\\d{2}\\.\\d{4})(?:\\s*[-\u2013]\\s*(\\d{2}\\.\\d{2}\\.\\d{4}))?"
                       "(?:\\s+(.*))?$"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The first date must be exactly DD.MM.YYYY; text glued to the date without white space fails
    // the whole match and gets the "no date" reason.
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch()) {
        reason = QStringLiteral("нет даты ДД.ММ.ГГГГ в начале строки");
        return std::nullopt;
    }
    CalendarRule rule;
    rule.from = QDate::fromString(match.captured(1), kDateFormat);
    rule.to = match.captured(2).isEmpty() ? rule.from
                                          : QDate::fromString(match.captured(2), kDateFormat);
    // The pattern lets through day 31 of February or month 13; QDate::fromString returns an
    // invalid date for those.
    if (!rule.from.isValid() || !rule.to.isValid()) {
        reason = QStringLiteral("такой даты нет");
        return std::nullopt;
    }
    if (rule.to < rule.from) {
        reason = QStringLiteral("период кончается раньше, чем начинается");
        return std::nullopt;
    }
    const QString what = match.captured(3).trimmed();
    const auto [first, rest] = firstWordAndRest(what);
    if (what.isEmpty()) {
        reason = QStringLiteral("не сказано, что это за день");
        return std::nullopt;
    }
    // first is lower-cased, so "Схема" counts too; the rest must equal a listed name exactly,
    // because contains is case-sensitive here.
    if (first == kScheme) {
        if (!schemeNames.contains(rest)) {
            reason = QStringLiteral("схемы «%1» нет в списке").arg(rest);
            return std::nullopt;
        }
        rule.kind = CalendarRule::Kind::Scheme;
        rule.text = rest;
    } else if (first == kAs) {
        rule.weekday = weekdayNamed(rest);
        if (rule.weekday == 0) {
            reason = QStringLiteral("нет такого дня недели: «%1»").arg(rest);
            return std::nullopt;
        }
        rule.kind = CalendarRule::Kind::AsWeekday;
    } else {
        reason = noBellsTextProblem(what);
        if (!reason.isEmpty())
            return std::nullopt;
        rule.kind = CalendarRule::Kind::NoBells;
        rule.text = what;
    }
    return rule;
}

} // namespace

QStringList readSchoolCalendarFile(TextFile::Encoding *encoding)
{
    const QString path = schoolCalendarPath();
    // Set before the file is looked for, so a caller still learns Windows-1251 when there is no
    // file.
    if (encoding)
        *encoding = TextFile::Encoding::Cp1251;
    return QFileInfo::exists(path)
        ? TextFile::readLinesCp1251OrUtf8(path, kSchoolCalendarMaxLines + 1, encoding)
        : QStringList();
}

SchoolCalendar parseSchoolCalendar(const QStringList &lines, const QStringList &schemeNames)
{
    SchoolCalendar calendar;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // The first ";" ends the rule, so a read description or scheme name never holds one; what
        // follows becomes the comment, and only for a rule that reads.
        const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
        const QString text = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
        if (text.isEmpty())
            continue;
        QString reason;
        std::optional<CalendarRule> rule = readRule(text, schemeNames, reason);
        if (!rule) {
            // Users see line numbers counted from 1, while rule->line below keeps the index
            // counted from 0.
            calendar.problems << QStringLiteral("Календарь, строка %1 «%2» не прочитана: %3")
                                     .arg(i + 1)
                                     .arg(line.trimmed(), reason);
            continue;
        }
        if (semicolon >= 0)
            rule->comment = line.mid(semicolon + 1).trimmed();
        rule->line = static_cast<int>(i);
        calendar.rules << *rule;
    }
    return calendar;
}

QString calendarProblemsMessage(const QStringList &problems)
{
    // No problems give an empty string through value(0), and one gives itself. With 8, the message
    // counts 8, lists the first 5 and ends "… и ещё 3".
    if (problems.size() <= 1)
        return problems.value(0);
    QString message = QStringLiteral("В календаре не прочитаны строки: %1. Остальные правила "
                                     "действуют.\n")
                          .arg(problems.size())
        + problems.mid(0, kCalendarProblemsShown).join(QLatin1Char('\n'));
    if (problems.size() > kCalendarProblemsShown)
        message += QStringLiteral("\n… и ещё %1").arg(problems.size() - kCalendarProblemsShown);
    return message;
}

std::optional<CalendarRule> calendarRuleFor(const QList<CalendarRule> &rules, const QDate &day)
{
    // Walks backwards so the later of two overlapping rules wins: a one-day line placed after a
    // holiday range overrides the range on that day.
    for (auto rule = rules.crbegin(); rule != rules.crend(); ++rule) {
        if (rule->from <= day && day <= rule->to)
            return *rule;
    }
    return std::nullopt;
}

QString schoolCalendarLine(const CalendarRule &rule)
{
    QString line = dateText(rule.from);
    // A range is written with a plain hyphen and no spaces, a form readRule reads back.
    if (rule.to != rule.from)
        line += QLatin1Char('-') + dateText(rule.to);
    switch (rule.kind) {
    case CalendarRule::Kind::Scheme:
        line += QLatin1Char(' ') + kScheme + QLatin1Char(' ') + rule.text;
        break;
    case CalendarRule::Kind::AsWeekday:
        // The full name, lower-cased, which weekdayNamed matches when the line is read again.
        line += QLatin1Char(' ') + kAs + QLatin1Char(' ') + DenNed(rule.weekday).toLower();
        break;
    case CalendarRule::Kind::NoBells:
        line += QLatin1Char(' ') + rule.text;
        break;
    }
    if (!rule.comment.isEmpty())
        line += QStringLiteral(" ; ") + rule.comment;
    return line;
}

QStringList schoolCalendarLines(const QList<CalendarRule> &rules)
{
    QStringList lines;
    for (const CalendarRule &rule : rules)
        lines << schoolCalendarLine(rule);
    return lines;
}

namespace {

bool sameDay(const CalendarRule &a, const CalendarRule &b)
{
    return a.from == b.from && a.to == b.to && a.kind == b.kind && a.text == b.text
        && a.weekday == b.weekday && a.comment == b.comment;
}

// What is wrong with the rule's own words; empty when nothing.
QString wordsProblem(const CalendarRule &rule, const QStringList &schemeNames)
{
    switch (rule.kind) {
    case CalendarRule::Kind::NoBells: {
        // Needed because noBellsTextProblem finds nothing wrong with an empty text.
        if (rule.text.trimmed().isEmpty())
            return QStringLiteral("не написано, что это за день");
        // A ";" would cut the text short on reading and turn the rest into the comment.
        if (rule.text.contains(QLatin1Char(';')))
            return QStringLiteral("в тексте не может быть знака «;»: с него начинается комментарий");
        return noBellsTextProblem(rule.text);
    }
    case CalendarRule::Kind::Scheme:
        // The ";" check is reached only for a listed name; on reading, the line would be cut at
        // that ";".
        if (!schemeNames.contains(rule.text))
            return QStringLiteral("схемы «%1» нет в списке").arg(rule.text);
        if (rule.text.contains(QLatin1Char(';')))
            return QStringLiteral("в названии схемы «%1» есть знак «;»: календарь не может её "
                                  "назвать")
                .arg(rule.text);
        return QString();
    case CalendarRule::Kind::AsWeekday:
        // DenNed is empty outside 1..7, which also catches a weekday left at 0.
        return DenNed(rule.weekday).isEmpty() ? QStringLiteral("нет такого дня недели")
                                              : QString();
    }
    return QString();
}

} // namespace

QString calendarRuleProblem(const CalendarRule &rule, const QStringList &schemeNames)
{
    if (!rule.from.isValid() || !rule.to.isValid())
        return QStringLiteral("такой даты нет");
    if (rule.to < rule.from)
        return QStringLiteral("период кончается раньше, чем начинается");
    const QString problem = wordsProblem(rule, schemeNames);
    if (!problem.isEmpty())
        return problem;
    // Text and comment are checked together; a letter outside Windows-1251 in either one fails.
    if (!Cp1251::canEncode(rule.text + rule.comment))
        return QStringLiteral("в тексте есть знаки, которых нет в кодировке Windows-1251");
    // The round trip catches what the checks above miss. For example, a description "Каникулы " is
    // written with its trailing space but read back trimmed, so sameDay fails and the rule is
    // refused.
    const SchoolCalendar readBack = parseSchoolCalendar({ schoolCalendarLine(rule) }, schemeNames);
    if (readBack.rules.size() != 1 || !sameDay(readBack.rules.first(), rule))
        return QStringLiteral("правило «%1» не читается так, как написано")
            .arg(schoolCalendarLine(rule));
    return QString();
}

QString calendarRuleDates(const CalendarRule &rule)
{
    // The en dash with spaces around it is one of the forms readRule accepts between two dates.
    return rule.to == rule.from ? dateText(rule.from)
                                : dateText(rule.from) + QStringLiteral(" – ") + dateText(rule.to);
}

QString calendarRuleMeaning(const CalendarRule &rule)
{
    static const QStringList onWeekday
        = { QStringLiteral("в понедельник"), QStringLiteral("во вторник"),
            QStringLiteral("в среду"),       QStringLiteral("в четверг"),
            QStringLiteral("в пятницу"),     QStringLiteral("в субботу"),
            QStringLiteral("в воскресенье") };
    switch (rule.kind) {
    case CalendarRule::Kind::NoBells:
        return QStringLiteral("Нет звонков: ") + rule.text;
    case CalendarRule::Kind::Scheme:
        return QStringLiteral("Схема «%1»").arg(rule.text);
    case CalendarRule::Kind::AsWeekday:
        // A weekday of 1..7 picks the phrase; any other number leaves "Как " with nothing after
        // it, since value() gives an empty string.
        return QStringLiteral("Как ") + onWeekday.value(rule.weekday - 1);
    }
    return QString();
}
