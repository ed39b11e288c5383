// Where the strip stands: over the taskbar of the chosen screen, centred or at one of its ends,
// and how wide it must be for its text.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

// "Положение полосы", as stored: 0 centred (the default), 1 at the left end of the taskbar, 2 at
// its right end.
enum class StripPosition { Centre = 0, Left = 1, Right = 2 };
StripPosition stripPositionFromStored(const QString &stored); // anything unknown is Centre

// The distance kept from the screen's edge (or the taskbar's buttons) at the left and right ends.
inline constexpr int kStripEdgeMargin = 8;

// The band of the screen its work area leaves out along the top or the bottom edge (where a
// horizontal taskbar or panel stands), or an empty rectangle when the work area reaches both.
// The work area is the platform's (Windows' SPI_GETWORKAREA of the monitor, X11's _NET_WORKAREA),
// as Qt reports it in QScreen::availableGeometry.
QRect horizontalTaskbar(const QRect &screen, const QRect &workArea);

// Everything the strip's place depends on.
struct StripSurroundings
{
    QRect screen; // the chosen screen's geometry, in the desktop's coordinates
    QRect workArea; // its work area, empty when none is reported
    // Where the taskbar's own buttons reach in from its ends (Windows' Start button on the left,
    // the notification area on the right), as x coordinates; empty when unknown, then the screen
    // edges count.
    int buttonsEnd = 0; // the right edge of the Start button, 0 when unknown
    int notificationsStart = 0; // the left edge of the notification area, 0 when unknown
};

// The strip's top left corner. Its bottom edge on the screen's bottom (over a bottom taskbar, and
// where the taskbar stands at a side, hides itself or is missing), or its top edge on the
// screen's top when a taskbar at least as high as the strip stands along the top. A top band
// lower than the strip (GNOME's top bar with its clock) is no taskbar to stand over: the strip
// goes to the bottom. Across: centred on the screen, or 8 pixels in from the left or right end of
// the work area (or of the taskbar's own buttons where they are known).
QPoint stripTopLeft(const StripSurroundings &around, QSize strip, StripPosition position);

// The screen the strip stands on: the one named `wanted` ("Экран"), else the primary one. Returns
// an index into `names`, or -1 when there is no screen at all.
int chosenScreen(const QStringList &names, int primary, const QString &wanted);

// The strip's width for text `textWidth` pixels wide between arrows `arrowsWidth` wide together:
// the design width, or wider so the text is whole, never wider than the screen.
int stripWidthFor(int designWidth, int textWidth, int arrowsWidth, int screenWidth);
