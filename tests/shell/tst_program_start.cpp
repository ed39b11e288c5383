// The real program started on broken data folders: it must come up and stay in its message loop,
// set a broken settings file aside and make a usable one, whatever it finds.
#include "core/common/text_file.h"
#include "core/settings/settings_store.h"
#include "support/file_bytes.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Readable and enterable by everyone, writable by nobody but the owner.
void openToOthers(const QString &path)
{
    // Adds read rights for group and others to whatever bits the path already has, and adds the
    // matching execute rights only when the path is a folder, so folders become enterable while
    // files are not made executable. The owner's own bits are left as they are.
    QFile::setPermissions(path,
                          QFile::permissions(path) | QFile::ReadOther | QFile::ReadGroup
                              | (QFileInfo(path).isDir() ? QFile::ExeOther | QFile::ExeGroup
                                                         : QFileDevice::Permissions()));
}
#endif

} // namespace

// Each case runs the built program as a separate process and judges it only from outside: by
// whether it is still running after a wait, and by what it leaves in its data folder.
class TestProgramStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comesUpOnBrokenFolders_data();
    void comesUpOnBrokenFolders();
    void secondCopyIsTurnedAway();
};

// The row name doubles as the kind string that the test compares against. Renaming a row silently
// changes which setup it gets.
void TestProgramStart::comesUpOnBrokenFolders_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "good folder", "zero-byte data.bcs", "data.bcs of random bytes",
                              "data.bcs from Access", "read-only data.000", "list file is a folder",
                              "first scheme is a folder", "folder nobody may write" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestProgramStart::comesUpOnBrokenFolders()
{
    QFETCH(QString, kind);
    QTemporaryDir data;
    const QDir folder(data.path());
    // The folder is first made valid: a template data.000, a list file and two scheme files. Each
    // row then breaks one piece of it.
    QVERIFY(folder.mkpath(QStringLiteral("local")));
    QVERIFY(QFile::copy(QStringLiteral(BELLS_BUILT_TEMPLATE), folder.filePath("data.000")));
    // This is 42 copies of " :", an 84-character line. Each scheme file gets ten of these lines.
    const QString scheme = QStringLiteral(" :").repeated(42);
    // The two names at the end of the list match the two scheme files written just below.
    TextFile::writeLines(folder.filePath("local/spisok.ini"),
                         { "", "", "---", "", "", "---", "Основное", "Вторая" });
    TextFile::writeLines(folder.filePath("local/Основное.ini"), QStringList(10, scheme));
    TextFile::writeLines(folder.filePath("local/Вторая.ini"), QStringList(10, scheme));

    // This stays empty for rows that write no data.bcs. In the zero-byte row it is written as an
    // empty file.
    QByteArray broken;
    if (kind == QLatin1String("zero-byte data.bcs"))
        broken = "";
    else if (kind == QLatin1String("data.bcs of random bytes"))
        broken = QByteArray::fromHex("9c3a51f0e2d47b886a0c1f95d3e7b2a4").repeated(512);
    else if (kind == QLatin1String("data.bcs from Access"))
        broken = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2028, '\0');
    // Only three rows, "zero-byte data.bcs" and the two starting with "data.bcs", write a
    // data.bcs. These are the rows that expect it to be set aside.
    const bool setsAside = kind.startsWith(QLatin1String("data.bcs")) || kind.startsWith("zero");
    if (setsAside)
        QVERIFY(writeBytes(folder.filePath("data.bcs"), broken));
    // Owner read only: the program cannot write data.000, yet it must still end up with a usable
    // data.bcs.
    if (kind == QLatin1String("read-only data.000"))
        QVERIFY(QFile::setPermissions(folder.filePath("data.000"), QFile::ReadOwner));
    // A folder with the file's name makes any attempt to open it as a file fail.
    if (kind == QLatin1String("list file is a folder")) {
        QVERIFY(QFile::remove(folder.filePath("local/spisok.ini")));
        QVERIFY(folder.mkpath(QStringLiteral("local/spisok.ini")));
    }
    if (kind == QLatin1String("first scheme is a folder")) {
        QVERIFY(QFile::remove(folder.filePath("local/Основное.ini")));
        QVERIFY(folder.mkpath(QStringLiteral("local/Основное.ini")));
    }

    QString program = QStringLiteral(BELLS_PROGRAM);
    QStringList arguments;
    QTemporaryDir programCopy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN // Qt for Windows is built without the offscreen platform
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
#else
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#endif
    // Note that XDG_CONFIG_HOME also points here, so whatever the program stores through the
    // standard locations stays in this throwaway folder.
    QTemporaryDir runtime; // its own single-instance lock, whatever else runs on the machine
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path());
    // This row checks that the program still stays up when it can write nothing into its data
    // folder.
    if (kind == QLatin1String("folder nobody may write")) {
#ifndef Q_OS_UNIX
        QSKIP("Windows keeps writing into a folder marked read-only");
#else
        // Every path the program must read is opened to others, so the unprivileged user in the
        // root case can still read it.
        for (const QString &path :
             { data.path(), folder.filePath("local"), folder.filePath("data.000"),
               folder.filePath("local/spisok.ini"), folder.filePath("local/Основное.ini"),
               folder.filePath("local/Вторая.ini") })
            openToOthers(path);
        // A root run cannot be stopped by removing write rights, so it switches user instead.
        if (geteuid() == 0) {
            // Root writes anywhere: run the program as the unprivileged user, from a copy it
            // may execute wherever the build lies.
            const QString copy = programCopy.filePath(QStringLiteral("bells"));
            QVERIFY(QFile::copy(program, copy));
            openToOthers(programCopy.path());
            openToOthers(copy);
            QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOther);
            // setpriv sets user and group 65534 and drops supplementary groups before running the
            // copy. That user has no write right on the root-owned data folder.
            arguments = { "--reuid=65534", "--regid=65534", "--clear-groups", copy };
            program = QStringLiteral("setpriv");
            // The runtime folder was made by root with owner-only rights, so the variable is
            // removed rather than pointing at a folder the new user cannot enter.
            environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        } else {
            // Owner read and enter only, with no write: the program can read its files but create
            // nothing.
            QVERIFY(QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
#endif
    }

    QProcess bells;
    bells.setWorkingDirectory(data.path());
    bells.setProcessEnvironment(environment);
    bells.setProcessChannelMode(QProcess::MergedChannels);
    bells.start(program, arguments);
    QVERIFY(bells.waitForStarted(5000));
    // Any exit within 3 s counts as a failure, and the failure message carries the exit code and
    // the merged output.
    const bool ended = bells.waitForFinished(3000);
    const QByteArray output = bells.readAll();
    QVERIFY2(!ended,
             qPrintable(QStringLiteral("ended with code %1:\n%2")
                            .arg(bells.exitCode())
                            .arg(QString::fromLocal8Bit(output))));
    // The process is killed and waited for before its files are inspected.
    bells.kill();
    bells.waitForFinished(5000);
    // Owner write is restored so the temporary folder can be removed afterwards.
    QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString inUse = folder.filePath("data.bcs");
    // For the unwritable folder, success means no data.bcs appeared, so the usable-file checks do
    // not apply.
    if (kind == QLatin1String("folder nobody may write")) {
        QVERIFY(!QFile::exists(inUse)); // nothing could be written, and nothing was
        return;
    }
    QVERIFY(isUsableSettingsFile(inUse));
    // The file must be writable by its owner even in the read-only data.000 row.
    QVERIFY(QFile::permissions(inUse) & QFile::WriteOwner);
    // A broken file is kept as data.bcs.broken-<suffix>: exactly one copy for broken rows, and
    // none otherwise. Its bytes must equal what was written, so nothing was lost.
    const QStringList kept = folder.entryList({ QStringLiteral("data.bcs.broken-*") });
    QCOMPARE(kept.size(), setsAside ? 1 : 0);
    if (setsAside)
        QCOMPARE(bytesOf(folder.filePath(kept.first())), broken);
}

// Two copies on one X display (Xvfb): the second shows "Программа уже запущена" and ends when
// its message is closed with a click; the first runs on.
void TestProgramStart::secondCopyIsTurnedAway()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty())
        QSKIP("needs Xvfb and xdotool");
    // The display number is 150 plus the pid modulo 100, so pid 12345 gives :195. The range :150
    // to :249 keeps parallel runs mostly apart.
    const QString display
        = QStringLiteral(":%1").arg(150 + QCoreApplication::applicationPid() % 100);
    QProcess server;
    server.start(xvfb,
                 { display, QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp") });
    QVERIFY(server.waitForStarted());
    // This is a fixed pause for the server to start accepting clients, since its readiness is not
    // checked.
    QTest::qWait(800);

    QTemporaryDir data;
    QTemporaryDir runtime;
    QDir(data.path()).mkpath(QStringLiteral("local"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path());
    // Both copies share the data folder and the runtime folder, so the second one finds the first
    // one's lock.
    const auto startCopy = [&](QProcess &copy) {
        copy.setWorkingDirectory(data.path());
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QStringLiteral(BELLS_PROGRAM), {});
        return copy.waitForStarted(5000);
    };
    QProcess first;
    QVERIFY(startCopy(first));
    // The first copy must still be running after 2.5 s before the second is started.
    QVERIFY(!first.waitForFinished(2500));
    QProcess second;
    QVERIFY(startCopy(second));
    QVERIFY(!second.waitForFinished(2500)); // waits with its message on screen

    // "Понятно" of the message window, centred on the screen.
    QProcess click;
    click.setProcessEnvironment(environment);
    click.start(xdotool,
                { QStringLiteral("mousemove"), QStringLiteral("642"), QStringLiteral("452"),
                  QStringLiteral("click"), QStringLiteral("1") });
    // Generous: under a sanitizer, with the machine busy, the X server may answer slowly.
    QVERIFY(click.waitForFinished(15000));
    // Once clicked, the second copy must end within 15 s with code 0, while the first keeps
    // running.
    const bool ended = second.waitForFinished(15000);
    const QByteArray output = second.readAll();
    QVERIFY2(ended, output.constData());
    QVERIFY2(second.exitCode() == 0, output.constData());
    QCOMPARE(first.state(), QProcess::Running);
    // Both copies of the program and the X server are killed, so nothing outlives the test.
    first.kill();
    first.waitForFinished(5000);
    server.kill();
    server.waitForFinished(5000);
}

BELLS_TEST_GUILESS_MAIN(TestProgramStart)
#include "tst_program_start.moc"
