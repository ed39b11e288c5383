// The screen the strip and the side panel stand on, and what is known of its taskbar.
#pragma once

#include "core/shell/strip_placement.h"

#include <QString>

class QScreen;
class QWidget;

// The screen named `wanted` ("Экран"), or the primary one when it is empty or not connected;
// null only when there is no screen at all.
QScreen *stripScreen(const QString &wanted);

// Puts the window on `screen` if it is on another one, shown as it was.
void putOnScreen(QWidget *window, QScreen *screen);

// The screen's geometry and work area, and on Windows where the taskbar's Start button ends and
// its notification area begins.
StripSurroundings surroundingsOf(const QScreen *screen);

// Whether the program places its own windows: everywhere but in a Wayland session without
// Xwayland, where the compositor alone decides (and keeps no window above the others for it).
bool programPlacesWindows();
