// The school's defaults for a new data folder (school.ini): what is read from good, partial and
// unreadable files, and that a first start takes them while a folder with its settings never
// changes.
#include "core/common/globals.h"
#include "core/settings/school_defaults.h"
#include "core/settings/school_ini_server.h"
#include "core/settings/settings_layout.h"
#include "core/settings/settings_store.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The line for "учитель" with the salt "saltsaltsaltsalt", as Python's hashlib makes it too.
const QByteArray kHash
    = "pbkdf2-sha256$100000$c2FsdHNhbHRzYWx0c2FsdA==$5BHGooYfqG1kCqPQm6nSB2dCMgOdOyItAVLyXZZl4dg=";

} // namespace

// Checks the school.ini defaults in four ways: parseSchoolIni on bytes handed in directly, the
// first-start path through openSettingsStore and applySchoolDefaults, the launchers' mark read by
// takeFirstStart, and writeSchoolServer on a real file. Each test makes its own TempDataFolder or
// QTemporaryDir, so no test sees another's files.
class TestSchoolDefaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void firstStartTakesTheDefaults();
    void launchersMarkTheFirstStart();
    void describedForTheAdministrator();
    void installerWritesTheServer_data();
    void installerWritesTheServer();
};

// Each row gives the raw bytes of a file, then the four values expected back in the order address,
// port, mode, lockPassword, and the exact problem lines in file order. A value that is refused or
// absent comes back as an empty string.
void TestSchoolDefaults::parse_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("read"); // address, port, mode, password
    QTest::addColumn<QStringList>("problems");
    // Adding kHash to the char literals yields a QByteArray, which is what the "file" column
    // holds. All four values are taken and nothing is reported.
    QTest::newRow("good")
        << "[server]\naddress=10.0.0.5\nport=47001\nmode=server\n[lock]\npassword=" + kHash + "\n"
        << QStringList { "10.0.0.5", "47001", "server", kHash } << QStringList();
    // The leading BOM is skipped and the section name matches whatever its case ("[Server]"). The
    // key and value are trimmed, and a ';' after the value starts a comment, so the address reads
    // as 10.0.0.5. The "#" line is a comment too, so port stays empty. None of this is reported as
    // a problem.
    QTest::newRow("comments, CR LF, spaces, a BOM")
        << "\xEF\xBB\xBF; the school's server\r\n[Server]\r\n  address = 10.0.0.5 ; main\r\n"
           "# port later\r\nmode=local\r\n"_qba
        << QStringList { "10.0.0.5", "", "local", "" } << QStringList();
    QTest::newRow("partial: bad lines named, the rest holds")
        << "[server]\naddress=school.local\nport=70000\nmode=server\nspeed=fast\nnothing here\n"
           "[lock]\npassword=secret\n[other]\n"_qba
        << QStringList { "", "", "server", "" }
        << QStringList {
               "строка 2: «address=school.local» — адрес должен быть IP-адресом, например 10.0.0.5",
               "строка 3: «port=70000» — порт должен быть числом от 1 до 65535",
               "строка 5: «speed=fast» — неизвестный параметр",
               "строка 6: «nothing here» — нет знака «=»",
               "строка 8: «password=secret» — нужна строка пароля из «bells --password-hash», не "
               "сам пароль",
               "строка 9: «[other]» — неизвестный раздел"
           };
    QTest::newRow("not UTF-8") << "[server]\naddress=10.0.0.5\n\xff\xfe\n"_qba
                               << QStringList { "10.0.0.5", "", "", "" }
                               << QStringList { QStringLiteral(
                                      "строка 3: «\uFFFD\uFFFD» — нет знака «=»") };
}

// found must be true for every row, since the bytes are given directly. QTEST compares the four
// fields, packed into one list, against the "read" column.
void TestSchoolDefaults::parse()
{
    QFETCH(QByteArray, file);
    const SchoolDefaults defaults = parseSchoolIni(file);
    QVERIFY(defaults.found);
    QTEST((QStringList { defaults.address, defaults.port, defaults.mode, defaults.lockPassword }),
          "read");
    QTEST(defaults.problems, "problems");
}

// The first start of a folder takes the file; later starts, and a folder whose settings were
// there already, keep what they have.
void TestSchoolDefaults::firstStartTakesTheDefaults()
{
    TempDataFolder data;
    QVERIFY(writeBytes(data.schoolIni(),
                       "[server]\naddress=10.0.0.5\nport=47001\nmode=server\n"
                       "port=x\n[lock]\npassword="
                           + kHash + "\n"));
    // An empty string from openSettingsStore means success. madeNew true marks the new store that
    // the first start applies the defaults to.
    bool madeNew = false;
    QVERIFY(openSettingsStore(adr, &madeNew).isEmpty());
    QVERIFY(madeNew);
    // schoolIniPath() must lead into this temporary folder, as the next comparison checks.
    const QString path = schoolIniPath();
    QCOMPARE(path, data.schoolIni());
    QCOMPARE(applySchoolDefaults(readSchoolIni(path), path),
             QStringLiteral("В файле %1 не прочитаны строки (остальные применены):\n"
                            "строка 5: «port=x» — порт должен быть числом от 1 до 65535")
                 .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(readSetting(Cell::ServerAddress), QStringLiteral("10.0.0.5"));
    QCOMPARE(readSetting(Cell::ServerPort), QStringLiteral("47001"));
    // mode=server is stored as LocalMode "0", and the lock's hash line is stored as it stands.
    QCOMPARE(readSetting(Cell::LocalMode), QStringLiteral("0"));
    QCOMPARE(readSetting(Cell::AdminPassword), QString::fromLatin1(kHash));

    // A user change followed by a second open gives madeNew false and keeps 10.0.0.9. The defaults
    // are not taken again.
    writeSetting(Cell::ServerAddress, QStringLiteral("10.0.0.9")); // the user's own change
    QVERIFY(openSettingsStore(adr, &madeNew).isEmpty());
    QVERIFY(!madeNew);
    QCOMPARE(readSetting(Cell::ServerAddress), QStringLiteral("10.0.0.9"));
    // The store is closed before the temporary folder goes at the end of the scope.
    closeSettingsStore();

    // No file: nothing to take, nothing to say.
    QCOMPARE(applySchoolDefaults(readSchoolIni(data.path("none.ini")), path), QString());
}

// A folder the launchers made from the example brings its own settings file: their mark makes
// its first start take the defaults, once.
void TestSchoolDefaults::launchersMarkTheFirstStart()
{
    TempDataFolder data;
    // takeFirstStart is true when its flag says so, or when the mark file exists, and it removes
    // the mark. The sequence is: no mark and false gives false; true gives true; a mark with false
    // gives true and deletes the mark; false again gives false, so the mark is taken once.
    QVERIFY(!takeFirstStart(adr, false));
    QVERIFY(takeFirstStart(adr, true));
    QVERIFY(writeBytes(data.path(kFirstStartMark), {}));
    QVERIFY(takeFirstStart(adr, false));
    QVERIFY(!QFile::exists(data.path(kFirstStartMark)));
    QVERIFY(!takeFirstStart(adr, false));
}

void TestSchoolDefaults::describedForTheAdministrator()
{
    // When the file is missing, the report gives the path and one line saying that new folders
    // start from the program's own settings.
    QCOMPARE(
        describeSchoolDefaults(readSchoolIni("/nonexistent/school.ini"), "/nonexistent/school.ini"),
        QStringLiteral("school.ini: %1\nфайла нет: новые папки данных начинают с настроек "
                       "программы\n")
            .arg(QDir::toNativeSeparators("/nonexistent/school.ini")));
    const SchoolDefaults defaults
        = parseSchoolIni("[server]\naddress=10.0.0.5\nmode=lo\n[lock]\npassword=" + kHash);
    QCOMPARE(describeSchoolDefaults(defaults, "/etc/bells/school.ini"),
             QStringLiteral("school.ini: %1\n[server] address = 10.0.0.5\n[server] port = (не "
                            "указано)\n[server] mode = (не указано)\n[lock] password = задан\n"
                            "не прочитано: строка 3: «mode=lo» — режим — server или local\n")
                 .arg(QDir::toNativeSeparators("/etc/bells/school.ini")));
}

// What `bells --set-school-server` (the MSI's SERVER and PORT) makes of the file that is there:
// a [server] section in place of the old one, everything else kept; bad input writes nothing.
void TestSchoolDefaults::installerWritesTheServer_data()
{
    // "-" in before or after stands for "no file" and is never written as content.
    QTest::addColumn<QByteArray>("before"); // "-": no file
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QByteArray>("after"); // the file afterwards
    QTest::addColumn<bool>("written");
    // A new file is written with CRLF line ends and always gets mode=server.
    QTest::newRow("no file yet")
        << "-"_qba
        << "10.0.0.5"
        << "47001"
        << "[server]\r\naddress=10.0.0.5\r\nport=47001\r\nmode=server\r\n"_qba << true;
    // An empty port leaves the port line out altogether.
    QTest::newRow("no port") << "-"_qba
                             << "10.0.0.5"
                             << ""
                             << "[server]\r\naddress=10.0.0.5\r\nmode=server\r\n"_qba << true;
    // The old [Server] section is dropped whole, together with its mode=local. The new section
    // goes first, then a blank line, then the comment and [lock] in their order, all converted to
    // CRLF.
    QTest::newRow("the old server replaced, the lock and comments kept")
        << "; ours\n[Server]\naddress=10.0.0.1\nmode=local\n[lock]\npassword=" + kHash + "\n"
        << "10.0.0.5"
        << "47001"
        << "[server]\r\naddress=10.0.0.5\r\nport=47001\r\nmode=server\r\n\r\n; ours\r\n"
           "[lock]\r\npassword="
            + kHash + "\r\n"
        << true;
    // An address that is not an IP address writes nothing: the existing file keeps its bytes.
    QTest::newRow("an address that is none") << "[lock]\n"_qba
                                             << "school.local"
                                             << "47001"
                                             << "[lock]\n"_qba << false;
    // A port out of range creates no file at all.
    QTest::newRow("a port that is none") << "-"_qba
                                         << "10.0.0.5"
                                         << "70000"
                                         << "-"_qba << false;
}

void TestSchoolDefaults::installerWritesTheServer()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QByteArray, after);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("school.ini"));
    // A file is written beforehand only when the row has bytes, so the "-" rows start with no
    // school.ini.
    if (before != "-")
        QVERIFY(writeBytes(path, before));
    const QString problem = writeSchoolServer(path, address, port);
    // An empty problem string means the file was written. Any text means nothing changed.
    QCOMPARE(problem.isEmpty(), written);
    // A missing file compares as "-", matching the sentinel in the "after" column.
    QCOMPARE(QFile::exists(path) ? bytesOf(path) : "-"_qba, after);
    // A written file must read back with no problems, the given address and mode server.
    if (written) {
        const SchoolDefaults read = readSchoolIni(path);
        QVERIFY(read.problems.isEmpty());
        QCOMPARE(read.address, address);
        QCOMPARE(read.mode, QStringLiteral("server"));
    }
}

BELLS_TEST_MAIN(TestSchoolDefaults)
#include "tst_school_defaults.moc"
