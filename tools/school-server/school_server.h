// The reference school server. The handshake port answers "higxfOzcj" with the "conec" reply
// that carries the HTTP port and credentials; the HTTP port serves the files under the root
// folder to GET requests with Basic authentication, never a file outside the root. With a
// publishing account it also takes PUT: the schedules from the publishing account, each
// computer's status file from the reading account (server_writes.h).
#pragma once

#include "server_writes.h"

#include <QDateTime>
#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <functional>

class QTcpServer;
class QTcpSocket;

struct SchoolServerConfig
{
    QString root;
    QString user;
    QString password;
    QHostAddress address = QHostAddress::LocalHost;
    quint16 handshakePort = 0; // 0: any free port
    quint16 httpPort = 0;
    // The handshake alone, announcing httpPort where another web server (nginx) serves the
    // files; root is not used.
    bool handshakeOnly = false;
    // The account that may publish schedules; none when empty.
    QString publishUser {};
    QString publishPassword {};
};

class SchoolServer : public QObject
{
    Q_OBJECT
public:
    explicit SchoolServer(const SchoolServerConfig &config, QObject *parent = nullptr);

    Q_INVOKABLE bool listen();
    quint16 handshakePort() const;
    quint16 httpPort() const;

    // The reply to the handshake; by default "conec" with this server's HTTP port and credentials.
    QByteArray handshakeReply() const;
    void setHandshakeReply(const QByteArray &reply);

    // A path answered with a redirect to `location` instead of a file.
    void addRedirect(const QByteArray &path, const QByteArray &location);
    // A path answered "500 Internal Server Error" instead of a file, as a failing server does.
    void addFailure(const QByteArray &path);

    // A path whose requests (any method) get their connection closed without an answer, as a
    // server that fails in the middle of a publish.
    void addDrop(const QByteArray &path);

    // Every reply carries its Date, the real time unless a test gives the server a clock of
    // its own with this (an invalid moment gives the real time back).
    void setDate(const QDateTime &date);

    // The Authorization headers of the HTTP requests received so far, in order.
    QList<QByteArray> receivedAuthorizations() const;
    // The files written by PUT so far, relative to the root, in the order they were written.
    QStringList writtenFiles() const;
    void forgetWrites();
    // The answers given so far, "METHOD target status" each ("GET /zvonok/spisok.ini 304"), in
    // order; forgotten with forgetWrites().
    QStringList answers() const;

private:
    void answerHandshake(QTcpSocket *socket);
    void answerHttp(QTcpSocket *socket);
    QByteArray respondTo(const QByteArray &head, const QByteArray &body);
    Account accountOf(const QByteArray &authorization) const;
    QByteArray write(const QString &decodedPath, Account account, const QByteArray &body,
                     const std::function<QByteArray(int, const QByteArray &)> &reply);
    QByteArray dateNow() const; // the Date to send, as HTTP writes it

    SchoolServerConfig m_config;
    QTcpServer *m_handshake;
    QTcpServer *m_http;
    mutable QMutex m_mutex;
    QByteArray m_handshakeReply;
    QMap<QByteArray, QByteArray> m_redirects;
    QList<QByteArray> m_failures;
    QList<QByteArray> m_drops;
    QStringList m_answers;
    QList<QByteArray> m_authorizations;
    QStringList m_written;
    QDateTime m_date;
};
