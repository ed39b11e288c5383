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
    QByteArray date; // the last header block's Date
};

size_t collectBody(char *data, size_t size, size_t count, void *target)
{
    auto *body = static_cast<Body *>(target);
    const size_t bytes = size * count;
    if (body->bytes.size() + static_cast<qsizetype>(bytes) > body->maxBytes) {
        body->tooLarge = true;
        return 0; // makes curl abort the transfer
    }
    body->bytes.append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

// Called for every header line, the status line and the blank line that ends a block included.
// A reply cut off inside its headers never brings the blank line.
size_t watchHeaders(char *data, size_t size, size_t count, void *target)
{
    auto *body = static_cast<Body *>(target);
    const QByteArray line(data, static_cast<qsizetype>(size * count));
    if (line.startsWith("HTTP/")) {
        body->headersEnded = false;
        body->date.clear();
    } else if (line == "\r\n" || line == "\n") {
        body->headersEnded = true;
    } else if (line.size() < 100 && line.toLower().startsWith("date:")) {
        body->date = line.mid(5).trimmed();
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
    if (cp1251Names.contains(charset.toLower())) {
        text = Cp1251::decode(body);
        return true;
    }
    QStringDecoder decoder(charset.isEmpty() ? "utf-8" : charset.constData(),
                           QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return false;
    text = decoder.decode(body);
    return !decoder.hasError();
}

QString ZaprosHTTP(const QString &url, const FetchLimits &limits, long *status)
{
    return httpGet(url, login_HTTP, pas_HTTP, limits, status);
}

QString httpGet(const QString &url, const QString &user, const QString &password,
                const FetchLimits &limits, long *status)
{
    long ignored = 0;
    long &replyStatus = status ? *status : ignored;
    replyStatus = 0;
    const CurlApi *api = curlApi();
    if (limits.timeoutMs <= 0 || !api)
        return kDownloadError;
    CurlRequest request(*api);
    if (!request.handle())
        return kDownloadError;
    CURL *curl = request.handle();
    request.addHeader(basicAuthorization(user, password));
    const QByteArray address = url.toUtf8();
    Body body;
    body.maxBytes = limits.maxBytes;

    request.setCommonOptions(address, limits.timeoutMs);
    api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api->easySetopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A custom Authorization header is never sent on to another host or port.
    api->easySetopt(curl, CURLOPT_UNRESTRICTED_AUTH, 0L);
    api->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    api->easySetopt(curl, CURLOPT_WRITEDATA, &body);
    api->easySetopt(curl, CURLOPT_HEADERFUNCTION, watchHeaders);
    api->easySetopt(curl, CURLOPT_HEADERDATA, &body);

    const QDateTime sent = Clock::now();
    if (api->easyPerform(curl) != CURLE_OK || body.tooLarge || !body.headersEnded)
        return kDownloadError;
    const QDateTime received = Clock::now();
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &replyStatus);
    if (replyStatus != 200)
        return QString();
    SchoolClock::addReading(body.date, sent, received);
    const char *contentType = nullptr;
    api->easyGetinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    QString text;
    if (!decodeBody(body.bytes, QByteArray(contentType), text))
        return kDownloadError;
    return text == QLatin1String("\n") ? QString() : text;
}

QString serverFileUrl(const QString &folder, const QString &fileName)
{
    return QStringLiteral("http://%1:%2/%3/%4")
        .arg(plainAddress(ip_serv), port_HTTP, folder,
             QString::fromLatin1(QUrl::toPercentEncoding(fileName)));
}
