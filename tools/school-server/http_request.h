// The little of HTTP the school server needs: reading one request's head, and answers.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <optional>

struct HttpRequest
{
    QByteArray method;
    QByteArray target; // as sent: percent-encoded path, maybe with a query
    QMap<QByteArray, QByteArray> headers; // names in lower case
};

// The request whose head ends with a blank line in `bytes`; nothing while the head is incomplete
// or cannot be read.
std::optional<HttpRequest> parseHttpRequestHead(const QByteArray &bytes);

QByteArray httpResponse(int status, const QByteArray &reason,
                        const QMap<QByteArray, QByteArray> &headers, const QByteArray &body);

// A moment as HTTP writes it: "Sun, 13 Dec 2026 08:30:00 GMT".
QByteArray httpDate(const QDateTime &moment);
