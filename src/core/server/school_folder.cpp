/*
 * Builds the zvonok folder's base URL from the server address and the HTTP port the handshake
 * returns, keeps the reading account the handshake gave, and turns HTTP statuses into the
 * sentences the publishing messages use.
 */
#include "core/server/school_folder.h"

#include "core/server/blocking_handshake.h"
#include "core/server/ip_address.h"

#include <QUrl>

QString SchoolFolder::url(const QString &fileName) const
{
    // Every character outside the unreserved set, '/' and spaces included, is encoded, so a name
    // stays one path segment.
    return base + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

std::optional<SchoolFolder> reachSchoolFolder(const PublishAccount &account, QString &problem)
{
    const auto reply = handshakeAndWait(account.address, account.handshakePort, problem);
    if (!reply)
        return std::nullopt;
    return SchoolFolder {
        QStringLiteral("http://%1:%2/zvonok/").arg(plainAddress(account.address), reply->httpPort),
        reply->login, reply->password
    };
}

QString answerWords(long status)
{
    switch (status) {
    case 0:
        return QStringLiteral("нет ответа сервера (соединение прервано или истекло время)");
    case 401:
        return QStringLiteral("сервер не принял пользователя или пароль (401)");
    case 403:
        return QStringLiteral("сервер отказал в доступе (403)");
    case 404:
        return QStringLiteral("на сервере нет такого файла (404)");
    case 405:
        return QStringLiteral("сервер не принимает публикацию (405)");
    case 413:
        return QStringLiteral("файл больше, чем принимает сервер (413)");
    default:
        // Any other status is given by its number.
        return QStringLiteral("ответ сервера %1").arg(status);
    }
}
