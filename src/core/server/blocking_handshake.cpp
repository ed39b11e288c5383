/*
 * Asks a school server for its handshake reply over a blocking TCP connection. The address and
 * port are checked first, and the connection gets 1 s and the reply 2 s in all. Any failure
 * returns nothing, with a Russian reason in `problem`.
 */
#include "core/server/blocking_handshake.h"

#include "core/server/ip_address.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace {

constexpr int kConnectMs = 1000;
constexpr int kReplyMs = 2000;
constexpr qint64 kReplyMaxBytes = 64 * 1024;
constexpr qsizetype kReplyFields = 11;

} // namespace

std::optional<HandshakeReply> handshakeAndWait(const QString &address, const QString &port,
                                               QString &problem)
{
    const QString host = plainAddress(address);
    if (host.isEmpty() || !isPortNumber(port)) {
        problem = QStringLiteral("Не указаны адрес и порт сервера школы");
        return std::nullopt;
    }
    QTcpSocket socket;
    socket.connectToHost(host, static_cast<quint16>(port.toUInt()));
    if (!socket.waitForConnected(kConnectMs)) {
        problem = QStringLiteral("Нет связи с сервером %1:%2").arg(host, port);
        return std::nullopt;
    }
    socket.write(kHandshakeRequest + "\r\n");
    QByteArray reply;
    const QDeadlineTimer deadline(kReplyMs);
    // What arrived before the server closed the connection still counts.
    while (reply.count('$') < kReplyFields && reply.size() < kReplyMaxBytes) {
        const bool more = socket.waitForReadyRead(int(deadline.remainingTime()));
        reply += socket.read(kReplyMaxBytes - reply.size());
        if (!more || deadline.hasExpired())
            break;
    }
    socket.abort();
    const auto parsed = parseHandshakeReply(QString::fromLatin1(reply));
    // The reply's own HTTP port must also be a valid port number.
    if (!parsed || !isPortNumber(parsed->httpPort)) {
        problem = QStringLiteral("Сервер %1:%2 не ответил как сервер школы").arg(host, port);
        return std::nullopt;
    }
    return parsed;
}
