// school-server --root DIR --handshake-port N --http-port M --user U --password P [--address A]
//               [--publish-user U2 --publish-password P2]
// school-server --handshake-only --handshake-port N --http-port M --user U --password P [--address A]
#include "school_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves a folder as a school server: handshake and HTTP."));
    parser.addHelpOption();
    const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("Folder to serve."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption handshake(QStringLiteral("handshake-port"),
                                       QStringLiteral("Handshake port."), QStringLiteral("N"));
    const QCommandLineOption http(QStringLiteral("http-port"), QStringLiteral("HTTP port."),
                                  QStringLiteral("M"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("HTTP user name."),
                                  QStringLiteral("U"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("HTTP password."),
                                      QStringLiteral("P"));
    // Only --address has a default; every other option reads as an empty string when absent.
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("Address to listen on."), QStringLiteral("A"),
                                     QStringLiteral("127.0.0.1"));
    const QCommandLineOption handshakeOnly(
        QStringLiteral("handshake-only"),
        QStringLiteral("Answer the handshake only, announcing --http-port where another web "
                       "server (nginx) serves the files."));
    const QCommandLineOption publishUser(
        QStringLiteral("publish-user"),
        QStringLiteral("The account that may publish schedules with PUT (none by default)."),
        QStringLiteral("U2"));
    const QCommandLineOption publishPassword(QStringLiteral("publish-password"),
                                             QStringLiteral("The publishing account's password."),
                                             QStringLiteral("P2"));
    parser.addOptions({ root, handshake, http, user, password, address, handshakeOnly, publishUser,
                        publishPassword });
    parser.process(app);

    SchoolServerConfig config;
    // Made absolute so the served folder does not follow later changes of the working directory.
    // An absent --root turns into the current folder here, which the check below refuses.
    config.root = QDir(parser.value(root)).absolutePath();
    config.user = parser.value(user);
    config.password = parser.value(password);
    config.address = QHostAddress(parser.value(address));
    // toUInt() gives 0 for an absent or unreadable value, and 0 asks for any free port; a missing
    // --handshake-port therefore still listens.
    config.handshakePort = static_cast<quint16>(parser.value(handshake).toUInt());
    config.httpPort = static_cast<quint16>(parser.value(http).toUInt());
    config.handshakeOnly = parser.isSet(handshakeOnly);
    config.publishUser = parser.value(publishUser);
    config.publishPassword = parser.value(publishPassword);
    // In handshake-only mode the HTTP port is only announced, never bound, so 0 could not be
    // turned into a real port.
    if (config.handshakeOnly && config.httpPort == 0) {
        std::fprintf(stderr, "school-server: --handshake-only needs the web server's --http-port\n");
        return 2;
    }
    // Usage errors exit with 2, while a failure to listen exits with 1.
    if (!config.handshakeOnly && (!parser.isSet(root) || !QDir(config.root).exists())) {
        std::fprintf(stderr, "school-server: --root must name an existing folder\n");
        return 2;
    }
    SchoolServer server(config);
    if (!server.listen()) {
        std::fprintf(stderr, "school-server: cannot listen on the given ports\n");
        return 1;
    }
    // The ports printed are the bound ones, so a caller that passed 0 learns them here; in
    // handshake-only mode the HTTP port is the one given.
    if (config.handshakeOnly)
        std::printf("school-server: handshake on %u, announcing HTTP on %u\n",
                    server.handshakePort(), server.httpPort());
    else
        std::printf("school-server: handshake on %u, HTTP on %u, serving %s\n",
                    server.handshakePort(), server.httpPort(), qPrintable(config.root));
    // Flushed at once because stdout to a pipe is block-buffered, and a parent process waiting for
    // this line would otherwise not see it until exit.
    std::fflush(stdout);
    // Every connection is served from the event loop, which runs until the process is stopped.
    return app.exec();
}
