// Writing to the school server: the program's PUT through libcurl against the reference server,
// which lets the publishing account write the schedules and the reading account only its own
// status file; where each path may be written, bodies too large, a connection dropped mid-body,
// the order of the writes, and the JSON listing of the status files.
#include "core/common/globals.h"
#include "core/server/http_fetch.h"
#include "core/server/http_put.h"
#include "school_server_thread.h"
#include "server_writes.h"
#include "support/test_main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

// The account names are Cyrillic and the publisher's password holds a space, so every request here
// carries non-ASCII credentials.
const QString kReader = QStringLiteral("школа");
const QString kReaderPassword = QStringLiteral("чтение");
const QString kPublisher = QStringLiteral("завуч");
const QString kPublisherPassword = QStringLiteral("публикация 1");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class TestServerWrites : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void writePlaces_data();
    void writePlaces();
    void putAnswers_data();
    void putAnswers();
    void writesKeepTheirOrder();
    void droppedBodyWritesNothing();
    void noPublishingAccountTakesNoWrites();
    void unreachableServerIsNoWriteWithinTheDeadline();
    void statusListingIsForThePublisherOnly();

private:
    QString url(const QString &path) const;
    // The server's root for the whole suite; init rebuilds its zvonok folder before each case.
    QTemporaryDir m_root;
    // One server for the suite, as the program meets it: a server started and stopped again for
    // every case leaves Wine's process hanging at its exit now and then.
    std::unique_ptr<SchoolServerThread> m_server;
};

void TestServerWrites::initTestCase()
{
    // Both accounts are configured, so schedules and statuses can both be written; a server with
    // the reader alone is started separately in noPublishingAccountTakesNoWrites.
    SchoolServerConfig config { m_root.path(), kReader, kReaderPassword };
    config.publishUser = kPublisher;
    config.publishPassword = kPublisherPassword;
    m_server = std::make_unique<SchoolServerThread>(config);
    // A failure in initTestCase keeps Qt Test from running any test function, so no case runs
    // against a server that is not listening.
    QVERIFY(m_server->isListening());
}

void TestServerWrites::cleanupTestCase()
{
    m_server.reset();
}

// Every case starts from a folder holding only zvonok/Основное.ini, and no writes recorded.
void TestServerWrites::init()
{
    QDir zvonok(m_root.filePath(QStringLiteral("zvonok")));
    zvonok.removeRecursively();
    QDir(m_root.path()).mkpath(QStringLiteral("zvonok"));
    // secret.ini lies outside zvonok and is removed on its own; the encoded up-a-folder row
    // expects it absent.
    QFile::remove(m_root.filePath(QStringLiteral("secret.ini")));
    QFile old(m_root.filePath(QStringLiteral("zvonok/Основное.ini")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    // Clears the server's record so that writtenFiles lists only the writes of the current case.
    m_server->server()->forgetWrites();
}

QString TestServerWrites::url(const QString &path) const
{
    // The port is the one the server actually listens on; the path is appended as given, so
    // callers encode it where needed.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->server()->httpPort()).arg(path);
}

void TestServerWrites::writePlaces_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("account");
    QTest::addColumn<QString>("file");
    // Accounts go into int columns, and writePlaces casts the result the same way before
    // comparing.
    const int none = int(Account::None);
    const int reader = int(Account::Reader);
    const int publisher = int(Account::Publisher);
    // Each accepted row gives the account allowed to write and the file relative to the root: .ini
    // files directly in zvonok for the publisher, .txt files in zvonok/status for the reader.
    QTest::newRow("a scheme") << "/zvonok/Основное.ini" << publisher << "zvonok/Основное.ini";
    QTest::newRow("the list") << "/zvonok/spisok.ini" << publisher << "zvonok/spisok.ini";
    QTest::newRow("the calendar") << "/zvonok/calendar.ini" << publisher << "zvonok/calendar.ini";
    QTest::newRow("a status") << "/zvonok/status/pc-12.school.txt" << reader
                              << "zvonok/status/pc-12.school.txt";
    // Every refused row gives Account::None and an empty file: parent steps, nested folders,
    // backslashes, names that are only a dot-started stem, other extensions or other folders.
    QTest::newRow("up a folder") << "/zvonok/../secret.ini" << none << "";
    QTest::newRow("a subfolder") << "/zvonok/a/b.ini" << none << "";
    QTest::newRow("a backslash") << "/zvonok/a\\b.ini" << none << "";
    QTest::newRow("no name") << "/zvonok/.ini" << none << "";
    QTest::newRow("hidden") << "/zvonok/.x.ini" << none << "";
    QTest::newRow("not .ini") << "/zvonok/x.txt" << none << "";
    QTest::newRow("other folder") << "/raspisanie/x.ini" << none << "";
    QTest::newRow("status up a folder") << "/zvonok/status/../spisok.ini" << none << "";
    QTest::newRow("status not .txt") << "/zvonok/status/pc.ini" << none << "";
    // Status names with Cyrillic letters or spaces are refused, while a name with dots and a
    // hyphen such as "pc-12.school.txt" is accepted.
    QTest::newRow("status Cyrillic name") << "/zvonok/status/кабинет.txt" << none << "";
    QTest::newRow("status space") << "/zvonok/status/a b.txt" << none << "";
    QTest::newRow("the status folder") << "/zvonok/status/" << none << "";
}

void TestServerWrites::writePlaces()
{
    QFETCH(QString, path);
    const WritePlace place = writePlaceFor(path);
    QTEST(int(place.account), "account");
    QTEST(place.file, "file");
}

void TestServerWrites::putAnswers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("file"); // what the file holds afterwards
    QTest::addColumn<QByteArray>("content");
    // One scheme line with a CR LF ending; a successful write must leave exactly these bytes on
    // disk.
    const QByteArray scheme = "8:00:8:45:45:10: : : : : :\r\n";
    // 201 answers a new file and 204 a replaced one; init leaves only Основное.ini, so only that
    // name answers 204.
    QTest::newRow("a new scheme") << "/zvonok/Сокращенное.ini" << kPublisher << kPublisherPassword
                                  << scheme << 201 << "zvonok/Сокращенное.ini" << scheme;
    QTest::newRow("a scheme replaced") << "/zvonok/Основное.ini" << kPublisher << kPublisherPassword
                                       << scheme << 204 << "zvonok/Основное.ini" << scheme;
    QTest::newRow("an empty calendar")
        << "/zvonok/calendar.ini" << kPublisher << kPublisherPassword << QByteArray() << 201
        << "zvonok/calendar.ini" << QByteArray();
    // A refused write leaves init's "old\r\n" whole, whether the account lacks the right (403) or
    // the password is wrong (401).
    QTest::newRow("the reader may not publish")
        << "/zvonok/Основное.ini" << kReader << kReaderPassword << scheme << 403
        << "zvonok/Основное.ini" << QByteArray("old\r\n");
    QTest::newRow("a wrong password") << "/zvonok/Основное.ini" << kPublisher << "wrong" << scheme
                                      << 401 << "zvonok/Основное.ini" << QByteArray("old\r\n");
    QTest::newRow("a status") << "/zvonok/status/pc1.txt" << kReader << kReaderPassword
                              << QByteArray("computer=pc1\n") << 201 << "zvonok/status/pc1.txt"
                              << QByteArray("computer=pc1\n");
    // The publisher may not write statuses, just as the reader may not publish, and no status file
    // appears.
    QTest::newRow("the publisher writes no status")
        << "/zvonok/status/pc1.txt" << kPublisher << kPublisherPassword
        << QByteArray("computer=pc1\n") << 403 << "zvonok/status/pc1.txt" << QByteArray("<none>");
    // A status of 4097 bytes, one over 4 KiB, and a scheme of 1 MiB plus one byte are both refused
    // with 413 and nothing is written.
    QTest::newRow("a status over 4 KiB")
        << "/zvonok/status/pc1.txt" << kReader << kReaderPassword << QByteArray(4097, 'x') << 413
        << "zvonok/status/pc1.txt" << QByteArray("<none>");
    QTest::newRow("a scheme over 1 MiB")
        << "/zvonok/big.ini" << kPublisher << kPublisherPassword << QByteArray(1024 * 1024 + 1, 'x')
        << 413 << "zvonok/big.ini" << QByteArray("<none>");
    // An encoded slash must not carry the path out of zvonok: the answer is 403 and secret.ini at
    // the root stays absent.
    QTest::newRow("up a folder, encoded")
        << "/zvonok/..%2Fsecret.ini" << kPublisher << kPublisherPassword << scheme << 403
        << "secret.ini" << QByteArray("<none>");
}

void TestServerWrites::putAnswers()
{
    QFETCH(QString, path);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, body);
    // Rows holding '%' are already encoded and go through as they are; the others are
    // percent-encoded with '/' kept, so Cyrillic names travel as UTF-8 escapes while
    // "/zvonok/x.ini" stays unchanged.
    const QString address = path.contains(QLatin1Char('%'))
        ? url(path)
        : url(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
    // result.status holds the HTTP status, or 0 when no answer came, as the unreachable case
    // shows.
    const PutResult result = httpPut(address, body, user, password);
    QTEST(int(result.status), "status");
    QFETCH(QString, file);
    QTEST(readAll(m_root.filePath(file)), "content");
    // Nothing is left beside the files: no temporary file of a write.
    const QStringList left = QDir(m_root.filePath(QStringLiteral("zvonok")))
                                 .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // QDir::Hidden makes a dot-named leftover show up too, while QDir::Files leaves out the status
    // subfolder, so every name listed must end in .ini.
    for (const QString &name : left)
        QVERIFY2(name.endsWith(QLatin1String(".ini")), qPrintable(name));
}

// Publishing writes the schemes first and the list last; the server's own record shows the
// order it wrote in.
void TestServerWrites::writesKeepTheirOrder()
{
    // Each write must report written() before the next is sent, so the server gets them one after
    // another.
    for (const char *name : { "zvonok/A.ini", "zvonok/calendar.ini", "zvonok/spisok.ini" })
        QVERIFY(httpPut(url(QLatin1Char('/') + QLatin1String(name)), "x", kPublisher,
                        kPublisherPassword)
                    .written());
    // The record holds root-relative paths in the order the server wrote them, counted only since
    // forgetWrites in init.
    QCOMPARE(m_server->server()->writtenFiles(),
             QStringList({ "zvonok/A.ini", "zvonok/calendar.ini", "zvonok/spisok.ini" }));
}

// A connection that ends before the body it announced leaves the old file whole.
void TestServerWrites::droppedBodyWritesNothing()
{
    // A raw socket is needed because the request must announce 1000 bytes and then send only the
    // eleven of "half a body".
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server->server()->httpPort());
    QVERIFY(socket.waitForConnected(2000));
    // Basic authorization is the base64 of "user:password" in UTF-8, built by hand here.
    const QByteArray authorization
        = (kPublisher + QLatin1Char(':') + kPublisherPassword).toUtf8().toBase64();
    socket.write("PUT /zvonok/%D0%9E%D1%81%D0%BD%D0%BE%D0%B2%D0%BD%D0%BE%D0%B5.ini HTTP/1.1\r\n"
                 "Host: 127.0.0.1\r\nAuthorization: Basic "
                 + authorization + "\r\nContent-Length: 1000\r\n\r\nhalf a body");
    QVERIFY(socket.waitForBytesWritten(2000));
    // abort closes the connection at once, so the server sees it end in the middle of the body.
    socket.abort();
    // Gives the server 200 ms to notice the drop before the file and the record are checked.
    QTest::qWait(200);
    QCOMPARE(readAll(m_root.filePath(QStringLiteral("zvonok/Основное.ini"))),
             QByteArray("old\r\n"));
    // No write is recorded either, so the cut body was not taken for a whole one.
    QVERIFY(m_server->server()->writtenFiles().isEmpty());
}

void TestServerWrites::noPublishingAccountTakesNoWrites()
{
    // A second server on the same root, holding only the reader; it stops when this function
    // returns and leaves the suite's server untouched.
    const SchoolServerThread reading(
        SchoolServerConfig { m_root.path(), kReader, kReaderPassword });
    QVERIFY(reading.isListening());
    // 405 rather than 403: without a publishing account PUT is refused as a method, even on a
    // status path the reader could otherwise write.
    QCOMPARE(httpPut(QStringLiteral("http://127.0.0.1:%1/zvonok/status/pc1.txt")
                         .arg(reading.server()->httpPort()),
                     "x", kReader, kReaderPassword)
                 .status,
             405L);
    QVERIFY(reading.server()->writtenFiles().isEmpty());
}

void TestServerWrites::unreachableServerIsNoWriteWithinTheDeadline()
{
    // The system completes the connection from the listen backlog, but no request is ever read or
    // answered, so httpPut has to give up on its own deadline.
    QTcpServer silent; // accepted by the system, never read nor answered
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QElapsedTimer clock;
    clock.start();
    const PutResult result
        = httpPut(QStringLiteral("http://127.0.0.1:%1/zvonok/A.ini").arg(silent.serverPort()), "x",
                  kPublisher, kPublisherPassword);
    // Status 0 means no HTTP answer came, and written() is then false.
    QCOMPARE(result.status, 0L);
    QVERIFY(!result.written());
    // The whole call must end within 3 seconds.
    QVERIFY(clock.elapsed() < 3000);
}

void TestServerWrites::statusListingIsForThePublisherOnly()
{
    // Written in reverse name order, so pc1.txt coming first below shows that the listing is
    // sorted by name; each body is the one byte "x", hence size 1.
    for (const char *name : { "pc2.txt", "pc1.txt" })
        QVERIFY(httpPut(url(QStringLiteral("/zvonok/status/") + QLatin1String(name)), "x", kReader,
                        kReaderPassword)
                    .written());
    // ZaprosHTTP takes the account from these globals, as the 403 for the reader's credentials
    // below shows; the globals stay set after this test.
    ip_serv = QStringLiteral("127.0.0.1");
    port_HTTP = QString::number(m_server->server()->httpPort());
    login_HTTP = kPublisher;
    pas_HTTP = kPublisherPassword;
    long status = 0;
    const QString listing
        = ZaprosHTTP(url(QStringLiteral("/zvonok/status/")), FetchLimits {}, &status);
    QCOMPARE(status, 200L);
    // The listing is a JSON array of objects carrying name, type, size and mtime.
    const QJsonArray entries = QJsonDocument::fromJson(listing.toUtf8()).array();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("pc1.txt"));
    QCOMPARE(entries[1].toObject().value(QStringLiteral("type")).toString(),
             QStringLiteral("file"));
    QCOMPARE(entries[1].toObject().value(QStringLiteral("size")).toInt(), 1);
    // mtime is an HTTP date, ending in " GMT".
    QVERIFY(entries[1].toObject().value(QStringLiteral("mtime")).toString().endsWith(" GMT"));

    // The reader writes statuses but may not list them: the same request with its account answers
    // 403.
    login_HTTP = kReader;
    pas_HTTP = kReaderPassword;
    ZaprosHTTP(url(QStringLiteral("/zvonok/status/")), FetchLimits {}, &status);
    QCOMPARE(status, 403L);
}

BELLS_TEST_MAIN(TestServerWrites)
#include "tst_server_writes.moc"
