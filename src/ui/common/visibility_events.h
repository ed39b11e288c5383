// Telling when a window is shown or hidden, for whatever follows it without asking each second,
// and when it first stands painted, for what its first sight need not wait for.
#pragma once

#include <functional>

class QObject;
class QWidget;

// Calls `changed` each time `window` is shown or hidden, for as long as both the window and
// `context` (what `changed` works on) live.
void whenShownOrHidden(QWidget *window, QObject *context, std::function<void()> changed);

// Calls `then` once, on the turn of the event loop after `window` painted its first frame: what
// the first sight of the program does not need waits until it stands. A window still hidden at
// the loop's first turn holds nothing up, nor one whose frame does not come within a second.
void afterFirstFrame(QWidget *window, std::function<void()> then);
