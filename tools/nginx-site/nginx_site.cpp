/*
 * Runs nginx against a throwaway prefix folder and waits until it answers. start() creates the
 * served folders and a temp folder, and writes the two password files from the accounts. It then
 * rewrites the shipped site file so its port, root and password-file paths point into the prefix,
 * and wraps that file in a generated nginx.conf. Finally it launches nginx in the foreground and
 * polls the chosen loopback port until it accepts a connection. The QTemporaryDir member holds all
 * of these files, so port() and www() have meaning only after start() succeeds, and the destructor
 * stops nginx.
 */
#include "nginx_site.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <unistd.h>
#include <utility>

namespace {

// Listens on port 0 so the system picks an unused loopback port, reads it, and closes the listener
// when the probe goes out of scope, leaving the port for nginx to bind.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// True only when the file opened and every byte went out; a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

NginxSite::NginxSite(const QString &nginxProgram, const QString &siteFile, const Accounts &accounts)
    : m_program(nginxProgram), m_site(siteFile), m_accounts(accounts)
{
}

// terminate() sends SIGTERM on Unix, and nginx gets up to five seconds to exit before the object
// goes away.
NginxSite::~NginxSite()
{
    if (m_nginx.state() != QProcess::NotRunning) {
        m_nginx.terminate();
        m_nginx.waitForFinished(5000);
    }
}

QString NginxSite::www() const
{
    return QDir(m_prefix.path()).filePath(QStringLiteral("www"));
}

bool NginxSite::start(QString &error)
{
    const QDir prefix(m_prefix.path());
    // mkpath also creates the parents, so "www/zvonok/status" makes www and www/zvonok as well.
    for (const char *folder : { "www/zvonok/status", "www/raspisanie", "www/menu", "temp" })
        prefix.mkpath(QLatin1String(folder));
    // Each file holds one line in nginx's {PLAIN} scheme: user "r" with password "p" gives
    // "r:{PLAIN}p".
    if (!writeFile(prefix.filePath("bells.htpasswd"),
                   (m_accounts.user + ":{PLAIN}" + m_accounts.password).toUtf8())
        || !writeFile(
            prefix.filePath("bells-publish.htpasswd"),
            (m_accounts.publisher + ":{PLAIN}" + m_accounts.publisherPassword).toUtf8())) {
        error = QStringLiteral("cannot write the password files");
        return false;
    }

    // The shipped site, with this port, folder and password files.
    QFile shipped(m_site);
    if (!shipped.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no site file ") + m_site;
        return false;
    }
    QString site = QString::fromUtf8(shipped.readAll());
    m_port = freePort();
    for (const auto &[from, to] : QList<std::pair<QString, QString>> {
             { "listen 8080;", QStringLiteral("listen 127.0.0.1:%1;").arg(m_port) },
             { "root /srv/bells;", "root " + www() + ";" },
             { "/etc/nginx/bells.htpasswd;", prefix.filePath("bells.htpasswd") + ";" },
             { "/etc/nginx/bells-publish.htpasswd;",
               prefix.filePath("bells-publish.htpasswd") + ";" } }) {
        if (!site.contains(from)) {
            error = QStringLiteral("the site has no ") + from;
            return false;
        }
        site.replace(from, to);
    }
    const QString temp = prefix.filePath("temp");
    // The user line is added only for root, so workers keep root's rights and can read the private
    // temporary prefix; for any other user nginx runs as that user anyway.
    QString main = QStringLiteral("%1worker_processes 1;\npid %2/nginx.pid;\n"
                                  "events { worker_connections 512; }\n"
                                  "http {\n    access_log off;\n")
                       .arg(geteuid() == 0 ? "user root;\n" : "", m_prefix.path());
    // Every temp path points into the prefix, so nginx never needs write access to its built-in
    // temp folders.
    for (const char *kind : { "client_body", "proxy", "fastcgi", "uwsgi", "scgi" })
        main += QStringLiteral("    %1_temp_path %2/%1;\n").arg(QLatin1String(kind), temp);
    main += "    include " + prefix.filePath("site.conf") + ";\n}\n";
    if (!writeFile(prefix.filePath("site.conf"), site.toUtf8())
        || !writeFile(prefix.filePath("nginx.conf"), main.toUtf8())) {
        error = QStringLiteral("cannot write the configuration");
        return false;
    }

    // Merged channels let the failure message below include what nginx printed on stderr, where it
    // reports configuration errors.
    m_nginx.setProcessChannelMode(QProcess::MergedChannels);
    // -p and -c point nginx at the prefix, and -e moves its startup error log there. "daemon off;"
    // keeps the master process in the foreground, so QProcess tracks it and terminate() reaches
    // it.
    m_nginx.start(m_program,
                  { "-p", m_prefix.path(), "-c", prefix.filePath("nginx.conf"), "-e",
                    prefix.filePath("error.log"), "-g", "daemon off;" });
    if (!m_nginx.waitForStarted(5000)) {
        error = m_nginx.errorString();
        return false;
    }
    // At most 100 tries of about 150 ms each (a 100 ms connect wait plus a 50 ms sleep), so
    // roughly 15 s in all. The loop stops early once nginx exits, for example on a bad
    // configuration.
    for (int i = 0; i < 100 && m_nginx.state() == QProcess::Running; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    // Gathers whatever nginx printed before giving up, so the error says why it did not answer.
    m_nginx.waitForReadyRead(100);
    error = QStringLiteral("nginx did not answer: ") + QString::fromUtf8(m_nginx.readAll());
    return false;
}
