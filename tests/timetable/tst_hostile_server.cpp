// The timetable, the free rooms and the menu against a school server that misbehaves: it drops
// the connection mid-reply, sends garbage, sends 100 MB, or answers one byte a second. Each
// click costs a bounded wait at most, says the server is unavailable, keeps what was loaded
// before, and leaves the bells running.
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/timetable/timetable_grid.h"
#include "support/data_dir.h"
#include "support/scripted_server.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/shell/message_window.h"
#include "ui/timetable/free_rooms_window.h"
#include "ui/timetable/timetable_window.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The date every test loads: it is set in Form2's date field and in the fixed clock.
const QDate kDay(2026, 12, 7);
// The head has no Content-Length and no closing blank line, so each answer adds its own "\r\n"
// before the body, which then runs to the close.
const QByteArray kHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n";
// One lesson for one class, with Математика in room 12; every test checks that this survives a
// later failed load.
const QByteArray kTimetable = "rasp||Школа||1||1||5А$||Математика$12$Иванова А.А.$|";

enum class Misbehaviour { DropsMidReply, Garbage, HundredMegabytes, OneBytePerSecond };

// DropsMidReply promises 5000 bytes, sends the first 20 of the timetable and closes. Garbage is no
// HTTP at all. HundredMegabytes has no length and 100 MB of body. OneBytePerSecond drips a
// well-formed reply of more than 100 bytes, which takes more than 100 s.
Answer misbehave(Misbehaviour how)
{
    switch (how) {
    case Misbehaviour::DropsMidReply:
        return answerAtOnce(kHead + "Content-Length: 5000\r\n\r\n" + kTimetable.left(20));
    case Misbehaviour::Garbage:
        return answerAtOnce(garbageBytes(4096));
    case Misbehaviour::HundredMegabytes:
        return answerAtOnce(kHead + "\r\n" + QByteArray(100 * 1024 * 1024, 'x'));
    case Misbehaviour::OneBytePerSecond:
        return answerDripping(kHead + "\r\n" + kTimetable, 1000);
    }
    // Reached only for a value outside the enum: the answer is an empty close.
    return answerAtOnce({});
}

// A room list "k0/k1/k2/..." of at least `bytes` bytes.
QByteArray roomList(qsizetype bytes)
{
    QByteArray rooms;
    // Rooms are added whole, so the list can pass `bytes` by up to one entry; for 10 bytes it is
    // "k0/k1/k2/k3/", which is 12.
    for (int i = 0; rooms.size() < bytes; ++i)
        rooms += "k" + QByteArray::number(i) + "/";
    return rooms;
}

// What the user asks of the server: the timetable, the free rooms or the menu of the date.
enum class Click { Timetable, FreeRooms, Menu };

} // namespace

// Registered so that the data-driven columns can carry these enums.
Q_DECLARE_METATYPE(Misbehaviour)
Q_DECLARE_METATYPE(Click)

class TestHostileServer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void eachClickWaitsBoundedAndKeepsWhatWasLoaded_data();
    void eachClickWaitsBoundedAndKeepsWhatWasLoaded();
    void filesFarLargerThanAnySchoolsAreRefused_data();
    void filesFarLargerThanAnySchoolsAreRefused();
    void aLongRoomListKeepsTheWindowOnTheScreen();

private:
    std::unique_ptr<TempDataFolder> m_data;
    QTemporaryDir m_runtime;
};

void TestHostileServer::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    m_data = std::make_unique<TempDataFolder>();
    // A scheme list and a scheme file in the temporary data folder, so that the start-up sequence
    // of StartUp::Run has a day to run.
    m_data->writeLines(QStringLiteral("local/spisok.ini"),
                       { "Конец", "", "---", "Начало", "", "---", "Основное" });
    m_data->writeLines(QStringLiteral("local/Основное.ini"),
                       { "8:30:9:15:45:10:8:30:9:15:45:10: : : : : : :" });
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
    ip_serv = QStringLiteral("127.0.0.1");
    login_HTTP = QStringLiteral("u");
    pas_HTTP = QStringLiteral("p");
    // The clock stays at 9:00 on kDay for the whole test; cleanup returns it to the system clock.
    Clock::setFixed(QDateTime(kDay, QTime(9, 0)));
    Form2->DateEdit1->setDate(kDay);
}

void TestHostileServer::cleanup()
{
    destroyWindows();
    m_data.reset();
    Clock::useSystem();
}

void TestHostileServer::eachClickWaitsBoundedAndKeepsWhatWasLoaded_data()
{
    QTest::addColumn<Click>("click");
    QTest::addColumn<Misbehaviour>("how");
    QTest::addColumn<QString>("message");
    const QString gone = QStringLiteral("Сервер временно недоступен");
    const QList<std::pair<const char *, Click>> clicks {
        { "timetable", Click::Timetable },
        { "free rooms", Click::FreeRooms },
        { "menu", Click::Menu },
    };
    const QList<std::pair<const char *, Misbehaviour>> ways {
        { "drops mid-reply", Misbehaviour::DropsMidReply },
        { "garbage", Misbehaviour::Garbage },
        { "100 MB", Misbehaviour::HundredMegabytes },
        { "one byte a second", Misbehaviour::OneBytePerSecond },
    };
    for (const auto &[clickName, click] : clicks) {
        for (const auto &[wayName, way] : ways) {
            // 3 clicks by 4 ways make 12 rows. Only the free rooms add ". Попробуйте позже." to
            // the message.
            QTest::addRow("%s, %s", clickName, wayName)
                << click << way
                << (click == Click::FreeRooms ? gone + QStringLiteral(". Попробуйте позже.")
                                              : gone);
        }
    }
}

void TestHostileServer::eachClickWaitsBoundedAndKeepsWhatWasLoaded()
{
    QFETCH(Click, click);
    QFETCH(Misbehaviour, how);
    QFETCH(QString, message);

    // A timetable loaded while the server still behaved.
    bool behaves = true;
    // behaves is captured by reference, so flipping it later changes the answer that the same
    // server gives to the next request.
    ScriptedServer server([&behaves, how](const QByteArray &) {
        return behaves ? answerAtOnce(kHead + "\r\n" + kTimetable) : misbehave(how);
    });
    port_HTTP = QString::number(server.port());
    // This first load has to succeed: kol_ur, kol_klas and the cell rasp.ur[1][1] form the
    // baseline that is checked again after the failure.
    Form2->LoadRasp();
    QCOMPARE(kol_ur, 1);
    QCOMPARE(kol_klas, 1);
    QCOMPARE(rasp.ur[1][1]->text(), QStringLiteral("Математика"));

    behaves = false;
    QElapsedTimer waited;
    waited.start();
    switch (click) {
    case Click::Timetable:
        Form2->LoadRasp();
        break;
    case Click::FreeRooms:
        Form2->Image2Click();
        break;
    case Click::Menu:
        Form2->LoadMenu();
        break;
    }
    // The download's own limit is 2.5 s; a little more for a loaded machine.
    QVERIFY2(waited.elapsed() < 3500, qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(Form6->Label1->text(), message);
    QVERIFY(Form6->isVisible());
    QCOMPARE(kol_ur, 1);
    QCOMPARE(kol_klas, 1);
    QCOMPARE(rasp.ur[1][1]->text(), QStringLiteral("Математика"));
    // Form1's Timer2 still being active shows that the failed click left the bells running.
    QVERIFY(Form1->Timer2->isActive());
}

void TestHostileServer::filesFarLargerThanAnySchoolsAreRefused_data()
{
    QTest::addColumn<Click>("click");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    const QByteArray rooms = roomList(1024 * 1024);
    // Every cell of a 200-class, 20-lesson timetable with a 1000-letter subject: 4 MB of labels.
    QByteArray timetable = "rasp||X||20||200||" + QByteArray("A$").repeated(200) + "||";
    for (int lesson = 0; lesson < 20; ++lesson)
        timetable += (QByteArray(1000, 'S') + "$1$T$").repeated(200) + "|";
    QTest::newRow("room list of 1 MB")
        << Click::FreeRooms << rooms
        << QStringLiteral("Сервер временно недоступен. Попробуйте позже.");
    QTest::newRow("timetable of 4 MB")
        << Click::Timetable << timetable << QStringLiteral("Сервер временно недоступен");
}

void TestHostileServer::filesFarLargerThanAnySchoolsAreRefused()
{
    QFETCH(Click, click);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    ScriptedServer server(
        [body](const QByteArray &) { return answerAtOnce(kHead + "\r\n" + body); });
    port_HTTP = QString::number(server.port());
    if (click == Click::FreeRooms)
        Form2->Image2Click();
    else
        Form2->LoadRasp();
    QCOMPARE(Form6->Label1->text(), message);
    // The free rooms window that Image2Click would show must stay closed.
    QVERIFY(!Form7->isVisible());
}

void TestHostileServer::aLongRoomListKeepsTheWindowOnTheScreen()
{
    const QByteArray rooms = roomList(60 * 1024);
    // Requests naming kab.ini get the room list and every other request gets the one-lesson
    // timetable, which LoadRasp loads before the free-rooms click.
    ScriptedServer server([rooms](const QByteArray &request) {
        return answerAtOnce(kHead + "\r\n" + (request.contains("kab.ini") ? rooms : kTimetable));
    });
    port_HTTP = QString::number(server.port());
    Form2->LoadRasp();
    Form2->Image2Click();
    QVERIFY(Form7->isVisible());
    // The rooms show joined by ", " in row 0, column 1; with 60 KiB of names, the width check
    // below is what keeps the window on the screen.
    QVERIFY(Form7->StringGrid3->item(0, 1)->text().startsWith(QStringLiteral("k0, k1, k2")));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(Form7->width() <= screen.width(), qPrintable(QString::number(Form7->width())));
}

BELLS_TEST_MAIN(TestHostileServer)
#include "tst_hostile_server.moc"
