// A forward step of the bells' clock (the school server's clock taken on, or found further
// ahead) jumps over the moments in between. The newest bell it jumped over rings once, late,
// when it is no more than a few minutes old; older ones stay silent, as any bell left behind.
#pragma once

#include "core/schedule/bell_choice.h"
#include "core/schedule/status_engine.h"

#include <QTime>
#include <optional>

// How old a jumped-over bell may be and still ring: less than this.
constexpr int kSteppedOverBellSeconds = 5 * 60;

struct SteppedOverBell
{
    BellEvent event = BellEvent::LessonStart;
    int row = 0; // the lesson row the bell belongs to
    QTime at; // its moment on the bells' clock
};

// The newest bell of `input`'s day due after `before` (the bells' time the clock showed before
// the step) and by `input.now`, no more than kSteppedOverBellSeconds ago: the change of status
// under way at `input.now` or a warning `leadMinutes` before a lesson. Nothing when the clock
// did not move forward within the day.
std::optional<SteppedOverBell> newestSteppedOverBell(const StatusInput &input, int leadMinutes,
                                                     QTime before);
