// The warning bell: a set time before each lesson's start, the first lesson's too, unless the
// warning would fall at or before the end of the lesson before it (a break no longer than the
// lead time has no warning). Pure: the scheme's times, the weekday and the moment go in.
#pragma once

#include "core/schedule/status_engine.h"

#include <optional>

struct WarningDue
{
    int row = 0; // the lesson row the warning is for
    QTime at; // the lesson's start less the lead time
};

// The warning whose moment has come by `input.now` and whose lesson has not yet begun at
// `input.now`'s lead time later; nothing when the lead is 0, the lead time runs past midnight,
// or no lesson starts within it.
std::optional<WarningDue> warningDue(const StatusInput &input, int leadMinutes);
