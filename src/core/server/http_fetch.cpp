/*
 * Performs blocking GETs against the school server through libcurl. fetchRaw gathers the body
 * under a size cap, together with the last header block's Date, ETag and Last-Modified. It reports
 * a reply only when the transfer finished with complete headers. replyText then turns a raw reply
 * into the program's text convention and passes the server's Date to the school clock. httpGet
 * chains the two steps, and ZaprosHTTP calls httpGet with login_HTTP and pas_HTTP.
 */
#include "core/server/http_fetch.h"

#include "core/common/clock.h"
#include "core/common/cp1251.h"
#include "core/common/globals.h"
#include "core/server/curl_api.h"
#include "core/server/curl_request.h"
#include "core/server/ip_address.h"
#include "core/server/school_clock.h"

#include <QStringDecoder>
#include <QUrl>

namespace {

constexpr long kMaxRedirects = 3;

struct Body
{
    QByteArray bytes;
    qsizetype maxBytes = 0;
    bool tooLarge = false;
    bool headersEnded = false; // the last header block seen so far ended with its blank line
    RawReply *reply = nullptr; // takes the last header block's Date, ETag and Last-Modified
};

size_t collectBody(char *data, size_t size, size_t count, void *target)
{
    auto *body = static_cast<Body *>(target);
    const size_t bytes = size * count;
    // The cap counts bytes as they arrive, so it holds even without a Content-Length. For example,
    // with maxBytes 4096, a 3000-byte body followed by a 2000-byte chunk is aborted.
    if (body->bytes.size() + static_cast<qsizetype>(bytes) > body->maxBytes) {
        body->tooLarge = true;
        return 0; // makes curl abort the transfer
    }
    body->bytes.append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

// A header's value when the line is that header, short enough to be a real one.
bool headerValue(const QByteArray &line, const QByteArray &name, QByteArray &value)
{
    // Header names match case-insensitively and need a colon right after them. The 200-byte bound
    // counts the line break as well.
    if (line.size() >= 200 || !line.toLower().startsWith(name + ':'))
        return false;
    value = line.mid(name.size() + 1).trimmed();
    return true;
}

// Called for every header line, the status line and the blank line that ends a block included.
// A reply cut off inside its headers never brings the blank line.
size_t watchHeaders(char *data, size_t size, size_t count, void *target)
{
    auto *body = static_cast<Body *>(target);
    RawReply &reply = *body->reply;
    const QByteArray line(data, static_cast<qsizetype>(size * count));
    // Each status line starts a new block, including one after a redirect or an interim reply.
    // This keeps an earlier response's headers out of the final reply.
    if (line.startsWith("HTTP/")) {
        body->headersEnded = false;
        reply.date.clear();
        reply.etag.clear();
        reply.lastModified.clear();
    } else if (line == "\r\n" || line == "\n") {
        body->headersEnded = true;
    } else if (!headerValue(line, "date", reply.date) && !headerValue(line, "etag", reply.etag)) {
        headerValue(line, "last-modified", reply.lastModified);
    }
    return size * count;
}

QByteArray charsetOf(const QByteArray &contentType)
{
    for (const QByteArray &parameter : contentType.split(';')) {
        const QByteArray trimmed = parameter.trimmed();
        if (trimmed.toLower().startsWith("charset="))
            return trimmed.mid(8).trimmed().replace('"', "");
    }
    return QByteArray();
}

} // namespace

bool decodeBody(const QByteArray &body, const QByteArray &contentType, QString &text)
{
    const QByteArray charset = charsetOf(contentType);
    // The program's own table: Qt without ICU (the Windows build) has no converter for it.
    static const QList<QByteArray> cp1251Names = { "windows-1251", "cp1251", "x-cp1251" };
    // The name is compared in lower case, so "Windows-1251" matches too.
    if (cp1251Names.contains(charset.toLower())) {
        text = Cp1251::decode(body);
        return true;
    }
    // The whole body is decoded as one chunk. An unknown charset name leaves the decoder invalid.
    QStringDecoder decoder(charset.isEmpty() ? "utf-8" : charset.constData(),
                           QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return false;
    text = decoder.decode(body);
    // Bytes that are invalid in the charset, such as a lone 0xFF in UTF-8, set the error.
    return !decoder.hasError();
}

QString ZaprosHTTP(const QString &url, const FetchLimits &limits, long *status)
{
    return httpGet(url, login_HTTP, pas_HTTP, limits, status);
}

RawReply fetchRaw(const QString &url, const QString &user, const QString &password,
                  const FetchLimits &limits, const QList<QByteArray> &headers)
{
    RawReply reply;
    const CurlApi *api = curlApi();
    // With no time left or no libcurl, the reply stays unreplied, and replyText turns that into
    // "*error*".
    if (limits.timeoutMs <= 0 || !api)
        return reply;
    CurlRequest request(*api);
    if (!request.handle())
        return reply;
    CURL *curl = request.handle();
    // The caller's headers come after the authorization header.
    request.addHeader(basicAuthorization(user, password));
    for (const QByteArray &header : headers)
        request.addHeader(header);
    Body body;
    body.maxBytes = limits.maxBytes;
    // Body lives on this stack frame. libcurl calls back into it only during easyPerform below, so
    // the pointers stay valid.
    body.reply = &reply;

    request.setCommonOptions(url.toUtf8(), limits.timeoutMs);
    api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api->easySetopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A custom Authorization header is never sent on to another host or port.
    api->easySetopt(curl, CURLOPT_UNRESTRICTED_AUTH, 0L);
    api->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Rejects a body whose announced size is over the cap before it arrives. collectBody enforces
    // the cap for bodies that announce nothing.
    api->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    api->easySetopt(curl, CURLOPT_WRITEDATA, &body);
    api->easySetopt(curl, CURLOPT_HEADERFUNCTION, watchHeaders);
    api->easySetopt(curl, CURLOPT_HEADERDATA, &body);

    // tooLarge marks the abort that collectBody caused. A false headersEnded means the connection
    // ended inside the headers.
    if (api->easyPerform(curl) != CURLE_OK || body.tooLarge || !body.headersEnded)
        return reply;
    reply.replied = true;
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    const char *contentType = nullptr;
    api->easyGetinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    reply.contentType = QByteArray(contentType);
    // The bytes are moved, not copied; body is not used after this.
    reply.body = std::move(body.bytes);
    return reply;
}

QString httpGet(const QString &url, const QString &user, const QString &password,
                const FetchLimits &limits, long *status)
{
    const QDateTime sent = Clock::now();
    const RawReply reply = fetchRaw(url, user, password, limits);
    if (status)
        *status = reply.status;
    return replyText(reply, sent);
}

QString replyText(const RawReply &reply, const QDateTime &sent)
{
    if (!reply.replied)
        return kDownloadError;
    // Any other status, 404 included, gives the empty text and no reading of the clock.
    if (reply.status != 200)
        return QString();
    // Passes the server's Date together with the moments the request was sent and the reply
    // arrived.
    SchoolClock::addReading(reply.date, sent, Clock::now());
    QString text;
    if (!decodeBody(reply.body, reply.contentType, text))
        return kDownloadError;
    return text == QLatin1String("\n") ? QString() : text;
}

QString serverFileUrl(const QString &folder, const QString &fileName)
{
    // ip_serv is rewritten in plain decimal, so leading zeros are not read as octal. An invalid
    // address leaves the host part empty.
    return QStringLiteral("http://%1:%2/%3/%4")
        .arg(plainAddress(ip_serv), port_HTTP, folder,
             QString::fromLatin1(QUrl::toPercentEncoding(fileName)));
}
