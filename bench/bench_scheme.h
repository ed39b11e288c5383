// The scheme the benchmarks use: a week of ten 45-minute lessons from 8:00 with 10-minute
// breaks, every weekday.
#pragma once

#include "core/common/schedule_arrays.h"

Shema fullWeekScheme();
