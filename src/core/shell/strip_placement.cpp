#include "core/shell/strip_placement.h"

QRect horizontalTaskbar(const QRect &screen, const QRect &workArea)
{
    if (workArea.isEmpty() || !screen.contains(workArea))
        return {};
    if (workArea.top() > screen.top())
        return QRect(screen.left(), screen.top(), screen.width(), workArea.top() - screen.top());
    if (workArea.bottom() < screen.bottom())
        return QRect(screen.left(), workArea.bottom() + 1, screen.width(),
                     screen.bottom() - workArea.bottom());
    return {};
}

QPoint stripTopLeft(const QRect &screen, const QRect &taskbar, QSize strip)
{
    const int left = screen.x() + screen.width() / 2 - strip.width() / 2;
    const bool taskbarAtTop = !taskbar.isEmpty() && taskbar.top() == screen.top()
        && taskbar.bottom() < screen.bottom();
    return { left, taskbarAtTop ? screen.top() : screen.y() + screen.height() - strip.height() };
}
