/*
 * Picks QT_QPA_PLATFORM's value: empty unless no plugin was chosen and an X display is set.
 */
#include "core/shell/session_platform.h"

QByteArray sessionPlatform(const QByteArray &chosen, const QByteArray &display)
{
    if (!chosen.trimmed().isEmpty() || display.trimmed().isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}
