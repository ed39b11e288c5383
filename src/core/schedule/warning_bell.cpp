#include "core/schedule/warning_bell.h"

std::optional<WarningDue> warningDue(const StatusInput &input, int leadMinutes)
{
    const int lead = leadMinutes * 60;
    if (lead <= 0 || input.now.secsTo(QTime(23, 59, 59)) < lead)
        return std::nullopt;
    // The lesson under way a lead time from now: its warning is due when it starts after now.
    StatusInput ahead = input;
    ahead.now = input.now.addSecs(lead);
    const StatusResult lesson = evaluateStatus(ahead);
    if (lesson.status != StatusLesson || !lesson.since || *lesson.since <= input.now)
        return std::nullopt;
    if (QTime(0, 0).secsTo(*lesson.since) < lead)
        return std::nullopt; // the lead time reaches back past midnight
    const QTime at = lesson.since->addSecs(-lead);
    // At the warning's moment the day must not have begun yet or a break must be under way
    // (one that began before the moment, so its bell is not cut short).
    StatusInput then = input;
    then.now = at;
    const StatusResult before = evaluateStatus(then);
    const bool beforeLessons = before.status == StatusBeforeLessons;
    const bool inBreak = before.status == StatusBreak && before.since && *before.since < at;
    if (!beforeLessons && !inBreak)
        return std::nullopt;
    return WarningDue { lesson.row, at };
}
