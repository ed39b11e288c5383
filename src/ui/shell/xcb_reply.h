// The little of xcb the Linux window code shares: the program's X11 connection, replies freed
// by themselves, and atoms by name.
#pragma once

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

struct FreeXcbReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename Reply> using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

// The connection of the running application; nullptr when it runs on no X11 display.
inline xcb_connection_t *x11Connection()
{
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The atom of `name`; with `onlyIfExists` XCB_ATOM_NONE when nobody has made it yet. Nothing
// when the server gave no answer.
template<std::size_t N>
std::optional<xcb_atom_t> atomNamed(xcb_connection_t *connection, const char (&name)[N],
                                    bool onlyIfExists)
{
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists ? 1 : 0, N - 1, name), nullptr));
    return atom ? std::optional<xcb_atom_t>(atom->atom) : std::nullopt;
}
