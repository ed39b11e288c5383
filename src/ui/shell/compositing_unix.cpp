// Linux: on X11 a compositing manager owns the selection _NET_WM_CM_S<screen>; a Wayland
// compositor always composes.
#include "ui/shell/compositing.h"

#include "ui/shell/xcb_reply.h"

bool compositingActive()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return true;
    const std::optional<xcb_atom_t> atom = atomNamed(connection, "_NET_WM_CM_S0", false);
    if (!atom)
        return true;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, *atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}
