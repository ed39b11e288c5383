// Linux: on X11 a compositing manager owns the selection _NET_WM_CM_S<screen>; a Wayland
// compositor always composes.
#include "shell/compositing.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

bool compositingActive()
{
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // With no X11 connection, as under Wayland or before the application exists, the answer is
    // that windows are composited.
    if (!connection)
        return true;
    // Only screen 0's selection is asked about. sizeof minus one leaves the terminating zero out
    // of the name's length.
    static const char name[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    // If the atom cannot be interned, the answer falls back to true, as it does without X11.
    if (!atom)
        return true;
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    // A failed owner query counts as no compositor. Both replies are allocated by xcb and released
    // with free.
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return owned;
}
