// The school server's zvonok/ folder as the publishing window's work reaches it: the handshake a
// classroom computer makes gives the HTTP port and the reading account; the words for a server's
// answer to a request that failed.
#pragma once

#include <QString>
#include <optional>

struct PublishAccount
{
    QString address; // the server's address and handshake port, as the settings hold them
    QString handshakePort;
    QString user; // the publishing account
    QString password;
};

struct SchoolFolder
{
    QString base; // "http://HOST:PORT/zvonok/"
    QString reader; // the reading account the handshake gave
    QString readerPassword;

    // The file's URL, its name percent-encoded.
    QString url(const QString &fileName) const;
};

// Makes the handshake and waited for it (a few seconds at most); nothing, with the problem in
// words, when the server gave no usable reply.
std::optional<SchoolFolder> reachSchoolFolder(const PublishAccount &account, QString &problem);

// "сервер не принял пользователя или пароль (401)", ...; status 0 is a request without a reply.
QString answerWords(long status);
