/*
 * Compares the local schedules with the server's, both given as file lines, and describes each
 * difference as a sentence in a fixed order: no list on the server, each local scheme, schemes
 * dropped from the list, the list's order and its four messages, then calendar rules added and
 * removed. A scheme is compared first by its bells for each weekday, then by the lines
 * schemeFileLines writes from each side, so bells that agree but are recorded differently get
 * their own sentence. Calendar rules are compared as comment-stripped, whitespace-simplified
 * lines.
 */
#include "core/server/publish_preview.h"

#include "core/schedule/scheme_file.h"
#include "core/schedule/scheme_list.h"
#include "core/schedule/weekday.h"

#include <algorithm>

namespace {

QString quoted(const QString &text)
{
    return QStringLiteral("«") + text + QStringLiteral("»");
}

// A calendar's rule lines as written, without comments and blank lines.
QStringList ruleLines(const QStringList &calendar)
{
    QStringList rules;
    for (const QString &line : calendar) {
        // Text after the first ';' is a comment; simplified also collapses inner whitespace, so "a
        // b ;x" and "a b" are the same rule.
        const QString rule = line.section(QLatin1Char(';'), 0, 0).simplified();
        if (!rule.isEmpty())
            rules << rule;
    }
    return rules;
}

QStringList schemeLines(const QString &name, const ScheduleFiles &local,
                        const ScheduleFiles &server, const QStringList &serverNames)
{
    const QStringList ours = local.schemes.value(name);
    // A scheme is new when the server's list lacks it or, though listed, its file was absent,
    // since readServer leaves 404 files out of schemes.
    if (!serverNames.contains(name) || !server.schemes.contains(name))
        return { QStringLiteral("Схема %1: новая").arg(quoted(name)) };
    const QStringList theirs = server.schemes.value(name);
    // Weekday differences come first; the recorded form is compared only when every day's bells
    // agree.
    const QList<int> days = weekdaysWithOtherBells(ours, theirs);
    if (!days.isEmpty()) {
        QStringList names;
        for (const int day : days)
            names << DenNedShort(day);
        return { QStringLiteral("Схема %1: другие звонки в дни: %2")
                     .arg(quoted(name), names.join(QStringLiteral(", "))) };
    }
    if (schemeFileLines(shemaFromSchemeLines(ours))
        != schemeFileLines(shemaFromSchemeLines(theirs)))
        return { QStringLiteral("Схема %1: звонки те же, запись другая").arg(quoted(name)) };
    return { QStringLiteral("Схема %1: без изменений").arg(quoted(name)) };
}

} // namespace

QList<int> weekdaysWithOtherBells(const QStringList &a, const QStringList &b)
{
    // For day d the columns 3d-2, 3d-1 and 3d are compared; Wednesday (3) uses columns 7, 8 and 9,
    // the last of them after trimming whitespace.
    const Zvon za = zvonFromSchemeLines(a);
    const Zvon zb = zvonFromSchemeLines(b);
    QList<int> days;
    // Days run from 1 to kWeekdays and rows from 1 to kLessonRows, so row and column 0 are never
    // compared.
    for (int day = 1; day <= kWeekdays; ++day) {
        for (int row = 1; row <= kLessonRows; ++row) {
            const bool same = za[row][3 * day - 2] == zb[row][3 * day - 2]
                && za[row][3 * day - 1] == zb[row][3 * day - 1]
                && za[row][3 * day].trimmed() == zb[row][3 * day].trimmed();
            if (!same) {
                days << day;
                // One differing row is enough, and each day is listed once.
                break;
            }
        }
    }
    return days;
}

QStringList publishPreview(const ScheduleFiles &local, const ScheduleFiles &server)
{
    QStringList lines;
    const SchemeList ours = parseSchemeList(local.list);
    const SchemeList theirs = parseSchemeList(server.list);
    if (server.list.isEmpty())
        lines << QStringLiteral("На сервере нет списка звонков: он будет записан");
    for (const QString &name : ours.names)
        lines << schemeLines(name, local, server, theirs.names);
    // Only the list entry goes; publishing uploads just the files the local list names and deletes
    // nothing.
    for (const QString &name : theirs.names) {
        if (!ours.names.contains(name))
            lines << QStringLiteral("Схема %1: уйдёт из списка (её файл останется на сервере)")
                         .arg(quoted(name));
    }
    if (!server.list.isEmpty()) {
        // Order is judged only among the schemes both lists share, so additions and removals alone
        // never report a reorder; local A,B,C against server C,A gives A,C against C,A, a
        // different order.
        QStringList common = ours.names;
        common.removeIf([&](const QString &name) { return !theirs.names.contains(name); });
        QStringList theirCommon = theirs.names;
        theirCommon.removeIf([&](const QString &name) { return !ours.names.contains(name); });
        if (common != theirCommon)
            lines << QStringLiteral("Список: другой порядок схем");
        // Two lines after the lessons, two before them: said by where each stands.
        static const QStringList places { QStringLiteral("после уроков, строка 1"),
                                          QStringLiteral("после уроков, строка 2"),
                                          QStringLiteral("до уроков, строка 1"),
                                          QStringLiteral("до уроков, строка 2") };
        for (int i = 0; i < 4; ++i) {
            // Both sides go through messageOrDefault with the same index before they are compared.
            const QString mine = messageOrDefault(i, ours.messages[i]);
            const QString other = messageOrDefault(i, theirs.messages[i]);
            if (mine != other)
                lines << QStringLiteral("Список: сообщение %1: %2 вместо %3")
                             .arg(places.at(i), quoted(mine), quoted(other));
        }
    }
    const QStringList ourRules = ruleLines(local.calendar);
    const QStringList theirRules = ruleLines(server.calendar);
    // Rules are matched as whole lines wherever they stand, so a rule that only moved reports
    // nothing.
    for (const QString &rule : ourRules) {
        if (!theirRules.contains(rule))
            lines << QStringLiteral("Календарь: добавится правило %1").arg(quoted(rule));
    }
    for (const QString &rule : theirRules) {
        if (!ourRules.contains(rule))
            lines << QStringLiteral("Календарь: уйдёт правило %1").arg(quoted(rule));
    }
    return lines;
}
