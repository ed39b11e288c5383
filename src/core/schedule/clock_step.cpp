#include "core/schedule/clock_step.h"

#include "core/schedule/warning_bell.h"

namespace {

std::optional<BellEvent> bellOfStatus(int status)
{
    switch (status) {
    case StatusLesson:
        return BellEvent::LessonStart;
    case StatusBreak:
        return BellEvent::Break;
    case StatusLessonsOver:
        return BellEvent::LessonsOver;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<SteppedOverBell> newestSteppedOverBell(const StatusInput &input, int leadMinutes,
                                                     QTime before)
{
    if (!before.isValid() || !input.now.isValid() || before >= input.now)
        return std::nullopt;
    const auto jumpedOver = [&](QTime at) {
        return at.isValid() && before < at && at <= input.now
            && at.secsTo(input.now) < kSteppedOverBellSeconds;
    };
    std::optional<SteppedOverBell> newest;
    const StatusResult status = evaluateStatus(input);
    const std::optional<BellEvent> event = bellOfStatus(status.status);
    if (event && status.since && jumpedOver(*status.since))
        newest = SteppedOverBell { *event, status.row, *status.since };
    const std::optional<WarningDue> warning = warningDue(input, leadMinutes);
    if (warning && jumpedOver(warning->at) && (!newest || warning->at > newest->at))
        newest = SteppedOverBell { BellEvent::Warning, warning->row, warning->at };
    return newest;
}
