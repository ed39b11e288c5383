// What the settings window says about the link to the school server: whether it is up, and
// which schedules the bells run on meanwhile.
#pragma once

#include <QDateTime>
#include <QString>

enum class LinkState {
    Local, // local mode: no server
    NoServerData, // no usable address or port
    Connecting, // connected, waiting for the handshake and the list
    Up, // the list came in with the last refresh
    NoConnection, // nothing answers at the address and port
    NoList, // the server answered, but gave no usable list
};

// One short Russian line; empty in local mode. `schedulesFrom` is when the schedules on disk
// were downloaded (invalid when unknown); `cached` whether there are any to run.
QString linkStatusText(LinkState state, const QDateTime &schedulesFrom, bool cached);
