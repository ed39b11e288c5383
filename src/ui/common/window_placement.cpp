#include "ui/common/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void setStayOnTop(QWidget *window, bool onTop)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop); // hides a shown window
    if (shown)
        window->show();
}

void makeDesktopOverlay(QWidget *window)
{
    window->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool
                           | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
}

void centreOnScreen(QWidget *window)
{
    // A window never sized yet takes its size when it is shown: take it now, as showing would,
    // so it is centred by the size it will have.
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize();
        window->setAttribute(Qt::WA_Resized, false);
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move((screen->geometry().width() - window->width()) / 2,
                     (screen->geometry().height() - window->height()) / 2);
}
