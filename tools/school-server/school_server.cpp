/*
 * Implements the two listeners of SchoolServer on Qt's event loop. A handshake connection gets
 * handshakeReply() for every matching line it sends. An HTTP connection buffers its bytes in
 * socket properties until the head and the announced body have arrived. respondTo() then
 * authenticates the request, routes PUT to write() and GET to the status listing or a file under
 * the root, and the connection closes after the reply. The test hooks (redirects, failures, drops,
 * a fixed date, a replacement handshake reply) and the records of authorizations, answers and
 * writes share one mutex, so another thread may set and read them while the server answers.
 */
#include "school_server.h"

#include "http_request.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>

namespace {

// Caps a head, or unread handshake bytes, that never ends; past this size the connection is
// aborted.
constexpr qsizetype kMaxHeadBytes = 16 * 1024;

// Stateless decoding keeps nothing for a later call, so a body that ends in the middle of a
// character also counts as not UTF-8.
bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes); // decoding happens on conversion to QString
    return !decoder.hasError();
}

QByteArray contentTypeOf(const QString &path, const QByteArray &body)
{
    // Only .html is sent as text/html; every other file, .ini included, goes out as text/plain.
    // Bytes that are not valid UTF-8 are labelled windows-1251.
    const QByteArray kind = path.endsWith(QLatin1String(".html")) ? "text/html" : "text/plain";
    return kind + "; charset=" + (isUtf8(body) ? "utf-8" : "windows-1251");
}

// The file under `root` that a request path names, or empty when it names none or lies outside.
QString fileUnderRoot(const QString &root, const QByteArray &target)
{
    // The query is cut off before decoding, so "/a%3Fb?x" names the file "a?b".
    const QByteArray path
        = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    const QString decoded = QString::fromUtf8(QByteArray::fromPercentEncoding(path));
    if (!decoded.startsWith(QLatin1Char('/')) || decoded.contains(QLatin1Char('\\'))
        || decoded.contains(QChar(0)))
        return QString();
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // Both the root and the request are resolved through symlinks and ".." before comparing, so
    // "/../x" resolves beside the root and fails the prefix test. A path that does not exist
    // resolves to an empty string.
    const QString canonical = QFileInfo(canonicalRoot + decoded).canonicalFilePath();
    // The trailing '/' keeps a sibling folder such as "root2" from passing as inside "root", and
    // folders themselves are refused.
    if (canonical.isEmpty() || !canonical.startsWith(canonicalRoot + QLatin1Char('/'))
        || !QFileInfo(canonical).isFile())
        return QString();
    return canonical;
}

} // namespace

// Both listeners are children of this object. Every accepted socket is served by a lambda bound to
// this object and deletes itself once disconnected.
SchoolServer::SchoolServer(const SchoolServerConfig &config, QObject *parent)
    : QObject(parent), m_config(config), m_handshake(new QTcpServer(this)),
      m_http(new QTcpServer(this))
{
    connect(m_handshake, &QTcpServer::newConnection, this, [this] {
        // All pending connections are taken in one pass, since one newConnection signal may stand
        // for several.
        while (QTcpSocket *socket = m_handshake->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this,
                    [this, socket] { answerHandshake(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    connect(m_http, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_http->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answerHttp(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool SchoolServer::listen()
{
    if (!m_handshake->listen(m_config.address, m_config.handshakePort))
        return false;
    // Handshake-only mode binds nothing for HTTP; otherwise both ports must bind for listen() to
    // succeed.
    return m_config.handshakeOnly || m_http->listen(m_config.address, m_config.httpPort);
}

quint16 SchoolServer::handshakePort() const
{
    return m_handshake->serverPort();
}

quint16 SchoolServer::httpPort() const
{
    // With port 0 in the config, this is the port the system chose, known only after listen().
    return m_config.handshakeOnly ? m_config.httpPort : m_http->serverPort();
}

QByteArray SchoolServer::handshakeReply() const
{
    QMutexLocker lock(&m_mutex);
    // An empty reply set with setHandshakeReply restores the default, which is rebuilt on each
    // call. With HTTP port 8080, user "u" and password "p" it is
    // "conecschool$8080$$$$$$$u$p$end$".
    if (!m_handshakeReply.isEmpty())
        return m_handshakeReply;
    // Fields 1 and 3 to 8 and 11 carry nothing the program reads.
    return "conecschool$" + QByteArray::number(httpPort()) + "$$$$$$$" + m_config.user.toUtf8()
        + "$" + m_config.password.toUtf8() + "$end$";
}

void SchoolServer::setHandshakeReply(const QByteArray &reply)
{
    QMutexLocker lock(&m_mutex);
    m_handshakeReply = reply;
}

void SchoolServer::addRedirect(const QByteArray &path, const QByteArray &location)
{
    QMutexLocker lock(&m_mutex);
    m_redirects.insert(path, location);
}

void SchoolServer::addFailure(const QByteArray &path)
{
    QMutexLocker lock(&m_mutex);
    m_failures << path;
}

void SchoolServer::addDrop(const QByteArray &path)
{
    QMutexLocker lock(&m_mutex);
    m_drops << path;
}

void SchoolServer::setDate(const QDateTime &date)
{
    QMutexLocker lock(&m_mutex);
    m_date = date;
}

QByteArray SchoolServer::dateNow() const
{
    QMutexLocker lock(&m_mutex);
    return httpDate(m_date.isValid() ? m_date : QDateTime::currentDateTimeUtc());
}

QList<QByteArray> SchoolServer::receivedAuthorizations() const
{
    QMutexLocker lock(&m_mutex);
    return m_authorizations;
}

QStringList SchoolServer::writtenFiles() const
{
    QMutexLocker lock(&m_mutex);
    return m_written;
}

void SchoolServer::forgetWrites()
{
    QMutexLocker lock(&m_mutex);
    m_written.clear();
    m_answers.clear();
}

QStringList SchoolServer::answers() const
{
    QMutexLocker lock(&m_mutex);
    return m_answers;
}

void SchoolServer::answerHandshake(QTcpSocket *socket)
{
    // Only whole lines are read, so a partial line stays buffered until its newline arrives. Lines
    // that do not match get no answer, and the connection stays open for more.
    while (socket->canReadLine()) {
        if (socket->readLine().trimmed() == "higxfOzcj")
            socket->write(handshakeReply());
    }
    // What remains after the loop is an unfinished line; once it grows past kMaxHeadBytes, the
    // connection is cut.
    if (socket->bytesAvailable() > kMaxHeadBytes)
        socket->abort();
}

void SchoolServer::answerHttp(QTcpSocket *socket)
{
    // A body refused for its size is read and dropped, so the client sees the refusal rather
    // than a connection reset in the middle of sending; a few megabytes at most.
    const qlonglong dropping = socket->property("dropping").toLongLong();
    // In dropping mode nothing more is parsed; bytes are counted off until the refused body has
    // arrived. For example, "dropping" at 1000 with 600 bytes read leaves 400 to go.
    if (dropping > 0) {
        const qlonglong left = dropping - socket->readAll().size();
        socket->setProperty("dropping", left);
        if (left <= 0)
            socket->disconnectFromHost();
        return;
    }
    // Each connection keeps its state in dynamic properties of its socket; "received" buffers
    // bytes across readyRead signals.
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (received.size() > kMaxHeadBytes)
            socket->abort();
        else
            socket->setProperty("received", received);
        return;
    }
    // The head keeps its closing blank line, because respondTo() parses it again.
    const QByteArray head = received.left(headEnd + 4);
    const auto request = parseHttpRequestHead(head);
    {
        QMutexLocker lock(&m_mutex);
        // Drops match the raw target, percent-encoding and query included, and are applied before
        // any body is read.
        if (request && m_drops.contains(request->target)) {
            socket->abort();
            return;
        }
    }
    // A body as long as Content-Length says, and never more than the largest file a PUT may
    // write: a longer one is refused before it is read.
    const qsizetype length = request ? request->headers.value("content-length").toLongLong() : 0;
    // toLongLong() gives 0 for an absent or unreadable value, so only an explicit negative number
    // ends up here.
    if (length < 0) {
        socket->write(httpResponse(400, "Bad Request", { { "Date", dateNow() } }, {}));
        socket->disconnectFromHost();
        return;
    }
    if (length > kPublishedFileMaxBytes) {
        socket->write(httpResponse(413, "Content Too Large", { { "Date", dateNow() } }, {}));
        // At most four times the publishing limit is drained, minus body bytes already buffered. A
        // Content-Length of ten times the limit therefore drains four times the limit, less what
        // arrived with the head.
        const qlonglong left = std::min<qlonglong>(length, 4 * kPublishedFileMaxBytes)
            - (received.size() - head.size());
        if (left <= 0)
            socket->disconnectFromHost();
        else
            socket->setProperty("dropping", left);
        return;
    }
    // The body is still short, so the bytes so far are kept and the next readyRead continues.
    if (received.size() - head.size() < length) {
        // A client that waits to be asked for its body is asked once.
        if (request->headers.value("expect").toLower() == "100-continue"
            && !socket->property("continued").toBool()) {
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            // The property limits this interim answer to one per connection.
            socket->setProperty("continued", true);
        }
        socket->setProperty("received", received);
        return;
    }
    // Bytes past Content-Length are ignored, since the connection closes after this answer.
    const QByteArray answer = respondTo(head, received.mid(head.size(), length));
    {
        QMutexLocker lock(&m_mutex);
        // Every reply starts with "HTTP/1.1 ", which is nine bytes, so mid(9, 3) is the status
        // code. The target is decoded but keeps its query.
        m_answers << QStringLiteral("%1 %2 %3")
                         .arg(QString::fromLatin1(request->method),
                              QString::fromUtf8(QByteArray::fromPercentEncoding(request->target)),
                              QString::fromLatin1(answer.mid(9, 3)));
    }
    socket->write(answer);
    socket->disconnectFromHost();
}

// Compares the whole header with the one each account would send; user "u" with password "p"
// expects "Basic dTpw". The reading account is tried first, so equal credentials for both accounts
// give Reader.
Account SchoolServer::accountOf(const QByteArray &authorization) const
{
    const auto basic = [](const QString &user, const QString &password) {
        return "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
    };
    if (authorization == basic(m_config.user, m_config.password))
        return Account::Reader;
    // With no publishing account configured, no header maps to Publisher, not even one built from
    // empty strings.
    if (!m_config.publishUser.isEmpty()
        && authorization == basic(m_config.publishUser, m_config.publishPassword))
        return Account::Publisher;
    return Account::None;
}

QByteArray SchoolServer::write(const QString &decodedPath, Account account, const QByteArray &body,
                               const std::function<QByteArray(int, const QByteArray &)> &reply)
{
    // Every check comes before the disk is touched: the path must be a known write place for
    // exactly this account, and the body must be within that place's limit.
    const WritePlace place = writePlaceFor(decodedPath);
    if (place.account == Account::None || place.account != account)
        return reply(403, "Forbidden");
    if (body.size() > place.maxBytes)
        return reply(413, "Content Too Large");
    const QString path = QDir(m_config.root).filePath(place.file);
    // Parent folders are created on demand, such as the status folder on the first status upload.
    QDir().mkpath(QFileInfo(path).path());
    // Checked before writing, so the status can tell a new file (201) from a replaced one (204).
    const bool existed = QFileInfo::exists(path);
    // Written beside the file and renamed over it: a reader never sees half of it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
        return reply(500, "Internal Server Error");
    {
        QMutexLocker lock(&m_mutex);
        // Only writes that were committed are recorded.
        m_written << place.file;
    }
    return existed ? reply(204, "No Content") : reply(201, "Created");
}

QByteArray SchoolServer::respondTo(const QByteArray &head, const QByteArray &body)
{
    // Every answer carries the server's Date, as HTTP servers send it.
    const QByteArray date = dateNow();
    // The lambda adds the one Date computed above to every reply. Its headers are taken by value,
    // so the insert never touches the caller's map.
    const auto reply = [&date](int status, const QByteArray &reason,
                               QMap<QByteArray, QByteArray> headers, const QByteArray &body) {
        headers.insert("Date", date);
        return httpResponse(status, reason, headers, body);
    };
    const auto request = parseHttpRequestHead(head);
    if (!request)
        return reply(400, "Bad Request", {}, {});
    {
        QMutexLocker lock(&m_mutex);
        // Recorded before any check, so refused and unauthenticated requests appear too; an absent
        // header is recorded as empty.
        m_authorizations << request->headers.value("authorization");
    }
    // PUT is accepted only when a publishing account exists; otherwise it gets 405 like any other
    // method but GET.
    const bool put = request->method == "PUT" && !m_config.publishUser.isEmpty();
    if (request->method != "GET" && !put)
        return reply(405, "Method Not Allowed", {}, {});
    const Account account = accountOf(request->headers.value("authorization"));
    if (account == Account::None)
        return reply(401, "Unauthorized", { { "WWW-Authenticate", "Basic realm=\"school\"" } }, {});
    // Uses the same query cut and decoding as fileUnderRoot(), so writes and the status check see
    // the path a GET would.
    const QString decodedPath = QString::fromUtf8(QByteArray::fromPercentEncoding(
        request->target.left(request->target.indexOf('?') < 0 ? request->target.size()
                                                              : request->target.indexOf('?'))));
    if (put) {
        // Only the header's presence is checked; answerHttp() already read that many bytes, 0 when
        // the value was unreadable.
        if (!request->headers.contains("content-length"))
            return reply(411, "Length Required", {}, {});
        return write(decodedPath, account, body, [&reply](int status, const QByteArray &reason) {
            return reply(status, reason, {}, {});
        });
    }
    // The computers' status files are the publishing account's to read.
    if (decodedPath.startsWith(kStatusListingPath) && account != Account::Publisher)
        return reply(403, "Forbidden", {}, {});
    // Only the exact listing path gives the JSON; deeper status paths fall through to plain files,
    // and only after the account check above.
    if (decodedPath == kStatusListingPath) {
        return reply(200, "OK", { { "Content-Type", "application/json" } },
                     statusListingJson(QDir(m_config.root).filePath(kStatusFolder)));
    }
    {
        // Redirects and failures match the raw target, query and encoding included, and take
        // precedence over any file.
        QMutexLocker lock(&m_mutex);
        if (m_redirects.contains(request->target))
            return reply(302, "Found", { { "Location", m_redirects.value(request->target) } }, {});
        if (m_failures.contains(request->target))
            return reply(500, "Internal Server Error", {}, {});
    }
    // A path that is not a regular file under the root, or a file that will not open, gets 404.
    const QString path = fileUnderRoot(m_config.root, request->target);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return reply(404, "Not Found", {}, {});
    // Validators as nginx makes them, from the file's time and size: a file written again is new
    // even when its text is the same. If-None-Match wins over If-Modified-Since, which must
    // match exactly.
    const QFileInfo info(path);
    // The ETag is the modification time in epoch milliseconds and the size, both in hexadecimal:
    // 255 bytes modified at 4096 ms give "1000-ff".
    const QByteArray etag = '"' + QByteArray::number(info.lastModified().toMSecsSinceEpoch(), 16)
        + '-' + QByteArray::number(info.size(), 16) + '"';
    const QByteArray lastModified = httpDate(info.lastModified().toUTC());
    const QMap<QByteArray, QByteArray> validators { { "ETag", etag },
                                                    { "Last-Modified", lastModified } };
    const QByteArray ifNoneMatch = request->headers.value("if-none-match");
    // Last-Modified is compared as text, so a date written in any other form never matches.
    if (ifNoneMatch.isEmpty() ? request->headers.value("if-modified-since") == lastModified
                              : ifNoneMatch == etag)
        return reply(304, "Not Modified", validators, {});
    const QByteArray content = file.readAll();
    QMap<QByteArray, QByteArray> headers = validators;
    headers.insert("Content-Type", contentTypeOf(path, content));
    return reply(200, "OK", headers, content);
}
