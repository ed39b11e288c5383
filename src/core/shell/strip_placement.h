// Where the strip stands: over the taskbar, centred on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The band of the screen its work area leaves out along the top or the bottom edge (where a
// horizontal taskbar or panel stands), or an empty rectangle when the work area reaches both.
// The work area is the platform's (Windows' SPI_GETWORKAREA of the monitor, X11's _NET_WORKAREA),
// as Qt reports it in QScreen::availableGeometry.
QRect horizontalTaskbar(const QRect &screen, const QRect &workArea);

// The strip's top left corner: centred across the screen, its top edge on the screen's top when
// the taskbar stands along the top, otherwise its bottom edge on the screen's bottom (over a
// bottom taskbar, and where a taskbar stands at a side, hides itself or is missing).
QPoint stripTopLeft(const QRect &screen, const QRect &taskbar, QSize strip);
