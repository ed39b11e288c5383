/*
 * Keeps ticks a second apart, or realigns them: a tick 300 ms in gives 705.
 */
#include "core/schedule/tick_phase.h"

int nextTickInterval(int msecIntoSecond)
{
    if (msecIntoSecond >= 0 && msecIntoSecond <= kTickLateMs)
        return kTickMs;
    return kTickMs - msecIntoSecond % kTickMs + kTickMarginMs;
}
