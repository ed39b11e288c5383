/*
 * Handles the small part of HTTP/1.1 text the server needs. parseHttpRequestHead splits a buffered
 * head into the request line and the headers. httpResponse builds a whole reply that always
 * announces the connection's close. httpDate formats a moment in the fixed English form that HTTP
 * dates use.
 */
#include "http_request.h"

#include <QList>
#include <QLocale>

std::optional<HttpRequest> parseHttpRequestHead(const QByteArray &bytes)
{
    // Without the blank line the head is incomplete, so nothing is returned and the caller keeps
    // buffering.
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return std::nullopt;
    // Splitting on '\n' leaves a '\r' at the end of each line, which trimmed() removes below.
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    // The line must split into exactly three parts, as in "GET /a HTTP/1.1"; a doubled space makes
    // an empty fourth part and refuses the request.
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3)
        return std::nullopt;
    HttpRequest request { requestLine[0], requestLine[1], {} };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Lines with no colon, or with a colon first, are skipped. A repeated header keeps its
        // last value.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    return request;
}

QByteArray httpResponse(int status, const QByteArray &reason,
                        const QMap<QByteArray, QByteArray> &headers, const QByteArray &body)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        response += it.key() + ": " + it.value() + "\r\n";
    // The length always comes from the body given, and every caller closes the connection after
    // writing this reply.
    response
        += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    return response + body;
}

QByteArray httpDate(const QDateTime &moment)
{
    // The C locale keeps day and month names in English whatever the system locale is.
    return QLocale::c()
        .toString(moment.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
        .toLatin1();
}
