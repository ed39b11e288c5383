// The download against real loopback servers: the reference school server, a port nothing
// listens on, and a server that accepts and never answers.
#include "core/common/globals.h"
#include "core/server/http_fetch.h"
#include "school_server_thread.h"
#include "support/scripted_server.h"
#include "support/test_main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Creates the parent folders before opening, so nested paths under the temporary folder need no
// earlier setup; the file is opened write-only, which truncates it, and then written whole.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Lets the system pick a free loopback port for a throwaway listener and returns its number; once
// the probe is destroyed nothing listens there, so a connection to it is refused at once.
quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort(); // closed again when probe goes
}

} // namespace

// Every slot shares the one school server that initTestCase starts; several tests overwrite
// port_HTTP or pas_HTTP, so init puts the globals back before each test function and each data
// row.
class TestHttpFetch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void answers_data();
    void answers();
    void wrongCredentialsGiveEmptyText();
    void credentialsAreUtf8();
    void anAccountOfTheCallersOwn();
    void namesArePercentEncoded();
    void refusedConnectionIsAnErrorQuickly();
    void silentServerIsAnErrorWithinThreeSeconds();
    void oversizedBodyIsAnError();
    void redirectsAreLimitedAndKeepCredentialsHome();
    void serverNeverServesOutsideItsRoot();
    void brokenRepliesAreErrors_data();
    void brokenRepliesAreErrors();
    void schemeFilesAreLimitedTo64KiB();
    void noTimeLeftSendsNothing();

private:
    // Holds the served folder "root" and also secret.ini beside it, outside what the server may
    // serve, so the escape tests have a real file to look for.
    QTemporaryDir m_root;
    // Created only after all the files exist and kept for the whole test case, so every test talks
    // to the same server and its list of received authorizations.
    std::unique_ptr<SchoolServerThread> m_server;
};

void TestHttpFetch::initTestCase()
{
    // Each name here is used by a data row or a test below; the zvonok folder is what
    // serverFileUrl(QStringLiteral("zvonok"), ...) points at.
    writeFile(m_root.filePath("root/zvonok/spisok.ini"), "a\r\nb\r\n");
    writeFile(m_root.filePath("root/zvonok/utf8.ini"), "Основное");
    // Raw bytes with no UTF-8 meaning; the "Windows-1251 body" row expects the same text as
    // utf8.ini.
    writeFile(m_root.filePath("root/zvonok/cp1251.ini"), "\xCE\xF1\xED\xEE\xE2\xED\xEE\xE5");
    writeFile(m_root.filePath("root/zvonok/lf.ini"), "\n");
    writeFile(m_root.filePath("root/zvonok/crlf.ini"), "\r\n");
    writeFile(m_root.filePath("root/zvonok/empty.ini"), "");
    writeFile(m_root.filePath("root/zvonok/Вторая смена.ini"), "ok");
    // One byte past 16 MiB, the file that oversizedBodyIsAnError expects to fail with
    // kDownloadError.
    writeFile(m_root.filePath("root/big.ini"), QByteArray(16 * 1024 * 1024 + 1, 'x'));
    // Exactly 64 KiB passes the scheme limits in schemeFilesAreLimitedTo64KiB, and the file one
    // byte longer fails them.
    writeFile(m_root.filePath("root/64k.ini"), QByteArray(64 * 1024, 'x'));
    writeFile(m_root.filePath("root/64k1.ini"), QByteArray(64 * 1024 + 1, '\n'));
    // Written outside root, so any reply that carries "secret" would show that the server left its
    // root.
    writeFile(m_root.filePath("secret.ini"), "secret");
    // The two strings are the account the server checks; init copies the same pair into login_HTTP
    // and pas_HTTP.
    m_server = std::make_unique<SchoolServerThread>(SchoolServerConfig {
        m_root.filePath("root"), QStringLiteral("школа"), QStringLiteral("пароль 1") });
    QVERIFY(m_server->isListening());
}

void TestHttpFetch::init()
{
    // Points the global connection settings at the shared server again, undoing whatever the
    // previous test changed.
    ip_serv = QStringLiteral("127.0.0.1");
    port_HTTP = QString::number(m_server->server()->httpPort());
    login_HTTP = QStringLiteral("школа");
    pas_HTTP = QStringLiteral("пароль 1");
}

// Each row pairs a file under zvonok with the exact text ZaprosHTTP must return: a 404 and a body
// of a lone line feed both give empty text rather than kDownloadError, while a body of CR LF comes
// back unchanged.
void TestHttpFetch::answers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("result");
    QTest::newRow("a body") << "spisok.ini"
                            << "a\r\nb\r\n";
    QTest::newRow("UTF-8 body") << "utf8.ini"
                                << "Основное";
    QTest::newRow("Windows-1251 body") << "cp1251.ini"
                                       << "Основное";
    QTest::newRow("404 is empty, not an error") << "missing.ini"
                                                << "";
    QTest::newRow("a lone line feed is empty") << "lf.ini"
                                               << "";
    QTest::newRow("CR LF stays") << "crlf.ini"
                                 << "\r\n";
    QTest::newRow("empty body") << "empty.ini"
                                << "";
}

void TestHttpFetch::answers()
{
    QFETCH(QString, file);
    // QTEST compares the download with the current row's "result" column.
    QTEST(ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), file)), "result");
}

void TestHttpFetch::wrongCredentialsGiveEmptyText()
{
    // A rejected password yields an empty string, the same as a missing file, and not
    // kDownloadError.
    pas_HTTP = QStringLiteral("wrong");
    QCOMPARE(ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini"))),
             QString());
}

void TestHttpFetch::credentialsAreUtf8()
{
    ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini")));
    // last() is the header sent by the request just made; it must be Basic with the base64 of the
    // UTF-8 bytes of "user:password".
    QCOMPARE(m_server->server()->receivedAuthorizations().last(),
             "Basic " + QStringLiteral("школа:пароль 1").toUtf8().toBase64());
}

// The publishing window reads with its own account and leaves the program's as it was.
void TestHttpFetch::anAccountOfTheCallersOwn()
{
    // The global password is set wrong first, so a correct body proves httpGet used its own
    // arguments; the later comparison of pas_HTTP proves the global was left alone.
    pas_HTTP = QStringLiteral("wrong");
    long status = 0;
    const QString url = serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini"));
    QCOMPARE(httpGet(url, QStringLiteral("школа"), QStringLiteral("пароль 1"), {}, &status),
             QStringLiteral("a\r\nb\r\n"));
    QCOMPARE(status, 200L);
    QCOMPARE(m_server->server()->receivedAuthorizations().last(),
             "Basic " + QStringLiteral("школа:пароль 1").toUtf8().toBase64());
    QCOMPARE(pas_HTTP, QStringLiteral("wrong"));
    // The same call with a wrong password returns empty text and reports 401 through the status
    // pointer.
    QCOMPARE(httpGet(url, QStringLiteral("школа"), QStringLiteral("wrong"), {}, &status), QString());
    QCOMPARE(status, 401L);
}

void TestHttpFetch::namesArePercentEncoded()
{
    const QString url = serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("Вторая смена.ini"));
    // The file name comes out percent-encoded, and the download that follows shows the server
    // accepts that form.
    QVERIFY(url.endsWith(QStringLiteral(
        "/zvonok/%D0%92%D1%82%D0%BE%D1%80%D0%B0%D1%8F%20%D1%81%D0%BC%D0%B5%D0%BD%D0%B0.ini")));
    QCOMPARE(ZaprosHTTP(url), QStringLiteral("ok"));
    // The slash inside the name is encoded as %2F, so "../x" stays one segment inside zvonok
    // instead of climbing out.
    QVERIFY(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("../x"))
                .endsWith(QStringLiteral("/zvonok/..%2Fx")));
}

void TestHttpFetch::refusedConnectionIsAnErrorQuickly()
{
    // Nothing listens on this port, so the refusal must come back as kDownloadError well under
    // three seconds, without waiting out a timeout.
    port_HTTP = QString::number(unusedPort());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini"))),
             kDownloadError);
    QVERIFY(clock.elapsed() < 3000);
}

void TestHttpFetch::silentServerIsAnErrorWithinThreeSeconds()
{
    // The system completes the TCP handshake for the listener's backlog even though no connection
    // is ever taken, so the client connects and then waits; only its own timeout can end the fetch
    // under the three-second bound.
    QTcpServer silent; // accepted by the system, never read nor answered
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    port_HTTP = QString::number(silent.serverPort());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini"))),
             kDownloadError);
    QVERIFY(clock.elapsed() < 3000);
}

void TestHttpFetch::oversizedBodyIsAnError()
{
    // The URL is built by hand because big.ini sits directly in root, not in the folder
    // serverFileUrl adds.
    QCOMPARE(ZaprosHTTP(QStringLiteral("http://127.0.0.1:%1/big.ini").arg(port_HTTP)),
             kDownloadError);
}

void TestHttpFetch::redirectsAreLimitedAndKeepCredentialsHome()
{
    QTemporaryDir otherRoot;
    writeFile(otherRoot.filePath("zvonok/spisok.ini"), "other");
    // A second server with its own root and the same account stands in for a foreign host on
    // another port.
    SchoolServerThread other(
        { otherRoot.path(), QStringLiteral("школа"), QStringLiteral("пароль 1") });
    QVERIFY(other.isListening());
    const QByteArray otherUrl = "http://127.0.0.1:" + QByteArray::number(other.server()->httpPort())
        + "/zvonok/spisok.ini";
    m_server->server()->addRedirect("/moved.ini", otherUrl);
    // The other host answers 401 without the credentials, which never reach it.
    QCOMPARE(ZaprosHTTP(QStringLiteral("http://127.0.0.1:%1/moved.ini").arg(port_HTTP)), QString());
    // Exactly one request reached the other server, and its recorded authorization is empty.
    QCOMPARE(other.server()->receivedAuthorizations(), QList<QByteArray> { QByteArray() });

    // Three hops, /r1 to /r2 to /r3 to the file, still return the body.
    m_server->server()->addRedirect("/r1", "/r2");
    m_server->server()->addRedirect("/r2", "/r3");
    m_server->server()->addRedirect("/r3", "/zvonok/spisok.ini");
    QCOMPARE(ZaprosHTTP(QStringLiteral("http://127.0.0.1:%1/r1").arg(port_HTTP)),
             QStringLiteral("a\r\nb\r\n"));
    // Adding /r0 makes four hops, which fails with kDownloadError, so three redirects are accepted
    // and a fourth is not.
    m_server->server()->addRedirect("/r0", "/r1");
    QCOMPARE(ZaprosHTTP(QStringLiteral("http://127.0.0.1:%1/r0").arg(port_HTTP)), kDownloadError);
}

void TestHttpFetch::serverNeverServesOutsideItsRoot()
{
    const QByteArray auth = "Basic " + QStringLiteral("школа:пароль 1").toUtf8().toBase64();
    // Raw sockets are used so the server itself sees literal and encoded dot segments that a
    // client library might normalise away.
    for (const QByteArray &target :
         { QByteArray("/../secret.ini"), QByteArray("/zvonok/../../secret.ini"),
           QByteArray("/%2E%2E/secret.ini"), QByteArray("/zvonok/..%2F..%2Fsecret.ini") }) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server->server()->httpPort());
        QVERIFY(socket.waitForConnected(2000));
        socket.write("GET " + target + " HTTP/1.1\r\nHost: x\r\nAuthorization: " + auth
                     + "\r\n\r\n");
        QByteArray response;
        // Reads until two seconds pass without data, which also ends the loop when the server
        // closes the connection.
        while (socket.waitForReadyRead(2000))
            response += socket.readAll();
        // The target is printed on failure, so the failing form of escape is named.
        QVERIFY2(response.startsWith("HTTP/1.1 404"), target.constData());
        QVERIFY(!response.contains("secret"));
    }
}

void TestHttpFetch::brokenRepliesAreErrors_data()
{
    // Each row is the whole reply a scripted server sends to any request; the client must tell a
    // cut reply from one that ends properly at close.
    QTest::addColumn<QByteArray>("reply"); // sent whole, then the connection is closed
    QTest::addColumn<QString>("result");
    QTest::newRow("cut inside the headers")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Ty") << kDownloadError;
    QTest::newRow("cut inside the status line") << QByteArray("HTTP/1.1 20") << kDownloadError;
    QTest::newRow("closed without a word") << QByteArray() << kDownloadError;
    QTest::newRow("cut after the status line")
        << QByteArray("HTTP/1.1 200 OK\r\n") << kDownloadError;
    QTest::newRow("body shorter than its length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc") << kDownloadError;
    // With Connection: close the body runs to the close, so a reply ending right after the headers
    // is a valid empty body, and "abc" up to the close is the body "abc".
    QTest::newRow("headers ended, no body")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") << QString();
    QTest::newRow("body up to the close")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nabc") << "abc";
}

void TestHttpFetch::brokenRepliesAreErrors()
{
    QFETCH(QByteArray, reply);
    // The lambda ignores the request bytes and answers every request with this row's reply.
    ScriptedServer server([reply](const QByteArray &) { return answerAtOnce(reply); });
    port_HTTP = QString::number(server.port());
    QTEST(ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini"))),
          "result");
}

void TestHttpFetch::schemeFilesAreLimitedTo64KiB()
{
    // kSchemeFileMaxBytes caps the body: 64 KiB downloads in full, one byte more gives
    // kDownloadError, and the same file without these limits downloads whole, so the cap comes
    // only from the limits argument.
    const FetchLimits scheme { 2500, kSchemeFileMaxBytes };
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port_HTTP);
    QCOMPARE(ZaprosHTTP(base + QStringLiteral("64k.ini"), scheme).size(), 64 * 1024);
    QCOMPARE(ZaprosHTTP(base + QStringLiteral("64k1.ini"), scheme), kDownloadError);
    QCOMPARE(ZaprosHTTP(base + QStringLiteral("64k1.ini")).size(), 64 * 1024 + 1);
}

void TestHttpFetch::noTimeLeftSendsNothing()
{
    // The count taken before shows that with the first limit at 0 the fetch fails without the
    // server receiving any request.
    const qsizetype before = m_server->server()->receivedAuthorizations().size();
    QCOMPARE(ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini")),
                        { 0, kSchemeFileMaxBytes }),
             kDownloadError);
    QCOMPARE(m_server->server()->receivedAuthorizations().size(), before);
}

BELLS_TEST_GUILESS_MAIN(TestHttpFetch)
#include "tst_http_fetch.moc"
