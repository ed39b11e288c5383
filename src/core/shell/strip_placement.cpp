/*
 * Works out the strip's screen, width and top left corner from plain rectangles and numbers.
 * stripTopLeft asks horizontalTaskbar whether a band along the top is high enough to stand over,
 * and roomAcross where the usable ends of the taskbar lie. The stored position text is read
 * through stripPositionFromStored.
 */
#include "core/shell/strip_placement.h"

#include <algorithm>

StripPosition stripPositionFromStored(const QString &stored)
{
    if (stored == QLatin1String("1"))
        return StripPosition::Left;
    if (stored == QLatin1String("2"))
        return StripPosition::Right;
    return StripPosition::Centre;
}

QRect horizontalTaskbar(const QRect &screen, const QRect &workArea)
{
    // The top band is checked first, so a work area short at both edges gives only the top band.
    // Example: on a 1920x1080 screen at 0,0, a work area starting at y 40 gives the band (0, 0,
    // 1920, 40).
    if (workArea.isEmpty() || !screen.contains(workArea))
        return {};
    if (workArea.top() > screen.top())
        return QRect(screen.left(), screen.top(), screen.width(), workArea.top() - screen.top());
    if (workArea.bottom() < screen.bottom())
        return QRect(screen.left(), workArea.bottom() + 1, screen.width(),
                     screen.bottom() - workArea.bottom());
    return {};
}

namespace {

// The left and right ends of the room along the taskbar, as x coordinates (right exclusive).
std::pair<int, int> roomAcross(const StripSurroundings &around)
{
    const QRect &screen = around.screen;
    const bool workAreaUsable = !around.workArea.isEmpty() && screen.contains(around.workArea);
    int left = workAreaUsable ? around.workArea.left() : screen.left();
    int right = workAreaUsable ? around.workArea.right() + 1 : screen.right() + 1;
    // An edge at or left of the work area's start (0 when unknown) or past its far end is ignored.
    if (around.buttonsEnd > left && around.buttonsEnd < right)
        left = around.buttonsEnd;
    if (around.notificationsStart > left && around.notificationsStart < right)
        right = around.notificationsStart;
    return { left, right };
}

} // namespace

QPoint stripTopLeft(const StripSurroundings &around, QSize strip, StripPosition position)
{
    const QRect &screen = around.screen;
    const QRect taskbar = horizontalTaskbar(screen, around.workArea);
    const bool taskbarAtTop = !taskbar.isEmpty() && taskbar.top() == screen.top()
        && taskbar.bottom() < screen.bottom() && taskbar.height() >= strip.height();
    // Example: with a 1080-high screen and a strip 30 high, a 40-high top band gives top 0; a
    // 20-high top band is lower than the strip, so top is 1050.
    const int top = taskbarAtTop ? screen.top() : screen.y() + screen.height() - strip.height();
    const auto [roomLeft, roomRight] = roomAcross(around);
    // Centre uses the whole screen's middle and ignores the room and the margin. With room 48 to
    // 1900 and a strip 300 wide, Left gives 56 and Right gives 1592.
    int left = screen.x() + screen.width() / 2 - strip.width() / 2;
    if (position == StripPosition::Left)
        left = roomLeft + kStripEdgeMargin;
    else if (position == StripPosition::Right)
        left = roomRight - kStripEdgeMargin - strip.width();
    // A strip wider than the room at an end still starts on the screen.
    if (position != StripPosition::Centre)
        left = std::clamp(left, screen.left(),
                          std::max(screen.left(), screen.right() + 1 - strip.width()));
    return { left, top };
}

int chosenScreen(const QStringList &names, int primary, const QString &wanted)
{
    if (names.isEmpty())
        return -1;
    if (!wanted.isEmpty()) {
        const qsizetype named = names.indexOf(wanted);
        if (named >= 0)
            return int(named);
    }
    // A wanted name that is empty or not found falls back to the primary screen, and a primary
    // outside the list falls back to 0.
    return primary >= 0 && primary < names.size() ? primary : 0;
}

int stripWidthFor(int designWidth, int textWidth, int arrowsWidth, int screenWidth)
{
    // Example: design 400 with text 900 and arrows 60 is 960 wanted; an 800 screen caps it at 800,
    // a 300 screen keeps the design 400, and a width of 0 or less sets no cap.
    const int wanted = std::max(designWidth, textWidth + arrowsWidth);
    return screenWidth > 0 ? std::min(wanted, std::max(designWidth, screenWidth)) : wanted;
}
