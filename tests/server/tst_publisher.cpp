// Publishing the local schedules to the reference school server as the publishing window does:
// the check's lines read from a real server, every file written and read back equal, the list
// written last, and a refused password, a server that drops mid-publish or none at all named in
// the one message, with nothing of the list half-published.
#include "core/common/text_file.h"
#include "core/server/publisher.h"
#include "school_server_thread.h"
#include "support/file_bytes.h"
#include "support/test_main.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

// The handshake carries the reading account in ASCII.
const QString kReader = QStringLiteral("zvonok");
const QString kReaderPassword = QStringLiteral("read-1");
const QString kPublisher = QStringLiteral("завуч");
// The password has a space and Cyrillic letters; failuresNameTheFile checks that no message
// contains it.
const QString kPublisherPassword = QStringLiteral("секрет публикации");

// A scheme whose five school days have one lesson from `start` to 8:45.
QStringList scheme(const QString &start)
{
    // Same slot layout as the preview test, with the end fixed at 8:45: seven six-field slots per
    // row, and only the weekdays of row 1 filled.
    QStringList lines;
    for (int row = 1; row <= 10; ++row) {
        QString line;
        for (int day = 1; day <= 7; ++day)
            line += row > 1 || day > 5
                ? QStringLiteral(" : : : : : :")
                : QStringLiteral("%1:%2:8:45:45: :")
                      .arg(start.section(':', 0, 0), start.section(':', 1, 1));
        lines << line;
    }
    return lines;
}

QStringList list(const QStringList &names)
{
    // Six header lines with the standard messages, then the scheme names in order.
    return QStringList { "Уроки окончены", "", "---", "Скоро уроки", "", "---" } + names;
}

// Files as a folder holds them: name -> lines.
using Folder = QMap<QString, QStringList>;

} // namespace

class TestPublisher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One server runs for the whole class; init clears its folder and its record of writes before
    // each test.
    void initTestCase();
    void init();
    void checkReadsTheServer_data();
    void checkReadsTheServer();
    void publishWritesEveryFileAndTheListLast();
    void failuresNameTheFile_data();
    void failuresNameTheFile();
    void localProblemSendsNothing();

private:
    void fillLocal(const Folder &files);
    void fillServer(const Folder &files); // in UTF-8, as a school's server holds them
    PublishAccount account(const QString &password = kPublisherPassword) const;
    QString serverFile(const QString &name) const;

    // m_local stands for the local data folder; m_root is the server's root, with the schedules
    // under "zvonok".
    QTemporaryDir m_local;
    QTemporaryDir m_root;
    std::unique_ptr<SchoolServerThread> m_server;
};

void TestPublisher::initTestCase()
{
    SchoolServerConfig config { m_root.path(), kReader, kReaderPassword };
    config.publishUser = kPublisher;
    config.publishPassword = kPublisherPassword;
    m_server = std::make_unique<SchoolServerThread>(config);
    QVERIFY(m_server->isListening());
}

// forgetWrites makes writtenFiles hold only what the current test sent.
void TestPublisher::init()
{
    QDir(m_local.path()).removeRecursively();
    QDir().mkpath(m_local.path());
    QDir(m_root.filePath(QStringLiteral("zvonok"))).removeRecursively();
    QDir(m_root.path()).mkpath(QStringLiteral("zvonok"));
    m_server->server()->forgetWrites();
}

// Local files go through TextFile::writeLines, the same writer the program uses for its own files.
void TestPublisher::fillLocal(const Folder &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        TextFile::writeLines(QDir(m_local.path()).filePath(it.key()), it.value());
}

void TestPublisher::fillServer(const Folder &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(writeUtf8(serverFile(it.key()), it.value().join("\r\n") + "\r\n"));
}

QString TestPublisher::serverFile(const QString &name) const
{
    return m_root.filePath(QStringLiteral("zvonok/") + name);
}

// The handshake port goes as a string, as the publishing window's field holds it; passing another
// password gives a refused account.
PublishAccount TestPublisher::account(const QString &password) const
{
    return { QStringLiteral("127.0.0.1"), QString::number(m_server->server()->handshakePort()),
             kPublisher, password };
}

// The local side is fixed in the test body: Основное at 8:00, Сокращенное at 8:10, one holiday
// rule. A server Основное at 8:05 differs on all five weekdays. A scheme the list names but whose
// file is missing counts as new. An identical calendar gives no calendar lines.
void TestPublisher::checkReadsTheServer_data()
{
    QTest::addColumn<Folder>("server");
    QTest::addColumn<QStringList>("lines");
    const QStringList both { "Основное", "Сокращенное" };
    QTest::newRow("an empty server")
        << Folder {}
        << QStringList { "На сервере нет списка звонков: он будет записан",
                         "Схема «Основное»: новая", "Схема «Сокращенное»: новая",
                         "Календарь: добавится правило «28.12.2026-11.01.2027 Каникулы»" };
    QTest::newRow("one changed, one left out, a rule gone")
        << Folder { { "spisok.ini", list({ "Основное", "Старое" }) },
                    { "Основное.ini", scheme("8:05") },
                    { "Старое.ini", scheme("8:00") },
                    { "calendar.ini", { "01.01.2027 Праздник" } } }
        << QStringList { "Схема «Основное»: другие звонки в дни: пн, вт, ср, чт, пт",
                         "Схема «Сокращенное»: новая",
                         "Схема «Старое»: уйдёт из списка (её файл останется на сервере)",
                         "Календарь: добавится правило «28.12.2026-11.01.2027 Каникулы»",
                         "Календарь: уйдёт правило «01.01.2027 Праздник»" };
    QTest::newRow("the list names a scheme the server lacks")
        << Folder { { "spisok.ini", list(both) },
                    { "Основное.ini", scheme("8:00") },
                    { "calendar.ini", { "28.12.2026-11.01.2027 Каникулы" } } }
        << QStringList { "Схема «Основное»: без изменений", "Схема «Сокращенное»: новая" };
}

void TestPublisher::checkReadsTheServer()
{
    QFETCH(Folder, server);
    fillServer(server);
    fillLocal({ { "spisok.ini", list({ "Основное", "Сокращенное" }) },
                { "Основное.ini", scheme("8:00") },
                { "Сокращенное.ini", scheme("8:10") },
                { "calendar.ini", { "28.12.2026-11.01.2027 Каникулы" } } });
    // checkPublish reads the server's files over the network; an empty problem means the check
    // itself succeeded.
    const CheckOutcome outcome = checkPublish(account(), readLocalSchedules(m_local.path()));
    QCOMPARE(outcome.problem, QString());
    QTEST(outcome.lines, "lines");
    QCOMPARE(m_server->server()->writtenFiles(), QStringList()); // a check writes nothing
}

void TestPublisher::publishWritesEveryFileAndTheListLast()
{
    // The server starts with an old list and an old scheme that the new list drops.
    fillServer({ { "spisok.ini", list({ "Старое" }) }, { "Старое.ini", scheme("8:00") } });
    const Folder local { { "spisok.ini", list({ "Сокращенное", "Основное" }) },
                         { "Основное.ini", scheme("8:00") },
                         { "Сокращенное.ini", scheme("8:10") } };
    fillLocal(local);
    // The local list puts Сокращенное before Основное, so the write order shows that the list's
    // order is followed.
    const PublishOutcome outcome = publishSchedules(account(), readLocalSchedules(m_local.path()));
    QCOMPARE(outcome.message,
             QStringLiteral("Опубликовано файлов: 4. Компьютеры школы возьмут новое расписание "
                            "в течение минуты."));
    QVERIFY(outcome.published);
    // The schemes in the list's order, the calendar (empty: there is none here), the list last.
    QCOMPARE(m_server->server()->writtenFiles(),
             QStringList({ "zvonok/Сокращенное.ini", "zvonok/Основное.ini", "zvonok/calendar.ini",
                           "zvonok/spisok.ini" }));
    // Each local file reads back from the server equal to uploadBody of its lines.
    for (auto it = local.cbegin(); it != local.cend(); ++it)
        QCOMPARE(bytesOf(serverFile(it.key())), uploadBody(it.value()));
    QCOMPARE(bytesOf(serverFile("calendar.ini")), QByteArray());
    QVERIFY(QFile::exists(serverFile("Старое.ini"))); // nothing reads it; left as it is
    // What was written reads back as the computers read it, then what publishing changed: nothing.
    const CheckOutcome again = checkPublish(account(), readLocalSchedules(m_local.path()));
    QCOMPARE(
        again.lines,
        QStringList({ "Схема «Сокращенное»: без изменений", "Схема «Основное»: без изменений" }));
}

// Each row gives a password, an optional path to drop, the expected message and the files that got
// written.
void TestPublisher::failuresNameTheFile_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("dropped"); // a path the server drops the connection of
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("written");
    // A refused password fails on the first file, Основное.ini, so nothing is written and the
    // message says so.
    QTest::newRow("a refused password")
        << "неверный" << QByteArray()
        << "Файл «Основное.ini» не опубликован: сервер не принял пользователя или пароль (401). "
           "Ничего не отправлено."
        << QStringList();
    QTest::newRow("a drop mid-publish")
        << kPublisherPassword
        << "/zvonok/" + QUrl::toPercentEncoding(QStringLiteral("Сокращенное.ini"))
        << "Файл «Сокращенное.ini» не опубликован: нет ответа сервера (соединение прервано или "
           "истекло время). Уже отправлены: Основное.ini."
        << QStringList { "zvonok/Основное.ini" };
}

void TestPublisher::failuresNameTheFile()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, dropped);
    const QStringList oldList = list({ "Основное" });
    fillServer({ { "spisok.ini", oldList }, { "Основное.ini", scheme("8:05") } });
    fillLocal({ { "spisok.ini", list({ "Основное", "Сокращенное" }) },
                { "Основное.ini", scheme("8:00") },
                { "Сокращенное.ini", scheme("8:10") } });
    // The drop is only set up for rows that give a path.
    if (!dropped.isEmpty())
        m_server->server()->addDrop(dropped);
    const PublishOutcome outcome
        = publishSchedules(account(password), readLocalSchedules(m_local.path()));
    QVERIFY(!outcome.published);
    QTEST(outcome.message, "message");
    QVERIFY(!outcome.message.contains(password));
    QTEST(m_server->server()->writtenFiles(), "written");
    // The computers still read the old list, whole.
    QCOMPARE(bytesOf(serverFile("spisok.ini")), uploadBody(oldList));
}

void TestPublisher::localProblemSendsNothing()
{
    // The list names «Пропавшее» but no file for it exists, so reading the local folder already
    // reports a problem.
    fillLocal({ { "spisok.ini", list({ "Основное", "Пропавшее" }) },
                { "Основное.ini", scheme("8:00") } });
    const LocalSchedules local = readLocalSchedules(m_local.path());
    QVERIFY(local.problem.startsWith(QStringLiteral("Нет файла схемы «Пропавшее»")));
    const PublishOutcome outcome = publishSchedules(account(), local);
    QVERIFY(!outcome.published);
    // Publishing with a local problem returns that problem as its message and sends nothing.
    QCOMPARE(outcome.message, local.problem);
    QCOMPARE(m_server->server()->writtenFiles(), QStringList());

    // An empty folder has no list at all, and that is a different problem.
    QDir(m_local.path()).removeRecursively();
    QDir().mkpath(m_local.path());
    QVERIFY(
        readLocalSchedules(m_local.path()).problem.startsWith(QStringLiteral("Нет списка схем")));
    // No server to speak to: said at once, nothing sent.
    fillLocal({ { "spisok.ini", list({ "Основное" }) }, { "Основное.ini", scheme("8:00") } });
    PublishAccount nowhere = account();
    // Nothing is expected to answer on port 1. The message names the address and port and says
    // nothing was sent.
    nowhere.handshakePort = QStringLiteral("1");
    QCOMPARE(publishSchedules(nowhere, readLocalSchedules(m_local.path())).message,
             QStringLiteral("Нет связи с сервером 127.0.0.1:1. Ничего не отправлено."));
}

BELLS_TEST_MAIN(TestPublisher)
#include "tst_publisher.moc"
