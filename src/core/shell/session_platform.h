// Which of Qt's platform plugins a Linux session gets: through Xwayland where there is one, so the
// strip and the side panel are placed and kept on top as on X11.
#pragma once

#include <QByteArray>

// What QT_QPA_PLATFORM is set to before the application is made, from the variables the session
// has: nothing (Qt's own choice) when a person chose a plugin, "xcb;wayland" when an X display is
// there (the X server, or a Wayland compositor's Xwayland; Wayland only if that connection
// fails).
QByteArray sessionPlatform(const QByteArray &chosen, const QByteArray &display);
