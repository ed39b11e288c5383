// Linux: the window manager names the active window on the root window and keeps each window's
// states in _NET_WM_STATE, asked through xcb.
#include "ui/shell/full_screen.h"

#include "ui/shell/xcb_reply.h"

bool activeWindowIsFullScreen()
{
    // With no X connection nothing can be asked, so the answer is false.
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t active
        = atomNamed(connection, "_NET_ACTIVE_WINDOW", true).value_or(XCB_ATOM_NONE);
    const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE", true).value_or(XCB_ATOM_NONE);
    const xcb_atom_t fullScreen
        = atomNamed(connection, "_NET_WM_STATE_FULLSCREEN", true).value_or(XCB_ATOM_NONE);
    if (!screen || active == XCB_ATOM_NONE || state == XCB_ATOM_NONE
        || fullScreen == XCB_ATOM_NONE)
        return false; // no window manager has named them
    // Reads one 32-bit word of the root window's _NET_ACTIVE_WINDOW as a WINDOW. A length under 4
    // bytes means the property is missing or empty.
    const XcbReply<xcb_get_property_reply_t> activeReply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, active, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!activeReply || xcb_get_property_value_length(activeReply.get()) < 4)
        return false;
    const xcb_window_t window
        = *static_cast<const xcb_window_t *>(xcb_get_property_value(activeReply.get()));
    // The property holds None while no window is active.
    if (window == XCB_WINDOW_NONE)
        return false;
    // Asks for the active window's _NET_WM_STATE as ATOMs, up to 32 of them, since the length is
    // counted in 32-bit words.
    const XcbReply<xcb_get_property_reply_t> stateReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 32),
        nullptr));
    if (!stateReply)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(stateReply.get()));
    // The length is in bytes and each atom takes 4, so a 12-byte value holds 3 states, each
    // compared with _NET_WM_STATE_FULLSCREEN.
    const int count = xcb_get_property_value_length(stateReply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == fullScreen)
            return true;
    }
    return false;
}
