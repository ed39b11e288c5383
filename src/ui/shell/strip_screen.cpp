#include "ui/shell/strip_screen.h"

#include "ui/shell/taskbar_buttons.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <optional>

QScreen *stripScreen(const QString &wanted)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QStringList names;
    for (const QScreen *screen : screens)
        names << screen->name();
    const int index
        = chosenScreen(names, int(screens.indexOf(QGuiApplication::primaryScreen())), wanted);
    return index < 0 ? nullptr : screens.at(index);
}

namespace {

// A rectangle of physical pixels in Qt's coordinates of `screen`, when it lies on that screen.
std::optional<QRect> onScreen(const PixelRect &pixels, const QScreen *screen)
{
    if (pixels.isEmpty())
        return std::nullopt;
    const qreal ratio = screen->devicePixelRatio();
    const QRect area = screen->geometry();
    const QPointF physicalOrigin = QPointF(area.topLeft()) * ratio;
    const QPointF topLeft = (QPointF(pixels.left, pixels.top) - physicalOrigin) / ratio;
    const QRect placed(
        area.topLeft() + topLeft.toPoint(),
        QSizeF((pixels.right - pixels.left) / ratio, (pixels.bottom - pixels.top) / ratio)
            .toSize());
    return area.contains(placed.center()) ? std::optional(placed) : std::nullopt;
}

} // namespace

void putOnScreen(QWidget *window, QScreen *screen)
{
    if (window->screen() == screen)
        return;
    // On another X screen the window is made anew, which a shown window does not survive: it
    // would count as shown and never be mapped again.
    const bool shown = window->isVisible();
    window->hide();
    window->setScreen(screen);
    if (shown)
        window->show();
}

StripSurroundings surroundingsOf(const QScreen *screen)
{
    StripSurroundings around { screen->geometry(), screen->availableGeometry() };
    const TaskbarButtons buttons = taskbarButtons();
    if (const std::optional<QRect> start = onScreen(buttons.start, screen))
        around.buttonsEnd = start->right() + 1;
    if (const std::optional<QRect> tray = onScreen(buttons.notifications, screen))
        around.notificationsStart = tray->left();
    return around;
}

bool programPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
