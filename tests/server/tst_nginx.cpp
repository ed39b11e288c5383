// The school's files served by nginx with the shipped site configuration, and the handshake by
// school-server --handshake-only: the program downloads the list, the schemes, a timetable, the
// room list and a menu through them; nginx asks for the password and serves nothing else.
#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/server/computers_overview.h"
#include "core/server/http_fetch.h"
#include "core/server/http_put.h"
#include "core/server/list_watch.h"
#include "core/server/publisher.h"
#include "nginx_site.h"
#include "school_server_thread.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/settings/settings_window.h"
#include "ui/timetable/timetable_window.h"

#include <QDateEdit>
#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

// Two accounts: the reader the program downloads with, and the publisher that writes schemes and
// reads the status listing.
const QString kUser = QStringLiteral("zvonok");
const QString kPassword = QStringLiteral("s3cret");
const QString kPublisher = QStringLiteral("zavuch");
const QString kPublisherPassword = QStringLiteral("publish 1");
// Published as raspisanie/07.12.2026.ini2; the download test expects kol_klas to be 2 and
// "Гимназия" in the window title after LoadRasp.
const QString kTimetable
    = QStringLiteral("rasp||Гимназия||1||2||5А$5Б$||Математика$12$Иванова А.А.$"
                     "Русский язык$14$Петров П.П.$|");
const QString kMenu = QStringLiteral("<html><body><h1>Меню на 7 декабря</h1></body></html>\n");

// The head of a raw GET, to see what nginx itself answers.
QByteArray headOf(quint16 port, const QByteArray &path, const QByteArray &credentials)
{
    // Speaks HTTP/1.0 without a Host header and returns only the status line and headers; it
    // returns an empty array when the connection fails, and the whole reply when no blank line
    // arrives, since left() with a negative count keeps everything.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return {};
    QByteArray request = "GET " + path + " HTTP/1.0\r\n";
    // Empty credentials send no Authorization header at all, which the "no password" row relies
    // on.
    if (!credentials.isEmpty())
        request += "Authorization: Basic " + credentials.toBase64() + "\r\n";
    socket.write(request + "\r\n");
    QByteArray reply;
    while (socket.waitForReadyRead(3000))
        reply += socket.readAll();
    return reply.left(reply.indexOf("\r\n\r\n"));
}

} // namespace

// Qt runs these slots in declaration order; publishAndOverviewThroughTheSite rewrites shared files
// under the site root, so it comes after the tests that expect the content from initTestCase.
class TestNginx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void programDownloadsEverythingThroughNginx();
    void nginxAsksForThePasswordAndServesOnlyTheThreeFolders_data();
    void nginxAsksForThePasswordAndServesOnlyTheThreeFolders();
    void eachAccountWritesOnlyItsOwnFiles_data();
    void eachAccountWritesOnlyItsOwnFiles();
    void statusListingIsJsonForThePublisher();
    void publishAndOverviewThroughTheSite();

private:
    // The nginx binary and site configuration come from build-time macros; the four strings are
    // the reader's and publisher's accounts the site checks.
    NginxSite m_site { QStringLiteral(BELLS_NGINX), QStringLiteral(BELLS_NGINX_SITE),
                       { kUser, kPassword, kPublisher, kPublisherPassword } };
    quint16 m_port = 0;
    // A handshake-only school server, reset in cleanupTestCase, that points the program at nginx's
    // port.
    std::unique_ptr<SchoolServerThread> m_handshake;
    // Recreated for every test, so downloads of one test never see files left by another.
    std::unique_ptr<TempDataFolder> m_data;
};

void TestNginx::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QString error;
    // The site's own error text is shown if nginx fails to start.
    QVERIFY2(m_site.start(error), qPrintable(error));
    m_port = m_site.port();
    const QDir www(m_site.www());
    // Writes straight into the site's document root; QVERIFY inside the lambda returns only from
    // the lambda, not from initTestCase.
    const auto publish = [&](const QString &path, const QByteArray &bytes) {
        QVERIFY(www.mkpath(QFileInfo(www.filePath(path)).path()));
        QVERIFY(writeBytes(www.filePath(path), bytes));
    };
    // The download test expects the program to list a single scheme, "Основное", from this list.
    publish("zvonok/spisok.ini", "Конец\nКонец 2\n---\nНачало\nНачало 2\n---\nОсновное\n");
    // The saved copy must begin with "8:30:9:15:" and zvon[1][1] must read "8:30" after the
    // download.
    publish("zvonok/Основное.ini", "8:30:9:15:45:10:" + QByteArray(" :").repeated(36) + "\n");
    publish("zvonok/calendar.ini", "28.12.2026-11.01.2027 Каникулы\n");
    publish("raspisanie/07.12.2026.ini2", kTimetable.toUtf8());
    publish("raspisanie/kab.ini", "12/14/21/Спортзал/");
    publish("menu/07.12.2026.ini", kMenu.toUtf8());
    // Lies outside zvonok, raspisanie and menu, for the rows that expect 404.
    publish("secret.txt", "not for the program");

    SchoolServerConfig handshake;
    // Only the handshake is served; httpPort tells the program where nginx listens, which the
    // download test checks against port_HTTP.
    handshake.handshakeOnly = true;
    handshake.httpPort = m_port;
    handshake.user = kUser;
    handshake.password = kPassword;
    m_handshake = std::make_unique<SchoolServerThread>(handshake);
    QVERIFY(m_handshake->isListening());
}

void TestNginx::cleanupTestCase()
{
    m_handshake.reset();
}

void TestNginx::init()
{
    m_data = std::make_unique<TempDataFolder>();
    // The download writes its copies into this server subfolder, where the test reads Основное.ini
    // and calendar.ini back.
    QDir().mkpath(m_data->path(QStringLiteral("server")));
    createWindows();
}

void TestNginx::cleanup()
{
    // The windows are destroyed before the data folder they may use is removed.
    destroyWindows();
    m_data.reset();
}

void TestNginx::programDownloadsEverythingThroughNginx()
{
    ip_serv = QStringLiteral("127.0.0.1");
    // The program is pointed at the handshake port, not at nginx; it has to learn nginx's port
    // from the handshake.
    port_serv = QString::number(m_handshake->server()->handshakePort());
    Switch = 0;
    Form3->ServLockal();
    // Polled for up to five seconds, because the list fills only after the handshake and downloads
    // finish.
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 1, 5000);
    QCOMPARE(Form3->sListView2->item(0)->text(), QStringLiteral("Основное"));
    QCOMPARE(port_HTTP, QString::number(m_port));
    QVERIFY(bytesOf(m_data->path(QStringLiteral("server/Основное.ini"))).startsWith("8:30:9:15:"));
    QCOMPARE(zvon[1][1], QStringLiteral("8:30"));
    QCOMPARE(m_data->readLines(QStringLiteral("server/calendar.ini")).value(0),
             QStringLiteral("28.12.2026-11.01.2027 Каникулы"));

    // The date matches raspisanie/07.12.2026.ini2, so LoadRasp fetches the timetable published
    // above.
    Form2->DateEdit1->setDate(QDate(2026, 12, 7));
    Form2->LoadRasp();
    QCOMPARE(kol_klas, 2);
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Расписание уроков Гимназия"));
    // The room list and the menu are read with the reader's account that the handshake left in the
    // globals.
    QCOMPARE(ZaprosHTTP(serverFileUrl(QStringLiteral("raspisanie"), QStringLiteral("kab.ini"))),
             QStringLiteral("12/14/21/Спортзал/"));
    QCOMPARE(ZaprosHTTP(serverFileUrl(QStringLiteral("menu"), QStringLiteral("07.12.2026.ini"))),
             kMenu);
}

void TestNginx::nginxAsksForThePasswordAndServesOnlyTheThreeFolders_data()
{
    // Each row is a raw path, the "user:password" bytes (empty for none) and the status the head
    // must start with.
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("credentials");
    QTest::addColumn<QByteArray>("status");
    const QByteArray good = (kUser + ":" + kPassword).toUtf8();
    // The percent-encoded form of a Cyrillic scheme name must reach the file and return 200.
    QTest::newRow("a scheme") << QByteArray(
        "/zvonok/%D0%9E%D1%81%D0%BD%D0%BE%D0%B2%D0%BD%D0%BE%D0%B5.ini")
                              << good << QByteArray("200");
    QTest::newRow("no password") << QByteArray("/zvonok/spisok.ini") << QByteArray()
                                 << QByteArray("401");
    QTest::newRow("wrong password")
        << QByteArray("/menu/07.12.2026.ini") << QByteArray("zvonok:guess") << QByteArray("401");
    QTest::newRow("outside the folders") << QByteArray("/secret.txt") << good << QByteArray("404");
    QTest::newRow("up out of a folder")
        << QByteArray("/zvonok/../secret.txt") << good << QByteArray("404");
    // A folder's listing is refused with 404, and so is the password file in the site root.
    QTest::newRow("a folder's listing") << QByteArray("/zvonok/") << good << QByteArray("404");
    QTest::newRow("the password file")
        << QByteArray("/bells.htpasswd") << good << QByteArray("404");
}

void TestNginx::nginxAsksForThePasswordAndServesOnlyTheThreeFolders()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, credentials);
    QFETCH(QByteArray, status);
    const QByteArray head = headOf(m_port, path, credentials);
    QVERIFY2(head.startsWith("HTTP/1.1 " + status), head.constData());
    // Only successful rows check the content type, which must name UTF-8 text.
    if (status == "200")
        QVERIFY2(head.contains("Content-Type: text/plain; charset=utf-8"), head.constData());
}

void TestNginx::eachAccountWritesOnlyItsOwnFiles_data()
{
    // Each row is a target path, an account, a body size, the acceptable statuses and whether the
    // file must end up holding the body; where two statuses are listed, either one passes.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<long>>("status"); // nginx's answer: any of these
    QTest::addColumn<bool>("written");
    // A successful PUT answers 201 when it creates the file and 204 when it replaces one.
    const QList<long> created { 201, 204 };
    QTest::newRow("the publisher, a scheme")
        << "/zvonok/Сокращенное.ini" << kPublisher << kPublisherPassword << 100 << created << true;
    QTest::newRow("the publisher, the list")
        << "/zvonok/spisok2.ini" << kPublisher << kPublisherPassword << 100 << created << true;
    QTest::newRow("the reader may not publish")
        << "/zvonok/Основное.ini" << kUser << kPassword << 100 << QList<long> { 401 } << false;
    QTest::newRow("no such account")
        << "/zvonok/Основное.ini" << kUser << "guess" << 100 << QList<long> { 401 } << false;
    // Schemes above 1 MiB and status files above 4 KiB are refused with 413 and not written.
    QTest::newRow("a scheme over 1 MiB") << "/zvonok/big.ini" << kPublisher << kPublisherPassword
                                         << 1024 * 1024 + 1 << QList<long> { 413 } << false;
    // The reader may write only under status, and the publisher may not write there.
    QTest::newRow("the reader, its status")
        << "/zvonok/status/pc-1.txt" << kUser << kPassword << 100 << created << true;
    QTest::newRow("the publisher writes no status")
        << "/zvonok/status/pc-2.txt" << kPublisher << kPublisherPassword << 100
        << QList<long> { 401 } << false;
    QTest::newRow("a status over 4 KiB")
        << "/zvonok/status/pc-3.txt" << kUser << kPassword << 4097 << QList<long> { 413 } << false;
    QTest::newRow("a status of another name") << "/zvonok/status/кабинет.txt" << kUser << kPassword
                                              << 100 << QList<long> { 404, 405 } << false;
    QTest::newRow("the timetable")
        << "/raspisanie/08.12.2026.ini2" << kPublisher << kPublisherPassword << 100
        << QList<long> { 401, 403 } << false;
    QTest::newRow("up out of a folder")
        << "/zvonok/../secret.ini" << kPublisher << kPublisherPassword << 100
        << QList<long> { 404, 405 } << false;
}

void TestNginx::eachAccountWritesOnlyItsOwnFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, size);
    QFETCH(QList<long>, status);
    QFETCH(bool, written);
    const QByteArray body(size, 'x');
    // Percent-encoding keeps "/" and "." literal, so the "up out of a folder" row reaches nginx
    // with its ".." segment intact.
    const PutResult result
        = httpPut(QStringLiteral("http://127.0.0.1:%1%2")
                      .arg(m_port)
                      .arg(QString::fromLatin1(QUrl::toPercentEncoding(path, "/."))),
                  body, user, password);
    QVERIFY2(status.contains(result.status), QByteArray::number(int(result.status)).constData());
    // The path minus its leading slash maps into the site root; a refused write leaves the file
    // different from the body.
    const QString file = QDir(m_site.www()).filePath(path.mid(1));
    QCOMPARE(bytesOf(file) == body, written);
}

void TestNginx::statusListingIsJsonForThePublisher()
{
    // The reader writes its status file; the heads that follow show that only the publisher can
    // list the folder, as JSON, or read the file back.
    QVERIFY(httpPut(QStringLiteral("http://127.0.0.1:%1/zvonok/status/pc-9.txt").arg(m_port),
                    "computer=pc-9\n", kUser, kPassword)
                .written());
    const QByteArray listing
        = headOf(m_port, "/zvonok/status/", (kPublisher + ":" + kPublisherPassword).toUtf8());
    QVERIFY2(listing.startsWith("HTTP/1.1 200") && listing.contains("application/json"),
             listing.constData());
    QVERIFY(headOf(m_port, "/zvonok/status/", (kUser + ":" + kPassword).toUtf8())
                .startsWith("HTTP/1.1 401"));
    QVERIFY(headOf(m_port, "/zvonok/status/pc-9.txt", (kUser + ":" + kPassword).toUtf8())
                .startsWith("HTTP/1.1 401"));
    QVERIFY(
        headOf(m_port, "/zvonok/status/pc-9.txt", (kPublisher + ":" + kPublisherPassword).toUtf8())
            .startsWith("HTTP/1.1 200"));
}

// The publishing window's work against the site: the check, the publish read back, the list
// asked for again at the cost of a 304, and the overview of the computers.
void TestNginx::publishAndOverviewThroughTheSite()
{
    QTemporaryDir seat;
    // Two local schemes, "Основное", which already exists on the site, and "Короткое", which does
    // not yet.
    const QStringList list { "Конец", "", "---", "Начало", "", "---", "Основное", "Короткое" };
    const QStringList main { "8:00:8:45:10: : : : : : :" };
    const QStringList shortDay { "8:00:8:30:5: : : : : : :" };
    TextFile::writeLines(seat.filePath("spisok.ini"), list);
    TextFile::writeLines(seat.filePath("Основное.ini"), main);
    TextFile::writeLines(seat.filePath("Короткое.ini"), shortDay);
    PublishAccount account { "127.0.0.1", QString::number(m_handshake->server()->handshakePort()),
                             kPublisher, kPublisherPassword };
    // checkPublish compares the local files with the site and reports "Короткое" as new.
    const CheckOutcome check = checkPublish(account, readLocalSchedules(seat.path()));
    QCOMPARE(check.problem, QString());
    QVERIFY2(check.lines.contains(QStringLiteral("Схема «Короткое»: новая")),
             qPrintable(check.lines.join('\n')));

    PublishAccount wrong = account;
    wrong.password = QStringLiteral("guess");
    // The first PUT is rejected with 401 and the message says nothing was sent, so one bad account
    // publishes no file.
    QCOMPARE(publishSchedules(wrong, readLocalSchedules(seat.path())).message,
             QStringLiteral("Файл «Основное.ini» не опубликован: сервер не принял пользователя "
                            "или пароль (401). Ничего не отправлено."));

    const QString listUrl = QStringLiteral("http://127.0.0.1:%1/zvonok/spisok.ini").arg(m_port);
    // The list is fetched before the publish so its validators describe the old content.
    const RawReply before = fetchRaw(listUrl, kUser, kPassword);
    const PublishOutcome outcome = publishSchedules(account, readLocalSchedules(seat.path()));
    QVERIFY2(outcome.published, qPrintable(outcome.message));
    const QDir www(QDir(m_site.www()).filePath("zvonok"));
    // The site must hold exactly the bytes uploadBody makes from each local file.
    QCOMPARE(bytesOf(www.filePath("spisok.ini")), uploadBody(list));
    QCOMPARE(bytesOf(www.filePath("Короткое.ini")), uploadBody(shortDay));
    QCOMPARE(bytesOf(www.filePath("calendar.ini")), QByteArray()); // no calendar here
    // A second check after publishing reports both schemes unchanged.
    QCOMPARE(checkPublish(account, readLocalSchedules(seat.path())).lines,
             QStringList({ "Схема «Основное»: без изменений", "Схема «Короткое»: без изменений" }));

    // The minute's question: the old validators see the publish, the new ones cost a 304.
    ListWatch watch;
    // Validators from before the publish no longer match, so the list counts as changed; once the
    // new reply is remembered, the same request answers 304 and counts as unchanged.
    watch.remember(before);
    QVERIFY(!watch.conditions().isEmpty());
    const RawReply changed = fetchRaw(listUrl, kUser, kPassword, {}, watch.conditions());
    QVERIFY(watch.changed(changed));
    watch.remember(changed);
    const RawReply same = fetchRaw(listUrl, kUser, kPassword, {}, watch.conditions());
    QCOMPARE(same.status, 304L);
    QVERIFY(!watch.changed(same));

    // A status file written with the reader's account must appear in the overview read with the
    // publisher's account.
    QVERIFY(httpPut(QStringLiteral("http://127.0.0.1:%1/zvonok/status/pc-7.txt").arg(m_port),
                    "computer=pc-7\nwritten=2026-12-14T08:00:00\n", kUser, kPassword)
                .written());
    const ComputersOverview overview = readComputersOverview(account);
    QCOMPARE(overview.problem, QString());
    QStringList computers;
    for (const ComputerRow &row : overview.rows)
        computers << row.status.computer;
    QVERIFY2(computers.contains(QStringLiteral("pc-7")), qPrintable(computers.join(',')));
}

BELLS_TEST_MAIN(TestNginx)
#include "tst_nginx.moc"
