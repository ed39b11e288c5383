// The settings store against real SQLite files: the template and its copy rule, reads that never
// fail, writes that store exactly what was typed.
#include "core/common/app_error.h"
#include "core/common/clock.h"
#include "core/settings/settings_layout.h"
#include "core/settings/settings_store.h"
#include "support/file_bytes.h"
#include "support/read_only_folder.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads one cell of the Setting table by column name and row id through SchitDan, with the id
// passed as text, so a test can reach any row, including rows no Cell constant names.
QString cell(const QString &column, int id)
{
    return SchitDan(column, QStringLiteral("Setting"), QString::number(id));
}

// A template of the school's own: its bell volume tells its values from the built-in ones.
void writeSchoolTemplate(const QString &path)
{
    QVERIFY(createSettingsDatabase(path));
    // Uses its own named connection, "t", so it runs beside the store's connection. On failure
    // QVERIFY returns only from this helper, so the calling test goes on.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("t"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE Setting SET set_2 = '35' WHERE id = 1")));
    db.close();
    // The handle is dropped before removeDatabase because Qt keeps the connection, with a warning,
    // while a QSqlDatabase copy of it still exists.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("t"));
}

// Runs statements on a fresh SQLite file.
void writeDatabase(const QString &path, const QStringList &statements)
{
    {
        // The inner scope destroys db before removeDatabase for the same reason. The helper is
        // also run on files that createSettingsDatabase has just built, so the statements change
        // an existing database there.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("w"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString &statement : statements)
            QVERIFY(QSqlQuery(db).exec(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("w"));
}

QStringList brokenCopies(const QString &folder)
{
    // Folders are listed too, because a folder standing in for data.bcs is set aside as a folder.
    return QDir(folder).entryList({ QStringLiteral("data.bcs.broken-*") },
                                  QDir::Files | QDir::Dirs);
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Closing the store after every test function lets the next test open its own temporary
    // folder. Each QTemporaryDir is removed when its test returns.
    void cleanup() { closeSettingsStore(); }

    void builtTemplateHoldsInitialValues_data();
    void builtTemplateHoldsInitialValues();
    void olderFileGainsTheLaterRows();
    void firstStartCopiesTemplateSecondDoesNot();
    void withoutTemplateTheDatabaseIsCreated();
    void readsNeverFail_data();
    void readsNeverFail();
    void onlyExactOneIsOn_data();
    void onlyExactOneIsOn();
    void valuesAreStoredAsTyped();
    void writeToMissingRowChangesNothing();
    void failedWriteReachesCaller();
    void brokenDatabaseIsSetAside_data();
    void brokenDatabaseIsSetAside();
    void setAsideNeverOverwrites();
    void brokenTemplateGivesBuiltInValues();
    void readOnlyTemplateGivesWritableCopy();
    void unwritableFolderKeepsSettingsInMemory();
};

void TestSettingsStore::builtTemplateHoldsInitialValues_data()
{
    QTest::addColumn<QString>("column");
    // Each list gives rows 1 to 13 in order, so values[0] is row 1. An empty string means the cell
    // reads as empty text.
    QTest::addColumn<QStringList>("values"); // rows 1 .. 13
    // A new data folder's strip picks its text colour ("Авто", row 8) and stands in the centre of
    // the main screen (row 13).
    QTest::newRow("set_1") << "set_1" << QStringList { "",  "",  "",  "",  "1", "0", "1",
                                                       "2", "1", "0", "0", "",  "0" };
    QTest::newRow("set_2") << "set_2" << QStringList { "80", "40", "1", "0", "1", "0", "1",
                                                       "0",  "1",  "0", "",  "",  "" };
    QTest::newRow("set_3") << "set_3" << QStringList { "0", "0", "0", "0", "0", "70", "17",
                                                       "6", "",  "0", "0", "",  "" };
}

void TestSettingsStore::builtTemplateHoldsInitialValues()
{
    QTemporaryDir dir;
    // The built template is copied in as data.000 into an empty folder, so opening the store
    // copies it to data.bcs and the reads see its values.
    QVERIFY(QFile::copy(QStringLiteral(BELLS_BUILT_TEMPLATE),
                        dir.filePath(QStringLiteral("data.000"))));
    openSettingsStore(dir.path());
    QFETCH(QString, column);
    QFETCH(QStringList, values);
    // The id counts from 1, so row id is compared with values[id - 1].
    for (int id = 1; id <= values.size(); ++id)
        QCOMPARE(cell(column, id), values[id - 1]);
}

// A file of an older copy of the program, rows 1 to 9 only: its values stay and it gains the later
// rows with their defaults; unwritable, it works without them and loses nothing.
void TestSettingsStore::olderFileGainsTheLaterRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bcs"));
    QVERIFY(createSettingsDatabase(path));
    // Leaves rows 1 to 9 and changes the bell volume and row 8 of set_1 away from their defaults.
    // The checks can then tell the values that were kept from freshly added ones.
    writeDatabase(path,
                  { QStringLiteral("DELETE FROM Setting WHERE id > 9"),
                    QStringLiteral("UPDATE Setting SET set_2 = '35' WHERE id = 1"),
                    QStringLiteral("UPDATE Setting SET set_1 = '1' WHERE id = 8") });
    // The bytes are kept to prove that opening the store in a read-only folder writes nothing to
    // the file.
    const QByteArray older = bytesOf(path);
    {
        const ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.works())
            QSKIP("a read-only folder cannot be made here");
        openSettingsStore(dir.path());
        QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("35"));
        QCOMPARE(readSetting(Cell::WarningLead), QString()); // read as off
        closeSettingsStore();
    }
    QCOMPARE(bytesOf(path), older);

    // With the folder writable again, the open adds the missing rows: WarningLead now reads "0"
    // instead of empty, while the changed values stay.
    openSettingsStore(dir.path());
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("35"));
    QCOMPARE(readSetting(Cell::WarningLead), QStringLiteral("0"));
    // The colour the school chose stays: only new data folders start with "Авто".
    QCOMPARE(readSetting(Cell::WhiteText), QStringLiteral("1"));
    QCOMPARE(readSetting(Cell::StripAlong), QStringLiteral("0"));
    writeSetting(Cell::WarningLead, QStringLiteral("2"));
    closeSettingsStore();
    // Reopening after the write shows the added row is not added again over the value written,
    // which stays "2".
    openSettingsStore(dir.path()); // added once, kept as written
    QCOMPARE(readSetting(Cell::WarningLead), QStringLiteral("2"));
}

void TestSettingsStore::firstStartCopiesTemplateSecondDoesNot()
{
    QTemporaryDir dir;
    // A template but no data.bcs: the first open must copy data.000 to data.bcs, and the copy
    // holds the template's bell volume of 80.
    QVERIFY(createSettingsDatabase(dir.filePath(QStringLiteral("data.000"))));
    openSettingsStore(dir.path());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data.bcs"))));
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("80"));
    writeSetting(Cell::BellVolume, QStringLiteral("35"));
    closeSettingsStore();

    openSettingsStore(dir.path()); // second start: data.bcs is kept
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("35"));
    closeSettingsStore();

    // With data.bcs gone, the next open copies the template again, so the bell volume written
    // earlier is lost and 80 is back.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("data.bcs")))); // back to the template
    openSettingsStore(dir.path());
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("80"));
}

void TestSettingsStore::withoutTemplateTheDatabaseIsCreated()
{
    QTemporaryDir dir;
    // With neither data.000 nor data.bcs in the folder, the store still creates data.bcs, here
    // holding the built-in values with local mode on.
    openSettingsStore(dir.path());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data.bcs"))));
    QVERIFY(readFlag(Cell::LocalMode));
    writeFlag(Cell::Autostart, true);
    QCOMPARE(readSetting(Cell::Autostart), QStringLiteral("1"));
}

void TestSettingsStore::readsNeverFail_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("id");
    // Each row names a cell that cannot be read: a row past the table, row 0, an id that is not a
    // number or is empty, an unknown column or table, and a column name carrying SQL text. Every
    // one must read as empty text.
    QTest::newRow("row 99") << "set_1"
                            << "Setting"
                            << "99";
    QTest::newRow("row 0") << "set_2"
                           << "Setting"
                           << "0";
    QTest::newRow("id not a number") << "set_1"
                                     << "Setting"
                                     << "x";
    QTest::newRow("empty id") << "set_1"
                              << "Setting"
                              << "";
    QTest::newRow("unknown column") << "set_4"
                                    << "Setting"
                                    << "1";
    QTest::newRow("column injection") << "set_1 FROM Setting; --"
                                      << "Setting"
                                      << "1";
    QTest::newRow("unknown table") << "set_1"
                                   << "Other"
                                   << "1";
}

void TestSettingsStore::readsNeverFail()
{
    QTemporaryDir dir;
    openSettingsStore(dir.path());
    QFETCH(QString, column);
    QFETCH(QString, table);
    QFETCH(QString, id);
    // An unreadable cell gives an empty QString; the test shows no exception escapes from SchitDan
    // here.
    QCOMPARE(SchitDan(column, table, id), QString());
}

void TestSettingsStore::onlyExactOneIsOn_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    // Only the exact text "1" reads as on. Spaces around it, "true" and "01" all read as off, so
    // the flag is compared as text, not as a number.
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading space") << " 1" << false;
    QTest::newRow("trailing space") << "1 " << false;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("01") << "01" << false;
}

void TestSettingsStore::onlyExactOneIsOn()
{
    QTemporaryDir dir;
    openSettingsStore(dir.path());
    QFETCH(QString, stored);
    // writeSetting stores the text as given, so readFlag sees exactly the listed string.
    writeSetting(Cell::BreakMusic, stored);
    QTEST(readFlag(Cell::BreakMusic), "on");
}

void TestSettingsStore::valuesAreStoredAsTyped()
{
    QTemporaryDir dir;
    openSettingsStore(dir.path());
    // The value mixes quotes, a semicolon, an SQL comment mark and Cyrillic text. It is written to
    // row 3 of set_1, the cell ServerAddress reads, and must come back unchanged.
    const QString typed = QStringLiteral("10.0.0.1'; DROP TABLE Setting; --\"Школа\"");
    ZapisDan(QStringLiteral("Setting"), QStringLiteral("set_1"), typed, QStringLiteral("3"));
    QCOMPARE(readSetting(Cell::ServerAddress), typed);
    // The bell volume still reads 80, which shows the text in the value did not run as a
    // statement.
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("80")); // the table is still there
    // A column name holding SQL text is refused with AppError rather than put into the statement,
    // and the value stored before stays as it was.
    QVERIFY_THROWS_EXCEPTION(AppError,
                             ZapisDan(QStringLiteral("Setting"), QStringLiteral("set_1 = 'x' --"),
                                      QStringLiteral("1"), QStringLiteral("3")));
    QCOMPARE(readSetting(Cell::ServerAddress), typed);
}

void TestSettingsStore::writeToMissingRowChangesNothing()
{
    QTemporaryDir dir;
    openSettingsStore(dir.path());
    // Ids 99 and "y" match no row. Neither write throws, and neither creates a row.
    ZapisDan(QStringLiteral("Setting"), QStringLiteral("set_1"), QStringLiteral("x"),
             QStringLiteral("99"));
    ZapisDan(QStringLiteral("Setting"), QStringLiteral("set_1"), QStringLiteral("x"),
             QStringLiteral("y"));
    QCOMPARE(cell(QStringLiteral("set_1"), 99), QString());
    // None of rows 1 to 10 took the value, so a write that matches no row lands nowhere else.
    for (int id = 1; id <= 10; ++id)
        QVERIFY(cell(QStringLiteral("set_1"), id) != QStringLiteral("x"));
}

void TestSettingsStore::failedWriteReachesCaller()
{
    QTemporaryDir dir;
    openSettingsStore(dir.path());
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("80"));
    // SQLite keeps its rollback journal beside the database; a folder in its place makes every
    // write fail, whoever runs the test.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data.bcs-journal")));
    // A write that cannot be stored must throw AppError, and its message must start with the fixed
    // prefix and name data.bcs.
    try {
        writeSetting(Cell::BellVolume, QStringLiteral("50"));
        QFAIL("a write that cannot be stored must throw");
    } catch (const AppError &error) {
        QVERIFY(error.message().startsWith(QStringLiteral("Не удалось сохранить настройку")));
        QVERIFY(error.message().contains(QStringLiteral("data.bcs")));
    }
    // With the journal folder removed, the bell volume still reads 80, so the failed write left no
    // part of its value behind.
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("data.bcs-journal")));
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("80"));
}

void TestSettingsStore::brokenDatabaseIsSetAside_data()
{
    QTest::addColumn<QString>("kind");
    // Eight kinds of unusable data.bcs. Each must be set aside and replaced by a copy of the
    // template.
    for (const char *kind : { "zero bytes", "random bytes", "Access file", "no Setting table",
                              "row 9 missing", "cut short", "damaged page", "a folder" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestSettingsStore::brokenDatabaseIsSetAside()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString inUse = dir.filePath(QStringLiteral("data.bcs"));
    // The school template's bell volume of 35 proves that the replacement came from data.000, not
    // from the built-in values, which give 80.
    writeSchoolTemplate(dir.filePath(QStringLiteral("data.000")));
    if (kind == QLatin1String("zero bytes")) {
        QVERIFY(writeBytes(inUse, QByteArray()));
    } else if (kind == QLatin1String("random bytes")) {
        // A fixed arithmetic pattern instead of real randomness, so every run writes the same 8192
        // bytes.
        QByteArray noise(8192, Qt::Uninitialized);
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<char>((i * 7919 + 13) % 251);
        QVERIFY(writeBytes(inUse, noise));
    } else if (kind == QLatin1String("Access file")) {
        // A 20-byte header of another file format, padded with 4076 zero bytes to 4096 bytes in
        // all.
        QVERIFY(writeBytes(
            inUse, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(4076, '\0')));
    } else if (kind == QLatin1String("no Setting table")) {
        writeDatabase(inUse, { "CREATE TABLE Other (id INTEGER)" });
    } else if (kind == QLatin1String("row 9 missing")) {
        QVERIFY(createSettingsDatabase(inUse));
        writeDatabase(inUse, { "DELETE FROM Setting WHERE id = 9" });
    } else if (kind == QLatin1String("cut short") || kind == QLatin1String("damaged page")) {
        QVERIFY(createSettingsDatabase(inUse));
        QByteArray bytes = bytesOf(inUse);
        // The file must be larger than 4096 bytes, so that cutting it in half or overwriting the
        // 512 bytes at offset 4096 damages a page past the first.
        QVERIFY(bytes.size() > 4096);
        if (kind == QLatin1String("cut short"))
            bytes.truncate(bytes.size() / 2);
        else
            bytes.replace(4096, 512, QByteArray(512, '\xAB'));
        QVERIFY(writeBytes(inUse, bytes));
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data.bcs")));
    }
    const bool folder = kind == QLatin1String("a folder");
    // Read before the open moves the file. It is only compared in the cases that are not a folder.
    const QByteArray original = bytesOf(inUse);

    // The fixed clock makes the set-aside name predictable: its suffix is the fixed date and time
    // as digits. The system clock is restored right after the open.
    Clock::setFixed(QDateTime(QDate(2026, 12, 11), QTime(7, 5, 9)));
    const QStringList notices = openSettingsStore(dir.path());
    Clock::useSystem();

    const QString keptAs = dir.filePath(QStringLiteral("data.bcs.broken-20261211-070509"));
    // Exactly one set-aside copy exists, under the name built from the fixed time, and it is a
    // folder only in the folder case.
    QCOMPARE(brokenCopies(dir.path()), QStringList { QFileInfo(keptAs).fileName() });
    QCOMPARE(QFileInfo(keptAs).isDir(), folder);
    if (!folder)
        QCOMPARE(bytesOf(keptAs), original);
    // The open returns a single notice, and that notice names the set-aside copy.
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().contains(QFileInfo(keptAs).fileName()));
    QVERIFY(isUsableSettingsFile(inUse));
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("35")); // the school's template
    writeSetting(Cell::BellVolume, QStringLiteral("60"));
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("60"));

    closeSettingsStore();
    // The second open finds a usable file, so it returns no notice, sets nothing aside and keeps
    // the value written, 60.
    QVERIFY(openSettingsStore(dir.path()).isEmpty()); // a good file is left alone
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("60"));
    QCOMPARE(brokenCopies(dir.path()).size(), 1);
}

void TestSettingsStore::setAsideNeverOverwrites()
{
    QTemporaryDir dir;
    Clock::setFixed(QDateTime(QDate(2026, 12, 11), QTime(7, 5, 9)));
    // Two broken files are set aside at the same fixed time. The second gets the suffix "-2"
    // instead of replacing the first, and each copy keeps its own bytes.
    for (const QByteArray &bytes : { QByteArray("first"), QByteArray("second") }) {
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("data.bcs")), bytes));
        openSettingsStore(dir.path());
        closeSettingsStore();
    }
    Clock::useSystem();
    QCOMPARE(
        brokenCopies(dir.path()),
        QStringList({ "data.bcs.broken-20261211-070509", "data.bcs.broken-20261211-070509-2" }));
    QCOMPARE(bytesOf(dir.filePath(QStringLiteral("data.bcs.broken-20261211-070509"))),
             QByteArray("first"));
    QCOMPARE(bytesOf(dir.filePath(QStringLiteral("data.bcs.broken-20261211-070509-2"))),
             QByteArray("second"));
}

void TestSettingsStore::brokenTemplateGivesBuiltInValues()
{
    QTemporaryDir dir;
    const QString templateFile = dir.filePath(QStringLiteral("data.000"));
    // An empty template and a junk data.bcs give one notice, and the store falls back to the
    // built-in values: bell volume 80 and local mode on.
    QVERIFY(writeBytes(templateFile, QByteArray(0)));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("data.bcs")), QByteArray("junk")));
    QCOMPARE(openSettingsStore(dir.path()).size(), 1);
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("80"));
    QVERIFY(readFlag(Cell::LocalMode));
    QCOMPARE(bytesOf(templateFile), QByteArray()); // the template is never changed
}

void TestSettingsStore::readOnlyTemplateGivesWritableCopy()
{
    QTemporaryDir dir;
    const QString templateFile = dir.filePath(QStringLiteral("data.000"));
    writeSchoolTemplate(templateFile);
    // The template is made read-only for everyone, yet the copy made from it must be writable by
    // its owner, and a write to it must succeed.
    QVERIFY(QFile::setPermissions(templateFile,
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(openSettingsStore(dir.path()).isEmpty());
    QVERIFY(QFile::permissions(dir.filePath(QStringLiteral("data.bcs"))) & QFile::WriteOwner);
    writeSetting(Cell::BellVolume, QStringLiteral("61"));
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("61"));
}

void TestSettingsStore::unwritableFolderKeepsSettingsInMemory()
{
    // A data folder where no file can be made (here: one that does not exist).
    QTemporaryDir dir;
    // The folder does not exist. The open reports that it could not create the settings file, and
    // it does not create the folder either.
    const QString folder = dir.filePath(QStringLiteral("gone"));
    const QStringList notices = openSettingsStore(folder);
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().startsWith(QStringLiteral("Не удалось создать файл настроек")));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(readFlag(Cell::LocalMode)); // the built-in template: local mode, bells on
    QVERIFY(readFlag(Cell::BellsOn));
    // The write does not throw even though no file exists. The value is held for this run and
    // reads back as 62.
    writeSetting(Cell::BellVolume, QStringLiteral("62")); // kept for this run
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("62"));
}

BELLS_TEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
