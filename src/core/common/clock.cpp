/*
 * Keeps an optional frozen moment for tests and a millisecond offset for bell time, both
 * process-wide and read on every call.
 */
#include "core/common/clock.h"

#include <optional>

namespace {
std::optional<QDateTime> fixedMoment;
qint64 bellOffset = 0; // milliseconds
} // namespace

QDateTime Clock::now()
{
    return fixedMoment ? *fixedMoment : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime &moment)
{
    fixedMoment = moment;
}

void Clock::advanceSeconds(int seconds)
{
    // Without a frozen moment the system clock is left as it is.
    if (fixedMoment)
        fixedMoment = fixedMoment->addSecs(seconds);
}

void Clock::useSystem()
{
    fixedMoment.reset();
}

QDateTime Clock::bellTime()
{
    return now().addMSecs(bellOffset);
}

void Clock::setBellOffsetMs(qint64 offsetMs)
{
    bellOffset = offsetMs;
}

qint64 Clock::bellOffsetMs()
{
    return bellOffset;
}
