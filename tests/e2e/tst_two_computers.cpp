// Two real copies of the program in server mode, each with a data folder and a runtime folder of
// its own (two classroom computers), against the reference school server; a third seat publishes
// new times. Both take them within the minute's question plus its refresh (90 s at most), each
// journal saying "Расписание изменено сервером"; until the publish their questions cost a 304.
#include "core/common/text_file.h"
#include "core/server/publisher.h"
#include "school_server_thread.h"
#include "support/file_bytes.h"
#include "support/test_main.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>

namespace {

// The publishing account goes into the server config in initTestCase and is sent again by
// publishSchedules in the test, so both places read these constants.
const QString kPublisher = QStringLiteral("zavuch");
const QString kPublisherPassword = QStringLiteral("publish-1");
// The one scheme name: written into the list after its second "---" line, and used as the scheme
// file's base name both on the server and in each computer's server/ copy.
const QString kScheme = QStringLiteral("Основное");

// One lesson every day of the week from `start` to 8:45: the change reaches today's bells
// whatever today is.
QString everyDay(const QString &start)
{
    // Builds the first lesson row for the week. Each day adds six colon-ended fields, e.g.
    // "8:00:8:45:45:10:", seven times, and the final colon is chopped off.
    QString first;
    for (int day = 1; day <= 7; ++day)
        first += start + QStringLiteral(":8:45:45:10:");
    QStringList lines { first.chopped(1) };
    // Rows 2 to 10 are blank on every day, giving a ten-line file. Only row 1 differs between the
    // server's "8:00" copy and the published "8:05" one, and the test checks that row after the
    // publish.
    for (int row = 2; row <= 10; ++row)
        lines << QStringLiteral(" : : : : : :").repeated(7).chopped(1);
    // Lines end in CRLF, including the last one.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

const QString kList = QStringLiteral("Конец\r\n\r\n---\r\nНачало\r\n\r\n---\r\n") + kScheme
    + QStringLiteral("\r\n");

// Reads the current month's journal, journal/yyyy-MM.log under a computer's data folder, as CP1251
// or UTF-8 text.
QStringList journalOf(const QString &dataFolder)
{
    return TextFile::readLinesCp1251OrUtf8(
        QDir(dataFolder)
            .filePath(
                QStringLiteral("journal/%1.log").arg(QDate::currentDate().toString("yyyy-MM"))));
}

int answersOf(const SchoolServer *server, const QString &answer)
{
    return int(server->answers().count(answer));
}

} // namespace

class TestTwoComputers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void bothFollowAPublishWithinTheMinute();

private:
    QTemporaryDir m_work;
    std::unique_ptr<SchoolServerThread> m_server;
    // Index i holds computer i+1: its process here and its data folder in m_data.
    std::array<std::unique_ptr<QProcess>, 2> m_programs;
    std::array<QString, 2> m_data;
};

void TestTwoComputers::initTestCase()
{
    const QDir work(m_work.path());
    // The server root holds the list and the scheme at 8:00 under zvonok/, the same folder name
    // the config's second field gives.
    QVERIFY(writeUtf8(work.filePath("root/zvonok/spisok.ini"), kList));
    QVERIFY(writeUtf8(work.filePath("root/zvonok/" + kScheme + ".ini"), everyDay("8:00")));
    SchoolServerConfig config { work.filePath("root"), QStringLiteral("zvonok"),
                                QStringLiteral("read-1") };
    // Publishing credentials give the publish in the test an account to use.
    config.publishUser = kPublisher;
    config.publishPassword = kPublisherPassword;
    m_server = std::make_unique<SchoolServerThread>(config);
    QVERIFY(m_server->isListening());

    for (int i = 0; i < 2; ++i) {
        m_data[i] = work.filePath(QStringLiteral("computer%1").arg(i + 1));
        QProcess make;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BELLS_TEMPLATE", QStringLiteral(BELLS_TEMPLATE));
        make.setProcessEnvironment(environment);
        // The demo-folder script builds each computer's data folder pointed at the server's
        // handshake port. It is the only process that gets BELLS_TEMPLATE.
        make.start(QStringLiteral(BELLS_SOURCE_DIR "/scripts/make-demo-folder"),
                   { m_data[i], "--server", QString::number(m_server->server()->handshakePort()) });
        QVERIFY(make.waitForFinished(60000));
        QCOMPARE(make.exitCode(), 0);

        const QString runtime = work.filePath(QStringLiteral("runtime%1").arg(i + 1));
        QVERIFY(QDir().mkpath(runtime));
        // The runtime folder gets owner-only permissions, the mode the XDG runtime-directory spec
        // asks for; Qt warns about any other mode.
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The environment starts over from the system one, so the program does not inherit
        // BELLS_TEMPLATE.
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime); // a computer of its own: its own lock
        // The offscreen Qt platform lets the program run with no display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_programs[i] = std::make_unique<QProcess>();
        m_programs[i]->setProcessEnvironment(environment);
        m_programs[i]->setWorkingDirectory(m_data[i]);
        // Standard output truncates output.log and standard error appends to it, so both streams
        // land in one file per computer.
        m_programs[i]->setStandardOutputFile(QDir(m_data[i]).filePath("output.log"));
        m_programs[i]->setStandardErrorFile(QDir(m_data[i]).filePath("output.log"),
                                            QIODevice::Append);
        // Each program starts with no arguments; its working directory is its own data folder.
        m_programs[i]->start(QStringLiteral(BELLS_PROGRAM), {});
        QVERIFY(m_programs[i]->waitForStarted(10000));
    }
}

void TestTwoComputers::cleanupTestCase()
{
    for (auto &program : m_programs) {
        // Skips slots left empty when initTestCase stopped before creating that program.
        if (!program)
            continue;
        // Asks the program to terminate first, and kills it only if it has not ended within 10 s.
        program->terminate();
        if (!program->waitForFinished(10000))
            program->kill();
    }
}

void TestTwoComputers::bothFollowAPublishWithinTheMinute()
{
    SchoolServer *server = m_server->server();
    const QString list = QStringLiteral("GET /zvonok/spisok.ini 200");
    const QString notModified = QStringLiteral("GET /zvonok/spisok.ini 304");
    // Each computer's first refresh, then its first question a minute later: a 304.
    QTRY_VERIFY_WITH_TIMEOUT(answersOf(server, list) >= 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(answersOf(server, notModified) >= 2, 90000);
    // Exactly two 200s after the 304s shows that neither computer downloaded the list again while
    // nothing had changed.
    QCOMPARE(answersOf(server, list), 2); // nothing but 304s since the refreshes
    // Each computer keeps its own copy of the server's scheme under server/ in its data folder.
    for (const QString &data : m_data)
        QVERIFY(QFile::exists(QDir(data).filePath("server/" + kScheme + ".ini")));

    QTemporaryDir seat; // the publishing computer's local folder
    TextFile::writeText(seat.filePath("spisok.ini"), kList);
    TextFile::writeText(seat.filePath(kScheme + ".ini"), everyDay("8:05"));
    // Publishes the seat's folder to localhost over the handshake port with the publishing
    // account; if the publish fails, outcome.message is printed.
    const PublishOutcome outcome = publishSchedules(
        { "127.0.0.1", QString::number(server->handshakePort()), kPublisher, kPublisherPassword },
        readLocalSchedules(seat.path()));
    QVERIFY2(outcome.published, qPrintable(outcome.message));
    // The clock starts right after the publish, so the 90 s budget below counts from that moment.
    QElapsedTimer sincePublish;
    sincePublish.start();

    const QString changed = QStringLiteral("Расписание изменено сервером: ") + kScheme;
    for (const QString &data : m_data) {
        // Both computers share one 90 s budget from the publish. Each timeout is what is left of
        // that budget, but at least 1 s: if the first computer is seen after 85 s, the second gets
        // 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(!journalOf(data).filter(changed).isEmpty(),
                                 std::max<int>(1000, 90000 - int(sincePublish.elapsed())));
        // The server copy's first line must now begin with the published 8:05 start and the 8:45
        // end.
        QVERIFY(TextFile::readLines(QDir(data).filePath("server/" + kScheme + ".ini"))
                    .value(0)
                    .startsWith(QStringLiteral("8:05:8:45")));
    }
    qInfo("both computers ran the new times %lld s after the publish",
          sincePublish.elapsed() / 1000);
    // Neither program may have ended while taking the change.
    for (auto &program : m_programs)
        QCOMPARE(program->state(), QProcess::Running);
}

BELLS_TEST_MAIN(TestTwoComputers)
#include "tst_two_computers.moc"
