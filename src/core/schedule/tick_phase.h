// The status tick keeps to the bell clock's seconds: it comes a few milliseconds after each one, so
// a bell rings at its second and not up to a second late, as a timer started at any moment would.
#pragma once

inline constexpr int kTickMs = 1000;
// After the second: far enough that the clock has surely turned, near enough not to be heard.
inline constexpr int kTickMarginMs = 5;
// A tick this far into its second or further sets the phase again (a timer never comes early,
// but may come late, and the monotonic clock it runs by drifts from the wall clock).
inline constexpr int kTickLateMs = 40;

// The interval to the next tick, given how far into its second this one came (0..999 ms): a
// whole second while the phase holds, else what reaches just past the next second.
int nextTickInterval(int msecIntoSecond);
