// Debian's nginx serving the shipped site (packaging/nginx/bells-school.conf) from a folder of
// its own on a free loopback port, with the password files of the reading and the publishing
// account: for the tests and the benchmarks that need the school's real web server.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class NginxSite
{
public:
    struct Accounts
    {
        QString user; // the reading account, which the handshake gives every computer
        QString password;
        QString publisher;
        QString publisherPassword;
    };

    NginxSite(const QString &nginxProgram, const QString &siteFile, const Accounts &accounts);
    ~NginxSite();
    NginxSite(const NginxSite &) = delete;
    NginxSite &operator=(const NginxSite &) = delete;

    // The site configured and nginx started and answering; false with the reason otherwise.
    bool start(QString &error);
    quint16 port() const { return m_port; }
    QString prefix() const { return m_prefix.path(); }
    QString www() const; // the folder served: zvonok/, raspisanie/, menu/

private:
    QString m_program;
    QString m_site;
    Accounts m_accounts;
    QTemporaryDir m_prefix; // nginx's configuration, temporary files, logs and the files served
    QProcess m_nginx;
    quint16 m_port = 0;
};
