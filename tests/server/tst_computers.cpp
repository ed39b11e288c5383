// The school's computers on the server: each one's status file (its name, its lines, its bound),
// the listing of the files, and the overview read with the publishing account from the
// reference server, and from a hostile one (a listing of 100,000 names, a file of 10 MB, HTML
// in a field, a name with "../"): bounded, plain text, nothing read outside the status folder.
#include "core/server/computers_overview.h"
#include "school_server_thread.h"
#include "support/file_bytes.h"
#include "support/scripted_server.h"
#include "support/test_main.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The publishing account is given both to the reference server's configuration and to every
// overview request, so they must match.
const QString kPublisher = QStringLiteral("завуч");
const QString kPublisherPassword = QStringLiteral("публикация");

// Builds a compact JSON array of entries with name, type, mtime and size, the shape the listing
// parser reads. All entries share one type, so a whole listing can be made of folders.
QByteArray listingOf(const QStringList &names, const QString &type = QStringLiteral("file"))
{
    QJsonArray entries;
    for (const QString &name : names)
        entries.append(QJsonObject { { "name", name },
                                     { "type", type },
                                     { "mtime", "Mon, 14 Dec 2026 08:00:00 GMT" },
                                     { "size", 100 } });
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
}

// A server on one port for the handshake and HTTP: the handshake names its own port; HTTP
// answers what `files` gives for a path (empty: 404).
std::unique_ptr<ScriptedServer> hostileServer(std::function<QByteArray(const QByteArray &)> files)
{
    // The handler is created before the server has a port, so the port is shared through a pointer
    // and filled in once the server exists; until then the handshake would name port 0.
    auto port = std::make_shared<quint16>(0);
    auto server = std::make_unique<ScriptedServer>([files, port](const QByteArray &request) {
        // A handshake request is answered with this same server's port, so the client sends its
        // HTTP requests back here too.
        if (request.startsWith("higxfOzcj"))
            return answerAtOnce("conec$" + QByteArray::number(*port) + "$$$$$$$u$p$x$");
        // The path is the second space-separated token of the request line; a request with fewer
        // tokens gives an empty path.
        const QByteArray path = request.split(' ').value(1);
        const QByteArray body = files(path);
        // An empty body from files means the path is unknown, which is why the handlers below
        // return {} for anything they do not serve.
        if (body.isEmpty())
            return answerAtOnce("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        // Content-Length is the exact body size, so a large body is sent in full and the bound
        // must be applied by the reader.
        return answerAtOnce("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                            + "\r\n\r\n" + body);
    });
    *port = server->port();
    return server;
}

// Points the client at a handshake port on the local machine, with the publisher's name and
// password.
PublishAccount accountOn(quint16 handshakePort)
{
    return { QStringLiteral("127.0.0.1"), QString::number(handshakePort), kPublisher,
             kPublisherPassword };
}

} // namespace

class TestComputers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileNames_data();
    void fileNames();
    void statusLines();
    void listing_data();
    void listing();
    void staleAfterTwoHours_data();
    void staleAfterTwoHours();
    void overviewFromTheSchoolServer();
    void hostileServerIsBounded();
};

// Expected names keep only some characters and drop the rest. "Кабинет 5" leaves "5", the path
// parts of "../../etc/passwd" leave "etcpasswd", a name with nothing left becomes "computer", and
// 100 letters are cut to 64.
void TestComputers::fileNames_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "pc-12.school"
                           << "pc-12.school.txt";
    QTest::newRow("Cyrillic and spaces") << "Кабинет 5"
                                         << "5.txt";
    QTest::newRow("up and over") << "../../etc/passwd"
                                 << "etcpasswd.txt";
    QTest::newRow("nothing left") << "Учительская"
                                  << "computer.txt";
    QTest::newRow("long") << QString(100, 'a') << QString(64, 'a') + ".txt";
}

void TestComputers::fileNames()
{
    QFETCH(QString, host);
    QTEST(statusFileName(host), "file");
}

// The body is key=value lines in a fixed order. The CR/LF inside problem turns into one space, so
// a field can never start a new line, and parsing the body gives the fields back.
void TestComputers::statusLines()
{
    ComputerStatus status;
    status.computer = QStringLiteral("pc-12");
    status.version = QStringLiteral("2.4");
    status.mode = QStringLiteral("server");
    status.scheme = QStringLiteral("Основное");
    status.list = QStringLiteral("2026-12-14T07:55:00");
    status.clockOffsetS = QStringLiteral("-3");
    status.lastBell = QStringLiteral("14.12.2026 08:30:00 | Основное | урок 1 | начало | звучит");
    status.problem = QStringLiteral("Файл не прочитан:\r\nнет места");
    status.written = QStringLiteral("2026-12-14T08:35:00");
    const QByteArray body = statusFileBody(status);
    QCOMPARE(body,
             QStringLiteral("computer=pc-12\nversion=2.4\nmode=server\nscheme=Основное\n"
                            "list=2026-12-14T07:55:00\nclock_offset_s=-3\n"
                            "last_bell=14.12.2026 08:30:00 | Основное | урок 1 | начало | звучит\n"
                            "problem=Файл не прочитан: нет места\nwritten=2026-12-14T08:35:00\n")
                 .toUtf8());
    ComputerStatus back = parseStatusFile(body);
    QCOMPARE(back.scheme, status.scheme);
    QCOMPARE(back.problem, QStringLiteral("Файл не прочитан: нет места"));
    QCOMPARE(back.written, status.written);

    // A problem of any length: the file stays within 4 KiB, its letters whole.
    status.problem = QString(10000, QChar(0x0416));
    const QByteArray bounded = statusFileBody(status);
    QVERIFY(bounded.size() <= kComputerStatusMaxBytes);
    QVERIFY(parseStatusFile(bounded).problem.startsWith(QChar(0x0416)));
    QVERIFY(!QString::fromUtf8(bounded).contains(QChar::ReplacementCharacter));
    // Lines without "=" or with an empty key are skipped, and spaces around the key and value are
    // trimmed.
    QCOMPARE(parseStatusFile("junk\n=x\nscheme = А\n").scheme, QStringLiteral("А"));
}

// Names come back sorted. Only plain .txt names of the allowed characters survive, folders are
// dropped, and anything that is not a JSON array gives no names.
void TestComputers::listing_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nginx's entries")
        << listingOf({ "pc2.txt", "pc1.txt" }) << QStringList { "pc1.txt", "pc2.txt" };
    QTest::newRow("not status files")
        << listingOf({ "../x.txt", "a b.txt", ".hidden.txt", "x.ini", "кабинет.txt", "ok.txt" })
        << QStringList { "ok.txt" };
    QTest::newRow("folders") << listingOf({ "old.txt" }, "directory") << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html>nope</html>") << QStringList();
    QTest::newRow("an object") << QByteArray("{\"name\":\"a.txt\"}") << QStringList();
}

void TestComputers::listing()
{
    QFETCH(QByteArray, listing);
    QTEST(statusFileNames(listing), "names");
}

// The age is measured against 10:00. Exactly two hours is still fresh, one second more is stale,
// and an unreadable or empty time counts as stale.
void TestComputers::staleAfterTwoHours_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("stale");
    QTest::newRow("just now") << "2026-12-14T10:00:00" << false;
    QTest::newRow("two hours ago") << "2026-12-14T08:00:00" << false;
    QTest::newRow("a second more") << "2026-12-14T07:59:59" << true;
    QTest::newRow("yesterday") << "2026-12-13T10:00:00" << true;
    QTest::newRow("unreadable") << "<b>now</b>" << true;
    QTest::newRow("missing") << "" << true;
}

void TestComputers::staleAfterTwoHours()
{
    QFETCH(QString, written);
    QTEST(statusIsStale(written, QDateTime(QDate(2026, 12, 14), QTime(10, 0))), "stale");
}

// Writes three status files under zvonok/status and serves them from the reference server, which
// has separate reading and publishing accounts.
void TestComputers::overviewFromTheSchoolServer()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("zvonok/status")));
    const auto status = [&](const QString &name, const QString &written, const QString &problem) {
        ComputerStatus made;
        made.computer = name;
        made.scheme = QStringLiteral("Основное");
        made.written = written;
        made.problem = problem;
        QVERIFY(writeBytes(root.filePath("zvonok/status/" + name + ".txt"), statusFileBody(made)));
    };
    status("pc1", "2026-12-14T09:59:00", "");
    status("pc2", "2026-12-14T07:30:00", "");
    status("pc3", "2026-12-14T09:58:00", "<b>Ошибка</b>");
    SchoolServerConfig config { root.path(), QStringLiteral("zvonok"), QStringLiteral("read-1") };
    config.publishUser = kPublisher;
    config.publishPassword = kPublisherPassword;
    SchoolServerThread server(config);
    QVERIFY(server.isListening());

    const ComputersOverview overview
        = readComputersOverview(accountOn(server.server()->handshakePort()));
    QCOMPARE(overview.problem, QString());
    QCOMPARE(overview.rows.size(), 3);
    // Rows follow file name order. pc2's two-and-a-half-hour-old status is still listed, and pc3's
    // HTML problem is kept as plain text.
    QCOMPARE(overview.rows.at(1).status.written, QStringLiteral("2026-12-14T07:30:00"));
    QCOMPARE(overview.rows.at(2).status.problem, QStringLiteral("<b>Ошибка</b>"));
    QCOMPARE(overview.leftOut, 0);

    // The reading account is no publisher: no overview, and said why.
    PublishAccount reader = accountOn(server.server()->handshakePort());
    reader.user = QStringLiteral("zvonok");
    reader.password = QStringLiteral("read-1");
    QCOMPARE(readComputersOverview(reader).problem,
             QStringLiteral("Список компьютеров не получен: сервер отказал в доступе (403)"));
}

void TestComputers::hostileServerIsBounded()
{
    QStringList many;
    // Zero-padded six-digit numbers give 100,000 distinct valid names, so only the count limit can
    // cut the listing, to kMaxComputers.
    for (int i = 0; i < 100000; ++i)
        many << QStringLiteral("pc%1.txt").arg(i, 6, 10, QLatin1Char('0'));
    const QByteArray hugeListing = listingOf(many);
    QCOMPARE(statusFileNames(hugeListing).size(), kMaxComputers);

    // Served, the listing is more than any school's: refused at its bound.
    auto server = hostileServer([&](const QByteArray &path) {
        return path == "/zvonok/status/" ? hugeListing : QByteArray();
    });
    QCOMPARE(readComputersOverview(accountOn(server->port())).problem,
             QStringLiteral("Список компьютеров не получен: нет ответа сервера или список "
                            "слишком велик"));

    // A status file of 10 MB is read no further than 4 KiB; a name with "../" is never asked for.
    server = hostileServer([](const QByteArray &path) -> QByteArray {
        if (path == "/zvonok/status/")
            return listingOf({ "big.txt", "../spisok.txt", "ok.txt" });
        if (path == "/zvonok/status/big.txt")
            return QByteArray(10 * 1024 * 1024, 'x');
        if (path == "/zvonok/status/ok.txt")
            return "computer=<script>alert(1)</script>\nwritten=2026-12-14T09:00:00\n";
        return {};
    });
    const ComputersOverview overview = readComputersOverview(accountOn(server->port()));
    // The "../" name is filtered from the listing, leaving two rows. big.txt gets a row with an
    // unread reason instead of a parsed status.
    QCOMPARE(overview.rows.size(), 2);
    QCOMPARE(overview.rows.at(0).fileName, QStringLiteral("big.txt"));
    QVERIFY(!overview.rows.at(0).unread.isEmpty());
    QCOMPARE(overview.rows.at(1).status.computer, QStringLiteral("<script>alert(1)</script>"));
    // Every request the server received is checked, so even a single fetch of the "../" name would
    // fail the test.
    for (const QByteArray &request : server->requests())
        QVERIFY2(!request.contains(".."), request.constData());
}

BELLS_TEST_MAIN(TestComputers)
#include "tst_computers.moc"
