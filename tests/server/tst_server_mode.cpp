// Server and local mode end to end: the handshake with a real loopback school server, the list
// and every scheme cached in the server folder, the link timer, and the mode switch.
#include "core/common/app_error.h"
#include "core/common/clock.h"
#include "core/common/cp1251.h"
#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/scheme_file.h"
#include "core/server/computer_status.h"
#include "core/server/publisher.h"
#include "core/server/server_link.h"
#include "core/settings/admin_lock.h"
#include "core/settings/password_hash.h"
#include "core/settings/settings_layout.h"
#include "core/settings/settings_model.h"
#include "school_server_thread.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/scripted_server.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/common/error_report.h"
#include "ui/editor/bell_editor.h"
#include "ui/server/mode_switch.h"
#include "ui/server/school_clock_box.h"
#include "ui/server/server_panel.h"
#include "ui/settings/password_prompt.h"
#include "ui/settings/scheme_list_editor.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/sound_panel.h"
#include "ui/shell/arrow_image.h"
#include "ui/shell/message_window.h"
#include "ui/shell/time_widget.h"
#include "ui/timetable/timetable_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

const QString kUser = QStringLiteral("zvonok");
const QString kPassword = QStringLiteral("s3cret");
const QString kPublisher = QStringLiteral("завуч");
const QString kPublisherPassword = QStringLiteral("публикация");

// A scheme whose Monday has one lesson, as a server would publish it (LF line ends, UTF-8).
QString mondayLesson(const QString &start, const QString &end)
{
    Shema s;
    for (auto &row : s)
        row.fill(QStringLiteral(" "));
    const QStringList from = start.split(QLatin1Char(':'));
    const QStringList to = end.split(QLatin1Char(':'));
    s[1][1] = from[0];
    s[1][2] = from[1];
    s[1][3] = to[0];
    s[1][4] = to[1];
    return schemeFileLines(s).join(QLatin1Char('\n'));
}

} // namespace

class TestServerMode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void handshakeCachesListAndSchemes();
    void refreshKeepsTheSchemeInForce();
    void unsafeNamesFromTheServerWriteNothingOutside();
    void nothingListensShowsWaitingAndRetries();
    void missingOrBadServerDataArmsNoTimer_data();
    void missingOrBadServerDataArmsNoTimer();
    void wrongHttpPortShowsListMissing();
    void linkTimerWaitsWhileABellIsNear();
    void cachedCopiesServeWhenTheServerIsGone();
    void switchAppliesModeAndTools();
    void storedModeIsAppliedAtStart();
    void saveWebWritesContentWithLineEnd();

    void unusableHandshakeRepliesFailSoon_data();
    void unusableHandshakeRepliesFailSoon();
    void replyInPiecesIsJoined();
    void failedRefreshKeepsTheLoadedSchemes();
    void badListRepliesKeepTheCache_data();
    void badListRepliesKeepTheCache();
    void oneBadSchemeDoesNotStopTheRest();
    void fullDiskKeepsTheCachedSchemes();
    void slowServerBlocksARefreshAtMostThreeSeconds();
    void bellDueDuringARefreshStillRings();
    void switchingToLocalWhileAReplyIsPendingLeavesLocalAlone();
    void addressWithLeadingZerosReachesThePlainHost();
    void serverDownRunsTheCachedSchemes();
    void emptyRepliesKeepTheCache();
    void schoolCalendarComesWithTheList();
    void bellsCanRunOnTheServersClock();
    void serverClockFarOffIsSaidNotFollowed_data();
    void serverClockFarOffIsSaidNotFollowed();
    void forwardStepOfTheServersClockRingsTheBellItJumped();
    void serverTextIsShownAsPlainText();
    void publishReachesTheStripWithinAMinute();
    void statusFileAfterEveryRefresh();
    void schoolIniStartsANewFolderAgainstTheServer();
    void schoolPolicyLocksEveryComputer();

private:
    void useServer();
    void replyWithHttpPort(quint16 port);
    std::unique_ptr<TempDataFolder> m_data;
    QTemporaryDir m_serverRoot;
    std::unique_ptr<SchoolServerThread> m_server;
};

void TestServerMode::init()
{
    writeUtf8(m_serverRoot.filePath("zvonok/spisok.ini"),
              "Конец\nКонец 2\n---\nНачало\nНачало 2\n---\nСервер А\nСервер Б\n");
    writeUtf8(m_serverRoot.filePath("zvonok/Сервер А.ini"), mondayLesson("8:30", "9:15"));
    writeUtf8(m_serverRoot.filePath("zvonok/Сервер Б.ini"), mondayLesson("10:00", "10:45"));
    SchoolServerConfig config { m_serverRoot.path(), kUser, kPassword };
    config.publishUser = kPublisher;
    config.publishPassword = kPublisherPassword;
    m_server = std::make_unique<SchoolServerThread>(config);
    QVERIFY(m_server->isListening());
    m_data = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_data->path(QStringLiteral("server")));
    createWindows();
    Form3->CheckBox1->setChecked(true); // "Оповещение", as the settings would have it
    // Not a whole number of hours before a bell, when the link would wait.
    Clock::setFixed(QDateTime(QDate(2026, 12, 7), QTime(8, 10)));
}

void TestServerMode::cleanup()
{
    destroyWindows();
    m_data.reset();
    m_server.reset();
    Clock::useSystem();
}

void TestServerMode::replyWithHttpPort(quint16 port)
{
    m_server->server()->setHandshakeReply("conec$" + QByteArray::number(port)
                                          + "$$$$$$$zvonok$s3cret$$");
}

void TestServerMode::useServer()
{
    ip_serv = QStringLiteral("127.0.0.1");
    port_serv = QString::number(m_server->server()->handshakePort());
    Switch = 0;
    Form3->ServLockal();
}

void TestServerMode::handshakeCachesListAndSchemes()
{
    useServer();
    QVERIFY(Form3->link->Timer1->isActive());
    QCOMPARE(Form3->link->Timer2->interval(), 25 * 60 * 1000);
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QCOMPARE(port_HTTP, QString::number(m_server->server()->httpPort()));
    QCOMPARE(login_HTTP, kUser);
    QCOMPARE(pas_HTTP, kPassword);
    QVERIFY(!Form3->link->Timer1->isActive());
    QCOMPARE(Form3->link->IdTCPClient1->state(), QAbstractSocket::UnconnectedState);

    QCOMPARE(bytesOf(m_data->path("server/spisok.ini")),
             Cp1251::encode("Конец\r\nКонец 2\r\n---\r\nНачало\r\nНачало 2\r\n---\r\nСервер "
                            "А\r\nСервер Б\r\n\r\n"));
    const QByteArray scheme = bytesOf(m_data->path("server/Сервер Б.ini"));
    QVERIFY(scheme.startsWith("10:00:10:45: : : :"));
    QCOMPARE(scheme.count("\r\n"), 10); // nine between the ten lines, then the cache's own
    QCOMPARE(zakonch1, QStringLiteral("Конец"));
    QCOMPARE(zvon[1][1], QStringLiteral("8:30"));
    QVERIFY(Form1->Timer2->isActive());
    QVERIFY(QDir(m_data->path("local")).isEmpty());
    QCOMPARE(Form3->server->LabelLink->text(),
             QStringLiteral("Связь с сервером есть. Расписание обновлено 07.12.2026 08:10"));
}

void TestServerMode::refreshKeepsTheSchemeInForce()
{
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    Form1->Image2Click();
    Form1->Soob();
    QVERIFY(Form1->Label1->text().startsWith(QStringLiteral("Сервер Б\r\n")));

    Form3->link->Timer2Timer(); // 25 minutes later
    QCOMPARE(tek_spis, QStringLiteral("Сервер Б"));
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QCOMPARE(shem_num, 2);
    QCOMPARE(zvon[1][1], QStringLiteral("10:00"));
}

void TestServerMode::unsafeNamesFromTheServerWriteNothingOutside()
{
    writeUtf8(m_serverRoot.filePath("zvonok/spisok.ini"),
              "a\nb\n---\nc\nd\n---\n..\\..\\x\na/b\n../escape\nspisok\nCON\nСервер А\n");
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 1, 5000);
    QCOMPARE(Form3->sListView2->item(0)->text(), QStringLiteral("Сервер А"));
    QStringList written;
    QDirIterator files(m_data->path(QString()), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        written << QDir(m_data->path(QString())).relativeFilePath(files.next());
    written.sort();
    QCOMPARE(written, QStringList({ "data.bcs", "server/spisok.ini", "server/Сервер А.ini" }));
}

void TestServerMode::nothingListensShowsWaitingAndRetries()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString deadPort = QString::number(probe.serverPort());
    probe.close();
    ip_serv = QStringLiteral("127.0.0.1");
    port_serv = deadPort;
    Switch = 0;
    Form1->Timer2->start();
    Form3->ServLockal();
    QCOMPARE(Form1->Label1->text(),
             QStringLiteral("Ожидание подключения ...\r\nПроверьте настройки"));
    QVERIFY(!Form1->Timer2->isActive());
    QVERIFY(!Form1->Image1->isVisibleTo(Form1));
    QCOMPARE(Form2->Rectangle3->property("tag").toInt(), 0);
    QVERIFY(Form3->link->Timer2->isActive());
    QCOMPARE(Form3->link->Timer2->interval(), 10000);
}

void TestServerMode::missingOrBadServerDataArmsNoTimer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::newRow("no address") << ""
                                << "5000";
    QTest::newRow("no port") << "127.0.0.1"
                             << "";
    QTest::newRow("port not a number") << "127.0.0.1"
                                       << "abc";
    QTest::newRow("port too large") << "127.0.0.1"
                                    << "70000";
    QTest::newRow("negative port") << "127.0.0.1"
                                   << "-1";
}

void TestServerMode::missingOrBadServerDataArmsNoTimer()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    ip_serv = address;
    port_serv = port;
    Switch = 0;
    Form3->ServLockal();
    QCOMPARE(Form1->Label1->text(),
             QStringLiteral("Не указаны данные сервера\r\nПроверьте настройки"));
    QVERIFY(!Form3->link->Timer2->isActive());
    QVERIFY(!Form3->link->Timer1->isActive());
}

void TestServerMode::wrongHttpPortShowsListMissing()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QByteArray deadPort = QByteArray::number(probe.serverPort());
    probe.close();
    m_server->server()->setHandshakeReply("conec$" + deadPort + "$$$$$$$zvonok$s3cret$$");
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form1->Label1->text(),
                              QStringLiteral("Список звонков отсутствует на сервере"), 5000);
    QVERIFY(!Form1->Timer2->isActive());
    QCOMPARE(Form3->link->Timer2->interval(), 10000); // one glitch costs seconds, not 25 minutes
    QVERIFY(Form3->link->Timer2->isActive());
    QVERIFY(!Form3->link->Timer1->isActive());
}

void TestServerMode::linkTimerWaitsWhileABellIsNear()
{
    ip_serv = QStringLiteral("127.0.0.1");
    port_serv = QString::number(m_server->server()->handshakePort());
    Switch = 0;
    dir_spis = QStringLiteral("server");
    Form3->link->Timer2->start(10000);
    stop_obnov_spis = 1;
    Form3->link->Timer2Timer();
    QCOMPARE(Form3->link->IdTCPClient1->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!Form3->link->Timer1->isActive());
    QVERIFY(Form3->link->Timer2->isActive());
    QCOMPARE(Form3->link->Timer2->interval(), 10000);

    stop_obnov_spis = 0;
    Form3->link->Timer2Timer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
}

void TestServerMode::cachedCopiesServeWhenTheServerIsGone()
{
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    m_server.reset(); // the school server stops
    Form1->Soob();
    const QString shown = Form1->Label1->text();

    Form3->link->Timer2Timer();
    QCOMPARE(Form3->sListView2->count(), 2); // the loaded schemes stay in use
    QVERIFY(Form1->Timer2->isActive());
    QCOMPARE(Form3->link->Timer2->interval(), 10000);
    QCOMPARE(Form1->Label1->text(), shown);

    // The cached list and schemes come back even after the list is reloaded from disk.
    Form3->LoadSpisok();
    QCOMPARE(Form3->sListView2->count(), 2);
    QCOMPARE(zvon[1][1], QStringLiteral("8:30"));
}

void TestServerMode::switchAppliesModeAndTools()
{
    m_data->writeLines(QStringLiteral("local/spisok.ini"),
                       { "", "", "---", "", "", "---", "Местная" });
    ip_serv = QStringLiteral("127.0.0.1");
    port_serv = QString::number(m_server->server()->handshakePort());

    Form3->Rectangle21MouseUp(10); // left half: server
    QCOMPARE(Switch, 0);
    QCOMPARE(readSetting(Cell::LocalMode), QStringLiteral("0"));
    QCOMPARE(Form3->server->Rectangle21->Circle1->x(), 2);
    QCOMPARE(dir_spis, QStringLiteral("server"));
    QVERIFY(!Form3->schemeList->sEdit6->isEnabled());
    QVERIFY(!Form3->schemeList->Image4->isEnabled());
    QVERIFY(!Form3->editor->Rectangle9->isEnabled());
    QVERIFY(!Form3->editor->Image8->isVisibleTo(Form3));
    QCOMPARE(Form3->sListView2->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(Form1->mas_popup_men[2]->isEnabled());
    QVERIFY(Form1->mas_popup_men[3]->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    for (int row = 1; row <= 10; ++row) { // the server's schemes are not edited here
        for (int column = 1; column <= 6; ++column)
            QVERIFY(!Form3->editor->grid.comb[row][column]->isEnabled());
    }

    tek_spis = QStringLiteral("Сервер А");
    Form3->Rectangle21MouseUp(40); // right half: local
    QCOMPARE(Switch, 1);
    QCOMPARE(readSetting(Cell::LocalMode), QStringLiteral("1"));
    QCOMPARE(Form3->server->Rectangle21->Circle1->x(), 56 - 18 - 2);
    QCOMPARE(dir_spis, QStringLiteral("local"));
    QVERIFY(tek_spis.isEmpty());
    QCOMPARE(Form3->sListView2->count(), 1);
    QCOMPARE(Form3->sListView2->item(0)->text(), QStringLiteral("Местная"));
    QVERIFY(Form3->schemeList->sEdit6->isEnabled());
    QVERIFY(Form3->editor->Image8->isVisibleTo(Form3));
    QCOMPARE(Form3->sListView2->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(!Form1->mas_popup_men[2]->isEnabled());
    QVERIFY(!Form1->mas_popup_men[3]->isEnabled());
    QVERIFY(!Form3->link->Timer2->isActive());
}

void TestServerMode::storedModeIsAppliedAtStart()
{
    writeSetting(Cell::ServerAddress, QStringLiteral("127.0.0.1"));
    writeSetting(Cell::ServerPort, QString::number(m_server->server()->handshakePort()));
    writeFlag(Cell::LocalMode, false);
    Form3->LoadSetting();
    QCOMPARE(Form3->server->sEdit2->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(ip_serv, QStringLiteral("127.0.0.1"));
    QCOMPARE(port_serv, QString::number(m_server->server()->handshakePort()));
    QCOMPARE(Switch, 0);
    QCOMPARE(Form3->server->Rectangle21->Circle1->x(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);

    destroyWindows();
    createWindows();
    writeSetting(Cell::ServerAddress, QStringLiteral("192.168.1.300"));
    writeSetting(Cell::ServerPort, QStringLiteral("-1"));
    writeSetting(Cell::LocalMode, QString());
    Form3->LoadSetting();
    QVERIFY(Form3->server->sEdit2->text().isEmpty());
    QVERIFY(ip_serv.isEmpty());
    QVERIFY(Form3->server->sEdit3->text().isEmpty());
    QCOMPARE(Switch, 0); // anything but "1" is server mode
    // The schemes cached above run all the same; the server box says why nothing is new.
    QCOMPARE(Form3->sListView2->count(), 2);
    QVERIFY(Form1->Timer2->isActive());
    QVERIFY(Form3->server->LabelLink->text().startsWith(
        QStringLiteral("Не указаны данные сервера. Работает расписание от ")));

    destroyWindows();
    QVERIFY(QDir(m_data->path("server")).removeRecursively());
    createWindows();
    Form3->LoadSetting();
    QCOMPARE(Form1->Label1->text(),
             QStringLiteral("Не указаны данные сервера\r\nПроверьте настройки"));
    QCOMPARE(Form3->server->LabelLink->text(),
             QStringLiteral("Не указаны данные сервера. Расписания звонков нет"));
}

void TestServerMode::saveWebWritesContentWithLineEnd()
{
    dir_spis = QStringLiteral("server");
    Form3->SaveWeb(QStringLiteral("a\r\nb\r\n"), QStringLiteral("Схема"));
    QCOMPARE(bytesOf(m_data->path("server/Схема.ini")), QByteArray("a\r\nb\r\n\r\n"));
    Form3->SaveWeb(QString(), QStringLiteral("Пусто"));
    QCOMPARE(bytesOf(m_data->path("server/Пусто.ini")), QByteArray("\r\n"));
    Form3->SaveWeb(QStringLiteral("x"), QStringLiteral("../escape"));
    QVERIFY(!QFile::exists(m_data->path("escape.ini")));

    // A cache file that cannot be written reaches the caller, and so the general error report.
    QVERIFY(QDir().mkpath(m_data->path("server/Папка.ini")));
    QVERIFY_THROWS_EXCEPTION(AppError,
                             Form3->SaveWeb(QStringLiteral("x"), QStringLiteral("Папка")));
    QVERIFY(QFileInfo(m_data->path("server/Папка.ini")).isDir());
}

void TestServerMode::unusableHandshakeRepliesFailSoon_data()
{
    QTest::addColumn<QByteArray>("reply"); // "%1": a port where a server counts connections
    QTest::newRow("port carrying a host and path")
        << QByteArray("conec$1@127.0.0.1:%1/x?$$$$$$$zvonok$s3cret$$");
    QTest::newRow("bare conec") << QByteArray("conec");
    QTest::newRow("port 0") << QByteArray("conec$0$$$$$$$zvonok$s3cret$$");
    QTest::newRow("port not a number") << QByteArray("conec$http$$$$$$$zvonok$s3cret$$");
    QTest::newRow("port too large") << QByteArray("conec$65536$$$$$$$zvonok$s3cret$$");
}

void TestServerMode::unusableHandshakeRepliesFailSoon()
{
    QFETCH(QByteArray, reply);
    ScriptedServer elsewhere(
        [](const QByteArray &) { return answerAtOnce("HTTP/1.1 200 OK\r\n\r\nx"); });
    m_server->server()->setHandshakeReply(
        reply.replace("%1", QByteArray::number(elsewhere.port())));
    useServer();
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QCOMPARE(elsewhere.connections(), 0); // the credentials went nowhere
    QVERIFY(m_server->server()->receivedAuthorizations().isEmpty());
    QVERIFY(!QFile::exists(m_data->path("server/spisok.ini")));
    QCOMPARE(Form1->Label1->text(), QStringLiteral("Список звонков отсутствует на сервере"));
    QVERIFY(Form3->link->Timer2->isActive());
    QCOMPARE(Form3->link->Timer2->interval(), 10000);
}

void TestServerMode::replyInPiecesIsJoined()
{
    const QByteArray rest
        = QByteArray::number(m_server->server()->httpPort()) + "$$$$$$$zvonok$s3cret$$";
    ScriptedServer handshake([rest](const QByteArray &) {
        return Answer { { { 0, "con" }, { 250, "ec$" }, { 250, rest } }, false };
    });
    ip_serv = QStringLiteral("127.0.0.1");
    port_serv = QString::number(handshake.port());
    Switch = 0;
    Form3->ServLockal();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QCOMPARE(login_HTTP, kUser);
    QCOMPARE(Form3->link->Timer2->interval(), 25 * 60 * 1000);
}

void TestServerMode::failedRefreshKeepsTheLoadedSchemes()
{
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    Form1->Soob();
    const QString shown = Form1->Label1->text();
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 deadPort = probe.serverPort();
    probe.close();
    replyWithHttpPort(deadPort);
    Form3->link->Timer2Timer();
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QCOMPARE(Form3->sListView2->count(), 2);
    QVERIFY(Form1->Timer2->isActive());
    QCOMPARE(Form1->Label1->text(), shown);
    QCOMPARE(Form3->link->Timer2->interval(), 10000);
}

void TestServerMode::badListRepliesKeepTheCache_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("cut inside the headers") << QByteArray("HTTP/1.1 200 OK\r\nContent-Ty");
    QTest::newRow("body shorter than its length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nКонец\n");
    QTest::newRow("a list of line ends")
        << QByteArray("HTTP/1.1 200 OK\r\n\r\n") + QByteArray(1024 * 1024, '\n');
    QTest::newRow("garbage, no HTTP at all") << garbageBytes(4096);
    QTest::newRow("100 MB") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") + QByteArray(100 << 20, 'x');
}

void TestServerMode::badListRepliesKeepTheCache()
{
    QFETCH(QByteArray, reply);
    const QStringList cached = { "Конец", "", "---", "Начало", "", "---", "Сервер А" };
    QDir().mkpath(m_data->path("server"));
    m_data->writeLines(QStringLiteral("server/spisok.ini"), cached);
    ScriptedServer http([reply](const QByteArray &) { return answerAtOnce(reply); });
    replyWithHttpPort(http.port());
    useServer();
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QCOMPARE(m_data->readLines(QStringLiteral("server/spisok.ini")), cached);
    QCOMPARE(QDir(m_data->path("server")).entryList(QDir::Files), QStringList { "spisok.ini" });
    QCOMPARE(Form3->link->Timer2->interval(), 10000);
}

void TestServerMode::oneBadSchemeDoesNotStopTheRest()
{
    static QStringList reported;
    reported.clear();
    setErrorReport([](const QString &message) { reported << message; });
    const QString longName(300, QLatin1Char('a'));
    writeUtf8(m_serverRoot.filePath("zvonok/spisok.ini"),
              "a\nb\n---\nc\nd\n---\n" + longName + "\nСервер А\nПапка\nСервер Б\n");
    writeUtf8(m_serverRoot.filePath("zvonok/Папка.ini"), mondayLesson("7:00", "7:45"));
    QVERIFY(QDir().mkpath(m_data->path("server/Папка.ini"))); // cannot be written
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 3, 5000);
    setErrorReport(nullptr);
    QCOMPARE(Form3->sListView2->item(2)->text(), QStringLiteral("Сервер Б"));
    QVERIFY(bytesOf(m_data->path("server/Сервер Б.ini")).startsWith("10:00:10:45:"));
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().contains(QStringLiteral("Папка.ini")));
    QVERIFY(Form1->Timer2->isActive());
    QCOMPARE(zvon[1][1], QStringLiteral("8:30"));
}

void TestServerMode::fullDiskKeepsTheCachedSchemes()
{
    static QStringList reported;
    reported.clear();
    setErrorReport([](const QString &message) { reported << message; });
    const QStringList cached = mondayLesson("7:00", "7:45").split(QLatin1Char('\n'));
    m_data->writeLines(QStringLiteral("server/Сервер А.ini"), cached);
    m_data->writeLines(QStringLiteral("server/Сервер Б.ini"), cached);
    const QByteArray cachedBytes = bytesOf(m_data->path("server/Сервер А.ini"));
    {
        const FileSizeLimit full(200); // the list fits, a scheme (about 900 bytes) does not
        if (!full.works())
            QSKIP("a full disk cannot be made here");
        useServer();
        QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 2, 5000);
    }
    setErrorReport(nullptr);
    for (const char *name : { "server/Сервер А.ini", "server/Сервер Б.ini" })
        QCOMPARE(bytesOf(m_data->path(QString::fromUtf8(name))), cachedBytes);
    QCOMPARE(QDir(m_data->path("server")).entryList(QDir::Files),
             QStringList({ "spisok.ini", "Сервер А.ini", "Сервер Б.ini" }));
    QVERIFY(reported[0].startsWith(QStringLiteral("Не удалось записать файл")));
    QVERIFY(reported[0].contains(QStringLiteral("Сервер А.ini")));
    QVERIFY(reported[1].contains(QStringLiteral("Сервер Б.ini")));
    QVERIFY(Form1->Timer2->isActive());
    QCOMPARE(zvon[1][1], QStringLiteral("7:00")); // the cached copy rings
}

void TestServerMode::slowServerBlocksARefreshAtMostThreeSeconds()
{
    // The list comes at once; every scheme trickles in at one byte a second.
    QStringList names;
    QByteArray list = "a\r\nb\r\n---\r\nc\r\nd\r\n---\r\n";
    for (int i = 1; i <= 10; ++i) {
        names << QStringLiteral("Схема %1").arg(i);
        list += names.last().toUtf8() + "\r\n";
    }
    ScriptedServer http([list](const QByteArray &request) {
        const QByteArray head
            = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n";
        if (request.startsWith("GET /zvonok/spisok.ini "))
            return answerAtOnce(head + list);
        return answerDripping(head + mondayLesson("9:00", "9:45").toUtf8(), 1000);
    });
    QDir().mkpath(m_data->path("server"));
    const QStringList cachedScheme = mondayLesson("8:30", "9:15").split(QLatin1Char('\n'));
    for (const QString &name : names)
        m_data->writeLines(QStringLiteral("server/%1.ini").arg(name), cachedScheme);
    replyWithHttpPort(http.port());
    useServer();
    Form3->link->Timer1->stop(); // the test runs the poll itself, to time it
    QTRY_VERIFY_WITH_TIMEOUT(Form3->link->IdTCPClient1->bytesAvailable() > 0, 5000);

    QElapsedTimer blocked;
    blocked.start();
    Form3->link->Timer1Timer();
    QVERIFY2(blocked.elapsed() < 3500, qPrintable(QString::number(blocked.elapsed())));

    QCOMPARE(Form3->sListView2->count(), 10);
    for (const QString &name : names) // the downloads cut short keep their cached copies
        QCOMPARE(m_data->readLines(QStringLiteral("server/%1.ini").arg(name)), cachedScheme);
    QVERIFY(Form1->Timer2->isActive());
    QCOMPARE(zvon[1][1], QStringLiteral("8:30"));
}

void TestServerMode::bellDueDuringARefreshStillRings()
{
    Form3->sounds->sRadioButton4->setChecked(true); // rings: one known file per event
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    Clock::setFixed(QDateTime(QDate(2026, 12, 7), QTime(8, 27)));
    Form1->Soob(); // before lessons, taken silently
    QCOMPARE(star_status, 1);

    Form3->link->Timer2Timer(); // a refresh three minutes before the bell...
    Form1->Timer2->stop(); // ...that holds the ticks back while the bell falls due
    Clock::setFixed(QDateTime(QDate(2026, 12, 7), QTime(8, 30, 1)));
    QTRY_VERIFY_WITH_TIMEOUT(Form1->Timer2->isActive(), 5000); // the list is back
    QTRY_COMPARE_WITH_TIMEOUT(bellPlayer()->played().size(), 1, 3000);
    QVERIFY(bellPlayer()->played().first().endsWith(QStringLiteral("begin.mp3")));
    QCOMPARE(star_status, 2);
}

void TestServerMode::switchingToLocalWhileAReplyIsPendingLeavesLocalAlone()
{
    const QStringList local = { "", "", "---", "", "", "---", "Местная" };
    m_data->writeLines(QStringLiteral("local/spisok.ini"), local);
    const QByteArray reply
        = "conec$" + QByteArray::number(m_server->server()->httpPort()) + "$$$$$$$zvonok$s3cret$$";
    ScriptedServer handshake([reply](const QByteArray &) { return answerAtOnce(reply); });
    ip_serv = QStringLiteral("127.0.0.1");
    port_serv = QString::number(handshake.port());
    Switch = 0;
    Form3->ServLockal();
    // The server has answered and closed; the reply waits for the next poll.
    Form3->link->Timer1->stop();
    QTRY_VERIFY_WITH_TIMEOUT(Form3->link->IdTCPClient1->state() != QAbstractSocket::ConnectedState,
                             5000);
    Form3->link->Timer1->start();

    Form3->Rectangle21MouseUp(40); // local mode
    QTest::qWait(600);
    QVERIFY(!Form3->link->Timer1->isActive());
    QCOMPARE(m_data->readLines(QStringLiteral("local/spisok.ini")), local);
    QCOMPARE(QDir(m_data->path("local")).entryList(QDir::Files), QStringList { "spisok.ini" });
    QCOMPARE(Form3->sListView2->count(), 1);

    Form3->SaveWeb(QStringLiteral("x"), QStringLiteral("spisok")); // a late download, too
    QCOMPARE(m_data->readLines(QStringLiteral("local/spisok.ini")), local);
}

void TestServerMode::addressWithLeadingZerosReachesThePlainHost()
{
    ip_serv = QStringLiteral("127.000.000.001");
    port_serv = QString::number(m_server->server()->handshakePort());
    Switch = 0;
    Form3->ServLockal();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QCOMPARE(ip_serv, QStringLiteral("127.000.000.001")); // the stored text stays as typed
}

// Yesterday's schemes in server/ ring while the server is down, at start and after the full
// settings window closes; the server box says which schedule runs.
void TestServerMode::serverDownRunsTheCachedSchemes()
{
    m_data->writeLines(QStringLiteral("server/spisok.ini"),
                       { "Конец", "", "---", "Начало", "", "---", "Сервер А", "Сервер Б" });
    m_data->writeLines(QStringLiteral("server/Сервер А.ini"),
                       mondayLesson("8:30", "9:15").split(QLatin1Char('\n')));
    const QDateTime refreshed(QDate(2026, 12, 6), QTime(15, 40));
    QFile list(m_data->path(QStringLiteral("server/spisok.ini")));
    QVERIFY(list.open(QIODevice::ReadWrite));
    QVERIFY(list.setFileTime(refreshed, QFileDevice::FileModificationTime));
    list.close();
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString deadPort = QString::number(probe.serverPort());
    probe.close();
    writeSetting(Cell::ServerAddress, QStringLiteral("127.0.0.1"));
    writeSetting(Cell::ServerPort, deadPort);
    writeFlag(Cell::LocalMode, false);
    writeFlag(Cell::BellsOn, true);
    writeFlag(Cell::BellKindVoice, false);

    // The lesson's start, then its end: each bell rings once a day.
    const auto ringsAt = [](QTime bell) {
        QVERIFY(Form1->Timer2->isActive());
        QCOMPARE(Form3->sListView2->count(), 2);
        Clock::setFixed(QDateTime(QDate(2026, 12, 7), bell.addSecs(-1)));
        Form1->Soob();
        QCOMPARE(Form1->Label1->text().section(QStringLiteral("\r\n"), 0, 0),
                 QStringLiteral("Сервер А"));
        Clock::setFixed(QDateTime(QDate(2026, 12, 7), bell));
        const qsizetype before = bellPlayer()->played().size();
        Form1->Soob();
        QCOMPARE(bellPlayer()->played().size(), before + 1);
        QCOMPARE(Form3->server->LabelLink->text(),
                 QStringLiteral("Нет связи с сервером. Работает расписание от 06.12.2026 15:40"));
        QVERIFY(Form3->link->Timer2->isActive()); // and tries again in 10 s
    };
    Form3->LoadSetting();
    ringsAt(QTime(8, 30));
    Form1->LoadOknoNastrojki(0);
    Form3->close();
    ringsAt(QTime(9, 15));
}

// A server that answers the list or a scheme with nothing (a 404, an error page of no text)
// leaves the cached copies in force.
void TestServerMode::emptyRepliesKeepTheCache()
{
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QVERIFY(QFile::remove(m_serverRoot.filePath("zvonok/Сервер А.ini")));
    Form3->link->Timer2Timer();
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QVERIFY(bytesOf(m_data->path("server/Сервер А.ini")).startsWith("8:30:9:15:"));
    QVERIFY(QFile::remove(m_serverRoot.filePath("zvonok/spisok.ini")));
    Form3->link->Timer2Timer();
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QCOMPARE(Form3->sListView2->count(), 2);
    QVERIFY(Form1->Timer2->isActive());
    QVERIFY(Form3->server->LabelLink->text().startsWith(
        QStringLiteral("Сервер не отдал список звонков. Работает расписание от 07.12.2026 08:10")));
}

// The school's calendar.ini is downloaded with the list into the cache and used; gone from the
// server it goes from the cache; with the server down the cached one stays in use.
void TestServerMode::schoolCalendarComesWithTheList()
{
    writeUtf8(m_serverRoot.filePath("zvonok/calendar.ini"),
              "; the week\n07.12.2026 Каникулы\n08.12.2026 схема Сервер Б\n");
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QCOMPARE(m_data->readLines(QStringLiteral("server/calendar.ini")).value(1),
             QStringLiteral("07.12.2026 Каникулы"));
    Form1->Soob(); // Monday 8:10
    QCOMPARE(Form1->Label1->text(), QStringLiteral("Сервер А\r\nКаникулы"));
    Clock::setFixed(QDateTime(QDate(2026, 12, 8), QTime(10, 10)));
    Form1->Soob(); // Tuesday runs the other scheme of the list, named on the strip
    QVERIFY(Form1->Label1->text().startsWith(QStringLiteral("Сервер Б\r\n")));
    QCOMPARE(shem_num, 1); // the scheme in force stays for the next ordinary day

    m_server.reset(); // the server goes away: the cached calendar stays
    Form3->link->Timer2Timer();
    QVERIFY(QFile::exists(m_data->path("server/calendar.ini")));
    Form3->ServLockal();
    Form1->Soob();
    QVERIFY(Form1->Label1->text().startsWith(QStringLiteral("Сервер Б\r\n")));

    // A server that fails on the calendar (500) keeps it too; only "no such file" removes it.
    m_server = std::make_unique<SchoolServerThread>(
        SchoolServerConfig { m_serverRoot.path(), kUser, kPassword });
    m_server->server()->addFailure("/zvonok/calendar.ini");
    port_serv = QString::number(m_server->server()->handshakePort());
    Form3->link->Timer2Timer();
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QCOMPARE(Form3->link->state(), LinkState::Up);
    QCOMPARE(m_data->readLines(QStringLiteral("server/calendar.ini")).value(1),
             QStringLiteral("07.12.2026 Каникулы"));

    m_server = std::make_unique<SchoolServerThread>(
        SchoolServerConfig { m_serverRoot.path(), kUser, kPassword });
    QVERIFY(QFile::remove(m_serverRoot.filePath("zvonok/calendar.ini")));
    port_serv = QString::number(m_server->server()->handshakePort());
    Form3->link->Timer2Timer();
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(m_data->path("server/calendar.ini")), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    Form1->Soob();
    QVERIFY(Form1->Label1->text().startsWith(QStringLiteral("Сервер А\r\n")));
}

// A server whose clock is 2 min 10 s ahead: the settings window and the tray say so; with
// "Звонить по часам сервера" the strip and the bells run on the server's time, in server mode
// only.
void TestServerMode::bellsCanRunOnTheServersClock()
{
    const QDateTime now(QDate(2026, 12, 7), QTime(8, 27, 30));
    Clock::setFixed(now);
    m_server->server()->setDate(now.addSecs(130));
    Form3->sounds->sRadioButton4->setChecked(
        true); // a ring: a file whatever the voice folders hold
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    const QString words = QStringLiteral("Часы компьютера отстают от сервера на 2 мин 10 с");
    QCOMPARE(Form3->server->schoolClock->offsetWords->text(), words);
    QVERIFY(!Form3->server->schoolClock->offsetWords->isHidden());
    QVERIFY2(Form1->TrayIcon->toolTip().endsWith(QStringLiteral("\n") + words),
             qPrintable(Form1->TrayIcon->toolTip()));
    Form1->Soob();
    QCOMPARE(Form1->Label1->text(),
             QStringLiteral("Сервер А\r\nУроки начнутся через 3 мин. в 8:30"));

    QCheckBox *serverClock = Form3->server->schoolClock->useServerClock;
    QCOMPARE(serverClock->accessibleName(), QStringLiteral("Звонить по часам сервера"));
    QTest::keyClick(serverClock, Qt::Key_Space);
    QVERIFY(readFlag(Cell::ServerClock));
    Form1->Soob(); // 8:29:40 by the server
    QCOMPARE(Form1->Label1->text(),
             QStringLiteral("Сервер А\r\nУроки начнутся через 21 с. в 8:30"));
    Clock::setFixed(now.addSecs(20)); // 8:30:00 by the server: the lesson's bell, once
    const qsizetype before = bellPlayer()->played().size();
    Form1->Soob();
    Form1->Soob();
    QCOMPARE(bellPlayer()->played().size(), before + 1);
    QVERIFY(Form1->Label1->text().contains(QStringLiteral("Идет 1 урок до 9:15")));

    // A refresh that finds the server's clock right again moves the bells back, once.
    m_server->server()->setDate(now.addSecs(20));
    Form3->link->Timer2Timer();
    QTRY_VERIFY_WITH_TIMEOUT(Form3->server->schoolClock->offsetWords->isHidden(), 5000);
    QCOMPARE(Clock::bellOffsetMs(), 0);
    QCOMPARE(Form1->TrayIcon->toolTip().count(QLatin1Char('\n')), 0);

    m_server->server()->setDate(now.addSecs(150));
    Form3->link->Timer2Timer();
    QTRY_COMPARE_WITH_TIMEOUT(Clock::bellOffsetMs(), 130000, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    Switch = 1; // local mode runs on the computer's own clock and says nothing of the server's
    Form3->ServLockal();
    QCOMPARE(Clock::bellOffsetMs(), 0);
    QVERIFY(Form3->server->schoolClock->offsetWords->isHidden());
    QCOMPARE(Form1->TrayIcon->toolTip().count(QLatin1Char('\n')), 0);
}

// A server whose clock is years or hours off (an old image, a wrong time zone, a hostile
// server): with "Звонить по часам сервера" on, the bells keep this computer's time, the clock
// box and the tray say why, and the journal stays in this month.
void TestServerMode::serverClockFarOffIsSaidNotFollowed_data()
{
    QTest::addColumn<QDateTime>("serverDate");
    QTest::addColumn<QString>("words");
    QTest::newRow("the year 2100") << QDateTime(QDate(2100, 1, 1), QTime(0, 0))
                                   << "Часы сервера расходятся с часами компьютера на 26687 дн "
                                      "15 ч — не используются";
    QTest::newRow("three hours behind") << QDateTime(QDate(2026, 12, 7), QTime(5, 27, 30))
                                        << "Часы сервера расходятся с часами компьютера на 3 ч "
                                           "— не используются";
}

void TestServerMode::serverClockFarOffIsSaidNotFollowed()
{
    QFETCH(QDateTime, serverDate);
    QFETCH(QString, words);
    const QDateTime now(QDate(2026, 12, 7), QTime(8, 27, 30));
    Clock::setFixed(now);
    m_server->server()->setDate(serverDate);
    Form3->server->schoolClock->useServerClock->setChecked(true);
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QCOMPARE(Form3->server->schoolClock->offsetWords->text(), words);
    QVERIFY(!Form3->server->schoolClock->offsetWords->isHidden());
    QVERIFY2(Form1->TrayIcon->toolTip().endsWith(QStringLiteral("\n") + words),
             qPrintable(Form1->TrayIcon->toolTip()));
    QCOMPARE(Clock::bellOffsetMs(), 0);
    Form1->Soob();
    QCOMPARE(Form1->Label1->text(),
             QStringLiteral("Сервер А\r\nУроки начнутся через 3 мин. в 8:30"));
    dayRunner->journal(QStringLiteral("Проверка")); // stamped with the bells' time
    QCOMPARE(QDir(m_data->path(QStringLiteral("journal"))).entryList(QDir::Files),
             QStringList({ "2026-12.log" }));
}

// A server whose clock is 2 min 30 s ahead; "Звонить по часам сервера" ticked at 8:29 puts the
// bells at 8:31:30 at once: the lesson's 8:30 bell, jumped over 90 s ago, rings once, late, and
// the journal says why. (A refresh that finds the clock moved acts the same way.)
void TestServerMode::forwardStepOfTheServersClockRingsTheBellItJumped()
{
    const QDateTime now(QDate(2026, 12, 7), QTime(8, 29));
    Clock::setFixed(now);
    m_server->server()->setDate(now.addSecs(150));
    Form3->sounds->sRadioButton4->setChecked(true);
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    Form1->Soob();
    Form1->Soob();
    QVERIFY(Form1->Label1->text().startsWith(QStringLiteral("Сервер А\r\nУроки начнутся")));
    const qsizetype before = bellPlayer()->played().size();

    QTest::keyClick(Form3->server->schoolClock->useServerClock, Qt::Key_Space);
    QCOMPARE(Clock::bellOffsetMs(), 150000);
    Form1->Soob(); // 8:31:30 by the server
    Form1->Soob();
    QCOMPARE(bellPlayer()->played().size(), before + 1);
    QCOMPARE(QFileInfo(bellPlayer()->played().last()).fileName(), QStringLiteral("begin.mp3"));
    QVERIFY(Form1->Label1->text().contains(QStringLiteral("Идет 1 урок до 9:15")));
    QFile journal(m_data->path(QStringLiteral("journal/2026-12.log")));
    QVERIFY(journal.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(journal.readAll());
    QVERIFY2(written.contains(QStringLiteral("07.12.2026 08:31:30 | Сервер А | урок 1 | начало | "
                                             "sound/2/begin.mp3 | нет файла\n07.12.2026 08:31:30 | "
                                             "Звонок 08:30:00 дан с опозданием")),
             qPrintable(written));
}

// Names and texts that look like markup (a scheme "&lt;b&gt;А", a calendar day whose text is an
// img element) are shown as the letters they are, on the strip and in the timetable's status:
// nothing they name is loaded or laid out as a picture.
void TestServerMode::serverTextIsShownAsPlainText()
{
    QImage big(400, 400, QImage::Format_RGB32);
    big.fill(Qt::red);
    const QString picture = m_data->path(QStringLiteral("big.png"));
    QVERIFY(big.save(picture));
    writeUtf8(m_serverRoot.filePath("zvonok/spisok.ini"),
              "Конец\nКонец 2\n---\nНачало\nНачало 2\n---\n&lt;b&gt;А\n");
    writeUtf8(m_serverRoot.filePath("zvonok/&lt;b&gt;А.ini"), mondayLesson("8:30", "9:15"));
    writeUtf8(m_serverRoot.filePath("zvonok/calendar.ini"),
              QStringLiteral("07.12.2026 <img src=\"%1\">\n").arg(picture));
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    Form1->Soob();
    const QString shown = QStringLiteral("&lt;b&gt;А\r\n<img src=\"%1\">").arg(picture);
    QCOMPARE(Form1->Label1->text(), shown);
    QVERIFY2(Form1->Label1->sizeHint().height() < 100, "the picture was laid out");
    QCOMPARE(Form1->Label1->textFormat(), Qt::PlainText);
    QCOMPARE(Form2->Label3->textFormat(), Qt::PlainText);
}

// Another seat publishes; the minute's question finds the new list and the strip runs the new
// times, with a line in the journal and a notice from the tray. In between the question costs a
// 304; a publish that leaves today's bells as they were refreshes without a word.
void TestServerMode::publishReachesTheStripWithinAMinute()
{
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QVERIFY(Form3->link->listPoll->isActive());
    QCOMPARE(Form3->link->listPoll->interval(), 60 * 1000);
    const QString before = Form1->Label1->text();
    QSignalSpy notices(Form1, &TForm1::noticeShown);
    m_server->server()->forgetWrites();
    Form3->link->listPoll->setInterval(100); // the minute, sped up
    QTRY_VERIFY(m_server->server()->answers().size() >= 3);
    for (const QString &answer : m_server->server()->answers())
        QCOMPARE(answer, QStringLiteral("GET /zvonok/spisok.ini 304"));

    QTemporaryDir seat; // the publishing computer's local folder
    const QStringList list { "Конец",    "Конец 2", "---",      "Начало",
                             "Начало 2", "---",     "Сервер А", "Сервер Б" };
    const auto publish = [&](const QString &mondayStart) {
        TextFile::writeLines(seat.filePath("spisok.ini"), list);
        TextFile::writeText(seat.filePath("Сервер А.ini"), mondayLesson(mondayStart, "9:15"));
        TextFile::writeText(seat.filePath("Сервер Б.ini"), mondayLesson("10:00", "10:45"));
        const PublishOutcome outcome
            = publishSchedules({ "127.0.0.1", QString::number(m_server->server()->handshakePort()),
                                 kPublisher, kPublisherPassword },
                               readLocalSchedules(seat.path()));
        QVERIFY2(outcome.published, qPrintable(outcome.message));
    };
    publish("8:20");
    QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 1, 5000);
    QCOMPARE(notices.first().first().toString(), QStringLiteral("Расписание звонков обновлено"));
    QTRY_VERIFY(Form1->Label1->text() != before); // at the next second
    QVERIFY2(Form1->Label1->text().endsWith(QStringLiteral(" в 8:20")),
             qPrintable(Form1->Label1->text()));
    QVERIFY(TextFile::readLinesCp1251OrUtf8(m_data->path("journal/2026-12.log"))
                .filter(QStringLiteral("Расписание изменено сервером: Сервер А"))
                .size()
            == 1);

    // The same times published again: a full refresh (the schemes downloaded), nothing said.
    m_server->server()->forgetWrites();
    publish("8:20");
    QTRY_VERIFY_WITH_TIMEOUT(
        m_server->server()->answers().contains(QStringLiteral("GET /zvonok/Сервер Б.ini 200")),
        5000);
    QTest::qWait(300);
    QCOMPARE(notices.count(), 1);
}

// Each refresh writes what runs here into the computer's status file, with the reading account.
void TestServerMode::statusFileAfterEveryRefresh()
{
    useServer();
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    const QString file = m_serverRoot.filePath(QStringLiteral("zvonok/status/")
                                               + statusFileName(QSysInfo::machineHostName()));
    QTRY_VERIFY(QFile::exists(file));
    const ComputerStatus status = parseStatusFile(bytesOf(file));
    QCOMPARE(status.computer, QSysInfo::machineHostName());
    QCOMPARE(status.mode, QStringLiteral("server"));
    QCOMPARE(status.scheme, QStringLiteral("Сервер А"));
    QCOMPARE(status.written, QStringLiteral("2026-12-07T08:10:00"));
    QCOMPARE(status.list, QStringLiteral("2026-12-07T08:10:00"));
    QVERIFY(m_server->server()->writtenFiles().contains(
        QStringLiteral("zvonok/status/") + statusFileName(QSysInfo::machineHostName())));

    // The next refresh writes it again.
    Clock::setFixed(QDateTime(QDate(2026, 12, 7), QTime(8, 12)));
    Form3->link->Timer2Timer();
    QTRY_COMPARE(parseStatusFile(bytesOf(file)).written, QStringLiteral("2026-12-07T08:12:00"));
}

// A new data folder on a computer whose school.ini names the server starts in server mode against
// it, with no click; the message window names the line it could not read.
void TestServerMode::schoolIniStartsANewFolderAgainstTheServer()
{
    destroyWindows();
    m_data.reset(); // the folder init() made is left before the new one is made
    m_data = std::make_unique<TempDataFolder>();
    QVERIFY(writeBytes(m_data->schoolIni(),
                       "[server]\naddress=127.0.0.1\nport="
                           + QByteArray::number(m_server->server()->handshakePort())
                           + "\nmode=server\nspeed=fast\n"));
    createWindows();
    Form3->LoadSetting();
    QCOMPARE(Switch, 0);
    QCOMPARE(Form3->server->sEdit2->text(), QStringLiteral("127.0.0.1"));
    QTRY_COMPARE_WITH_TIMEOUT(Form3->sListView2->count(), 2, 5000);
    QCOMPARE(Form3->sListView2->item(0)->text(), QStringLiteral("Сервер А"));
    QTRY_VERIFY(Form6->isVisible());
    QTRY_VERIFY2(Form6->Label1->text().contains(QStringLiteral("строка 5: «speed=fast»")),
                 qPrintable(Form6->Label1->text()));
}

// The school's policy.ini locks every computer in server mode with its password, over a local
// one; a failing server keeps the cached policy, and a policy removed from the server lifts its
// lock, leaving the computer's own password. In local mode only the own one counts.
void TestServerMode::schoolPolicyLocksEveryComputer()
{
    const QString school = PasswordHash::make(QStringLiteral("школа"));
    writeUtf8(m_serverRoot.filePath("zvonok/policy.ini"), "[lock]\npassword=" + school + "\n");
    settingsModel->setText(Cell::AdminPassword, PasswordHash::make(QStringLiteral("свой")));
    const auto opensWith = [](const QString &password) {
        Form1->LoadOknoNastrojki(0);
        if (!passwordPrompt->isVisible())
            return Form3->isVisible();
        passwordPrompt->passwordField->setText(password);
        passwordPrompt->okButton->click();
        const bool opened = Form3->isVisible();
        passwordPrompt->close();
        Form3->close(); // which in server mode refreshes: let it end
        return QTest::qWaitFor([] { return !Form3->link->Timer1->isActive(); }, 5000) && opened;
    };
    const auto refresh = [this] {
        ip_serv = QStringLiteral("127.0.0.1"); // the full window closed stored its empty field
        port_serv = QString::number(m_server->server()->handshakePort());
        QSignalSpy refreshed(Form3->link, &ServerLink::refreshed);
        Form3->link->Timer2Timer();
        return refreshed.wait(5000);
    };

    useServer();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_data->path("server/policy.ini")), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->link->Timer1->isActive(), 5000);
    QVERIFY(adminLock->bySchool());
    QVERIFY(!opensWith(QStringLiteral("свой")));
    QVERIFY(opensWith(QStringLiteral("школа")));

    // Down, or failing on the policy: the cached one holds.
    m_server.reset();
    Form3->link->Timer2Timer();
    QVERIFY(adminLock->bySchool());
    m_server = std::make_unique<SchoolServerThread>(
        SchoolServerConfig { m_serverRoot.path(), kUser, kPassword });
    m_server->server()->addFailure("/zvonok/policy.ini");
    QVERIFY(refresh());
    QVERIFY(adminLock->bySchool());

    // Removed from the server: the computer's own password again.
    m_server = std::make_unique<SchoolServerThread>(
        SchoolServerConfig { m_serverRoot.path(), kUser, kPassword });
    QVERIFY(QFile::remove(m_serverRoot.filePath("zvonok/policy.ini")));
    QVERIFY(refresh());
    QVERIFY(!QFile::exists(m_data->path("server/policy.ini")));
    QVERIFY(!adminLock->bySchool());
    QVERIFY(!opensWith(QStringLiteral("школа")));
    QVERIFY(opensWith(QStringLiteral("свой")));

    // A policy whose line is the password itself locks nothing, and the journal says so once.
    writeUtf8(m_serverRoot.filePath("zvonok/policy.ini"), "password=школа\n");
    QVERIFY(refresh());
    QVERIFY(refresh());
    QVERIFY(!adminLock->bySchool());
    QFile journal(m_data->path(QStringLiteral("journal/2026-12.log")));
    QVERIFY(journal.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(journal.readAll()).count(QStringLiteral("не строка пароля")), 1);

    // A policy cached, but the computer in local mode: only its own password counts.
    writeUtf8(m_data->path("server/policy.ini"), "password=" + school + "\n");
    Switch = 1;
    QVERIFY(!adminLock->bySchool());
    QVERIFY(opensWith(QStringLiteral("свой")));
}

BELLS_TEST_MAIN(TestServerMode)
#include "tst_server_mode.moc"
