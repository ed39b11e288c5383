// Whether the school server's scheme list changed since the program last downloaded it, asked
// once a minute at the cost of a 304: If-None-Match with the last ETag, else If-Modified-Since
// with the last Last-Modified; a server that sends neither is compared by the list's bytes. A
// publish writes the list last, so a new list announces a change in any file.
#pragma once

#include "core/server/http_fetch.h"

#include <QByteArray>
#include <QList>

class ListWatch
{
public:
    // The headers of the next conditional request; none before a list was remembered.
    QList<QByteArray> conditions() const;
    // True for a reply that announces a new list: a 200 with another ETag or Last-Modified, or
    // from a server that sends neither, another body; and any 200 before a list was remembered.
    // A 304, another status or no reply at all is no change.
    bool changed(const RawReply &reply) const;
    // A 200 reply's validators, or its body when it has none.
    void remember(const RawReply &reply);
    void forget();

private:
    bool m_known = false;
    QByteArray m_etag;
    QByteArray m_lastModified;
    QByteArray m_body;
};
