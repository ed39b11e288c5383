// Telling when a window is shown or hidden, for whatever follows it without asking each second.
#pragma once

#include <functional>

class QObject;
class QWidget;

// Calls `changed` each time `window` is shown or hidden, for as long as both the window and
// `context` (what `changed` works on) live.
void whenShownOrHidden(QWidget *window, QObject *context, std::function<void()> changed);
