/*
 * Keeps the validators of the last 200 reply for the list, or its body when there are none, so the
 * next request can be conditional and its reply judged new or not. Until remember takes a 200,
 * every 200 counts as changed.
 */
#include "core/server/list_watch.h"

QList<QByteArray> ListWatch::conditions() const
{
    if (!m_etag.isEmpty())
        return { "If-None-Match: " + m_etag };
    if (!m_lastModified.isEmpty())
        return { "If-Modified-Since: " + m_lastModified };
    return {};
}

bool ListWatch::changed(const RawReply &reply) const
{
    if (!reply.replied || reply.status != 200)
        return false;
    if (!m_known)
        return true;
    // Both validators are compared together, so a reply that drops a Last-Modified we stored
    // counts as changed even with the same ETag.
    if (!reply.etag.isEmpty() || !reply.lastModified.isEmpty())
        return reply.etag != m_etag || reply.lastModified != m_lastModified;
    return reply.body != m_body;
}

void ListWatch::remember(const RawReply &reply)
{
    if (!reply.replied || reply.status != 200)
        return;
    m_known = true;
    m_etag = reply.etag;
    m_lastModified = reply.lastModified;
    // The body is kept only when changed will need it, that is when both validators are empty.
    m_body = m_etag.isEmpty() && m_lastModified.isEmpty() ? reply.body : QByteArray();
}

void ListWatch::forget()
{
    *this = ListWatch();
}
