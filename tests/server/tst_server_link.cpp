// The server link on its own, against a real loopback school server: what it tells by its
// signals when a refresh succeeds, when no list comes and when nothing answers. No window.
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/server/server_link.h"
#include "school_server_thread.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/test_main.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QString kUser = QStringLiteral("zvonok");
const QString kPassword = QStringLiteral("s3cret");
// Six header lines and one scheme name, each ending in \n. The downloaded content must match this
// exactly, with no line endings changed.
const QString kList = QStringLiteral("Конец\nКонец 2\n---\nНачало\nНачало 2\n---\nСервер А\n");

// A port on 127.0.0.1 that nothing listens on.
quint16 unusedPort()
{
    // The system picks a free port for the probe, which closes when the function returns, so
    // connections to that port are refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class TestServerLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void refreshTellsWhatItBrought();
    void noListIsToldAndTheLinkIsDown_data();
    void noListIsToldAndTheLinkIsDown();
    void theLinkBackIsToldOnce();
    void theTimerTellsBeforeItRefreshes();

private:
    void refreshAndWait(ServerLink &link);

    std::unique_ptr<TempDataFolder> m_data;
    QTemporaryDir m_serverRoot;
    std::unique_ptr<SchoolServerThread> m_server;
};

void TestServerLink::init()
{
    // The server's list and calendar are written before the server starts, so the first refresh
    // finds them.
    writeUtf8(m_serverRoot.filePath("zvonok/spisok.ini"), kList);
    writeUtf8(m_serverRoot.filePath("zvonok/calendar.ini"), "01.01.2027 Праздник\n");
    m_server = std::make_unique<SchoolServerThread>(
        SchoolServerConfig { m_serverRoot.path(), kUser, kPassword });
    QVERIFY(m_server->isListening());
    m_data = std::make_unique<TempDataFolder>();
    // The link reads its address and port from the globals ip_serv and port_serv, set here after
    // resetGlobals clears them.
    resetGlobals();
    Switch = 0;
    ip_serv = QStringLiteral("127.0.0.1");
    port_serv = QString::number(m_server->server()->handshakePort());
}

void TestServerLink::cleanup()
{
    // The server stops first, then the data folder is removed, and the clock goes back to the
    // system one.
    m_server.reset();
    m_data.reset();
    Clock::useSystem();
}

void TestServerLink::refreshAndWait(ServerLink &link)
{
    // ServerConekt starts a refresh, and the tests treat Timer1 going inactive as its end, waiting
    // up to five seconds.
    link.ServerConekt();
    QTRY_VERIFY_WITH_TIMEOUT(!link.Timer1->isActive(), 5000);
}

void TestServerLink::refreshTellsWhatItBrought()
{
    ServerLink link(nullptr);
    QStringList told;
    // Signals are recorded in the order they arrive. The calendar text is trimmed because its file
    // ends with a newline.
    connect(&link, &ServerLink::calendarDownloaded, this, [&](const QString &content) {
        told << QStringLiteral("calendar ") + content.trimmed();
    });
    connect(&link, &ServerLink::listDownloaded, this,
            [&](const QString &content) { told << QStringLiteral("list ") + content; });
    connect(&link, &ServerLink::clockOffsetMeasured, this,
            [&] { told << QStringLiteral("clock"); });
    QSignalSpy noList(&link, &ServerLink::noServerList);
    refreshAndWait(link);
    // The calendar comes before the list, and the clock offset comes last.
    QCOMPARE(told.value(0), QStringLiteral("calendar 01.01.2027 Праздник"));
    QCOMPARE(told.value(1), QStringLiteral("list ") + kList);
    QCOMPARE(told.value(2), QStringLiteral("clock")); // the school server sends its Date
    QCOMPARE(link.state(), LinkState::Up);
    QCOMPARE(noList.size(), 0);
    QVERIFY(link.schedulesFrom().isValid());
    // After a refresh, port_HTTP holds the server's HTTP port, which differs from the handshake
    // port set in init.
    QCOMPARE(port_HTTP, QString::number(m_server->server()->httpPort()));
}

void TestServerLink::noListIsToldAndTheLinkIsDown_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("retries"); // soon again; without an address only the settings do
    // "school" is not an IP address, so the link reports missing server data and does not retry.
    QTest::newRow("no address") << "no address"
                                << "Не указаны данные сервера\r\nПроверьте настройки"
                                << int(LinkState::NoServerData) << false;
    // A refused connection reads as waiting for the server and schedules a retry.
    QTest::newRow("nothing answers") << "closed port"
                                     << "Ожидание подключения ...\r\nПроверьте настройки"
                                     << int(LinkState::NoConnection) << true;
    // The server answers but has no spisok.ini, so the link reports NoList and retries.
    QTest::newRow("no list on the server")
        << "no list"
        << "Список звонков отсутствует на сервере" << int(LinkState::NoList) << true;
}

void TestServerLink::noListIsToldAndTheLinkIsDown()
{
    QFETCH(QString, how);
    if (how == QLatin1String("no address"))
        ip_serv = QStringLiteral("school");
    else if (how == QLatin1String("closed port"))
        port_serv = QString::number(unusedPort());
    else
        QVERIFY(QFile::remove(m_serverRoot.filePath("zvonok/spisok.ini")));
    ServerLink link(nullptr);
    QSignalSpy noList(&link, &ServerLink::noServerList);
    QSignalSpy listDownloaded(&link, &ServerLink::listDownloaded);
    QList<int> wentDown;
    connect(&link, &ServerLink::wentDown, this, [&](LinkState state) { wentDown << int(state); });
    refreshAndWait(link);
    // Each way down gives exactly one noServerList with its text and no listDownloaded.
    QCOMPARE(noList.size(), 1);
    QTEST(noList.first().first().toString(), "text");
    QCOMPARE(listDownloaded.size(), 0);
    QTEST(int(link.state()), "state");
    // wentDown fires once, with the state the link is left in.
    QCOMPARE(wentDown, QList<int> { int(link.state()) });
    QTEST(link.Timer2->isActive(), "retries");
    // Stopping Timer2 keeps a retry from firing after the test ends.
    link.Timer2->stop();
}

// Two refreshes against a closed port, then two against the real one: wentDown and cameBack each
// fire once, on a change of state only.
void TestServerLink::theLinkBackIsToldOnce()
{
    ServerLink link(nullptr);
    QSignalSpy wentDown(&link, &ServerLink::wentDown);
    QSignalSpy cameBack(&link, &ServerLink::cameBack);
    const QString port = port_serv;
    port_serv = QString::number(unusedPort());
    refreshAndWait(link);
    refreshAndWait(link); // still down: said once
    port_serv = port;
    refreshAndWait(link);
    refreshAndWait(link); // still up
    QCOMPARE(wentDown.size(), 1);
    QCOMPARE(cameBack.size(), 1);
}

// What is in force when the timer fires is noted before the refresh may change it; while a bell
// is near (stop_obnov_spis) the timer does nothing.
void TestServerLink::theTimerTellsBeforeItRefreshes()
{
    ServerLink link(nullptr);
    QStringList order;
    connect(&link, &ServerLink::refreshDue, this, [&] { order << QStringLiteral("due"); });
    connect(&link, &ServerLink::listDownloaded, this, [&] { order << QStringLiteral("list"); });
    stop_obnov_spis = 1;
    // With stop_obnov_spis at 1, the timer emits nothing and starts no refresh.
    link.Timer2Timer();
    QVERIFY(order.isEmpty());
    stop_obnov_spis = 0;
    // With it back at 0, refreshDue comes first, and listDownloaded follows once the refresh ends.
    link.Timer2Timer();
    QTRY_VERIFY_WITH_TIMEOUT(!link.Timer1->isActive(), 5000);
    QCOMPARE(order, (QStringList { "due", "list" }));
    link.Timer2->stop();
}

BELLS_TEST_GUILESS_MAIN(TestServerLink)
#include "tst_server_link.moc"
