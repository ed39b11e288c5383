// The handshake made and waited for in one call, for work on a thread of its own (the publishing
// window's): at most a second to connect and two for the whole reply.
#pragma once

#include "core/server/handshake_reply.h"

#include <QString>
#include <optional>

// The server's reply when it gave one with a usable HTTP port; otherwise nothing, and `problem`
// says in words what went wrong (no address, no connection, no reply).
std::optional<HandshakeReply> handshakeAndWait(const QString &address, const QString &port,
                                               QString &problem);
