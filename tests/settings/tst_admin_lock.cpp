// The administrator's lock without windows: the password line (its round trip, the lines it
// refuses, a line made elsewhere), the school's policy file, and the lock's answers, wait and
// opening against a real settings file.
#include "core/common/globals.h"
#include "core/server/school_policy.h"
#include "core/settings/admin_lock.h"
#include "core/settings/password_hash.h"
#include "core/settings/settings_model.h"
#include "core/settings/settings_store.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "учитель" with the salt "saltsaltsaltsalt", made by Python's hashlib.pbkdf2_hmac: the program
// reads lines an administrator makes with other tools.
const QString kTeacherLine = u"pbkdf2-sha256$100000$c2FsdHNhbHRzYWx0c2FsdA==$"
                             "5BHGooYfqG1kCqPQm6nSB2dCMgOdOyItAVLyXZZl4dg="_s;

} // namespace

class TestAdminLock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void aLineMadeIsCheckedAndHoldsNoPassword();
    void aLineMadeElsewhereIsChecked();
    void linesThatAreNoHash_data();
    void linesThatAreNoHash();
    void policyFile_data();
    void policyFile();
    void policyCacheComesAndGoes();
    void answersAndTheWaitAfterThreeWrong();
    void theSchoolsPasswordWinsWhileItIsSet();
    void ownPasswordSetChangedRemoved();

private:
    std::unique_ptr<TempDataFolder> m_data;
    std::unique_ptr<SettingsModel> m_settings;
    std::unique_ptr<AdminLock> m_lock;
    // The time the lock reads through monotonicMs, moved by hand so that the wait after wrong
    // answers is tested without sleeping.
    qint64 m_nowMs = 0;
};

void TestAdminLock::init()
{
    // Each case gets a fresh data folder and settings store, so a password set in one case never
    // reaches the next.
    m_data = std::make_unique<TempDataFolder>();
    openSettingsStore(m_data->path(QString()));
    m_settings = std::make_unique<SettingsModel>();
    m_settings->load();
    m_lock = std::make_unique<AdminLock>(m_settings.get(), nullptr);
    m_nowMs = 1000;
    // The lock now reads its clock from m_nowMs, starting at 1000 ms.
    m_lock->monotonicMs = [this] { return m_nowMs; };
}

void TestAdminLock::cleanup()
{
    // Teardown runs in the reverse order of init: the lock before the model it was given, and the
    // store closed before its folder is removed.
    m_lock.reset();
    m_settings.reset();
    closeSettingsStore();
    m_data.reset();
}

void TestAdminLock::aLineMadeIsCheckedAndHoldsNoPassword()
{
    // The line has four '$'-separated fields: the scheme, an iteration count, a base64 salt of 16
    // bytes and a base64 hash.
    const QString line = PasswordHash::make(u"Пароль 1"_s);
    const QStringList parts = line.split(u'$');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts.at(0), u"pbkdf2-sha256"_s);
    QVERIFY(parts.at(1).toInt() >= 100000);
    QCOMPARE(QByteArray::fromBase64(parts.at(2).toLatin1()).size(), 16);
    QVERIFY(!line.contains(u"Пароль"_s));
    QVERIFY(PasswordHash::isLine(line));
    QVERIFY(PasswordHash::matches(line, u"Пароль 1"_s));
    // matches is case-sensitive, and an empty candidate never matches.
    QVERIFY(!PasswordHash::matches(line, u"пароль 1"_s));
    QVERIFY(!PasswordHash::matches(line, QString()));
    // Each line has a salt of its own.
    QVERIFY(PasswordHash::make(u"Пароль 1"_s) != line);
}

void TestAdminLock::aLineMadeElsewhereIsChecked()
{
    QVERIFY(PasswordHash::matches(kTeacherLine, u"учитель"_s));
    QVERIFY(!PasswordHash::matches(kTeacherLine, u"ученик"_s));
    // With a fixed salt and count, makeWith gives back the very same line, so a line made by
    // another PBKDF2-SHA256 tool is checked the same way.
    QCOMPARE(PasswordHash::makeWith(u"учитель"_s, "saltsaltsaltsalt", 100000), kTeacherLine);
}

void TestAdminLock::linesThatAreNoHash_data()
{
    QTest::addColumn<QString>("line");
    // The salt and the hash of kTeacherLine, so each row differs from a valid line in one field
    // only.
    const QString salt = u"c2FsdHNhbHRzYWx0c2FsdA=="_s;
    const QString hash = u"5BHGooYfqG1kCqPQm6nSB2dCMgOdOyItAVLyXZZl4dg="_s;
    QTest::newRow("the password itself") << u"учитель"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("another scheme") << u"sha1$100000$%1$%2"_s.arg(salt, hash);
    // Counts outside the accepted range are refused at both ends, 1000 below it and 2000000000
    // above it.
    QTest::newRow("too few iterations") << u"pbkdf2-sha256$1000$%1$%2"_s.arg(salt, hash);
    // A policy from the server must not freeze every computer on a check.
    QTest::newRow("too many iterations") << u"pbkdf2-sha256$2000000000$%1$%2"_s.arg(salt, hash);
    QTest::newRow("no number") << u"pbkdf2-sha256$many$%1$%2"_s.arg(salt, hash);
    QTest::newRow("salt not base64") << u"pbkdf2-sha256$100000$соль!$%1"_s.arg(hash);
    QTest::newRow("short hash") << u"pbkdf2-sha256$100000$%1$aGFzaA=="_s.arg(salt);
    // A fifth field makes the line invalid even though the first four are right.
    QTest::newRow("a field more") << kTeacherLine + u"$x"_s;
}

void TestAdminLock::linesThatAreNoHash()
{
    QFETCH(QString, line);
    QVERIFY(!PasswordHash::isLine(line));
    QVERIFY(!PasswordHash::matches(line, u"учитель"_s));
    // A line that is no hash never matches, not even itself, so a plain password kept in the
    // setting does not open the lock with that same text.
    QVERIFY(!PasswordHash::matches(line, line));
}

void TestAdminLock::policyFile_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("line");
    // passwordLine finds a password key with or without a section, comment lines, CR LF or spaces
    // around '='; a value that is no valid line gives an empty result.
    QTest::newRow("the line") << u"password="_s + kTeacherLine << kTeacherLine;
    QTest::newRow("a section, comments, CR LF, spaces")
        << u"; school policy\r\n[lock]\r\n  password = "_s + kTeacherLine + u"\r\n"_s
        << kTeacherLine;
    QTest::newRow("no password line") << u"[lock]\nuser=admin\n"_s << QString();
    QTest::newRow("the password itself, which locks nothing")
        << u"password=учитель\n"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestAdminLock::policyFile()
{
    QFETCH(QString, content);
    QFETCH(QString, line);
    QCOMPARE(SchoolPolicy::passwordLine(content), line);
    // A password line that locks nothing is told; no line at all is no problem.
    QCOMPARE(SchoolPolicy::problem(content).isEmpty(),
             !line.isEmpty() || !content.contains(u"password"_s));
}

void TestAdminLock::policyCacheComesAndGoes()
{
    // The cache lives in server/policy.ini in the data folder, whose folder is made first.
    QVERIFY(QDir(m_data->path(QString())).mkpath(u"server"_s));
    QCOMPARE(SchoolPolicy::cachedPasswordLine(), QString());
    SchoolPolicy::saveCache(u"password="_s + kTeacherLine);
    QCOMPARE(SchoolPolicy::cachePath(), m_data->path(u"server/policy.ini"_s));
    QCOMPARE(SchoolPolicy::cachedPasswordLine(), kTeacherLine);
    // Saving empty content removes the cache file instead of writing an empty one, so the cached
    // line is empty again.
    SchoolPolicy::saveCache(QString()); // gone from the server
    QVERIFY(!QFile::exists(SchoolPolicy::cachePath()));
    QCOMPARE(SchoolPolicy::cachedPasswordLine(), QString());
}

void TestAdminLock::answersAndTheWaitAfterThreeWrong()
{
    QVERIFY(!m_lock->passwordSet());
    QVERIFY(!m_lock->isLocked());
    // Setting the line in the model is enough to lock.
    m_settings->setText(Cell::AdminPassword, kTeacherLine);
    QVERIFY(m_lock->isLocked());

    using Answer = AdminLock::Answer;
    QCOMPARE(m_lock->check(u"ученик"_s), Answer::Wrong);
    // Wrong answers count only in a row: the right one clears the count, so the three wrong ones
    // below start from zero.
    QCOMPARE(m_lock->check(u"учитель"_s), Answer::Right); // a right one starts the count again
    QCOMPARE(m_lock->check(u"1"_s), Answer::Wrong);
    QCOMPARE(m_lock->check(u"2"_s), Answer::Wrong);
    QCOMPARE(m_lock->secondsToWait(), 0);
    QCOMPARE(m_lock->check(u"3"_s), Answer::Wrong);
    // The third wrong answer in a row starts a 30-second wait, measured on monotonicMs.
    QCOMPARE(m_lock->secondsToWait(), 30);
    // While the wait runs even the right one is not taken.
    QCOMPARE(m_lock->check(u"учитель"_s), Answer::Wait);
    m_nowMs += 29500;
    // With 500 ms left, secondsToWait rounds up to 1; at exactly 30000 ms it is 0 and the right
    // answer is taken.
    QCOMPARE(m_lock->secondsToWait(), 1);
    QCOMPARE(m_lock->check(u"учитель"_s), Answer::Wait);
    m_nowMs += 500;
    QCOMPARE(m_lock->secondsToWait(), 0);
    QCOMPARE(m_lock->check(u"учитель"_s), Answer::Right);

    // A right answer alone opens nothing; keepOpen does, until close.
    QVERIFY(m_lock->isLocked());
    QSignalSpy changes(m_lock.get(), &AdminLock::lockChanged);
    m_lock->keepOpen();
    QVERIFY(!m_lock->isLocked());
    m_lock->close();
    QVERIFY(m_lock->isLocked());
    // keepOpen and close each emit lockChanged once, hence two signals.
    QCOMPARE(changes.size(), 2);
}

void TestAdminLock::theSchoolsPasswordWinsWhileItIsSet()
{
    const QString own = PasswordHash::make(u"свой"_s);
    m_settings->setText(Cell::AdminPassword, own);
    QString school = kTeacherLine;
    // The function is asked again on each call, so clearing the captured string takes effect at
    // once.
    m_lock->schoolPasswordLine = [&school] { return school; };
    QVERIFY(m_lock->bySchool());
    // While a school line is set, this computer's own password answers Wrong.
    QCOMPARE(m_lock->check(u"свой"_s), AdminLock::Answer::Wrong);
    QCOMPARE(m_lock->check(u"учитель"_s), AdminLock::Answer::Right);
    // The school's policy gone: this computer's own password again.
    school.clear();
    QVERIFY(!m_lock->bySchool());
    QVERIFY(m_lock->isLocked());
    QCOMPARE(m_lock->check(u"учитель"_s), AdminLock::Answer::Wrong);
    QCOMPARE(m_lock->check(u"свой"_s), AdminLock::Answer::Right);
    // Without an own one, nothing is locked.
    m_settings->setText(Cell::AdminPassword, QString());
    QVERIFY(!m_lock->isLocked());
}

void TestAdminLock::ownPasswordSetChangedRemoved()
{
    // With no own password set, isOwnPassword accepts any text.
    QVERIFY(m_lock->isOwnPassword(u"anything"_s)); // none set yet
    QVERIFY(m_lock->setOwnPassword(u"секрет-42"_s));
    QVERIFY(m_lock->hasOwnPassword());
    QVERIFY(m_lock->isOwnPassword(u"секрет-42"_s));
    QVERIFY(!m_lock->isOwnPassword(u"секрет-43"_s));
    // The setting holds a hash line, and the model shows that same text.
    const QString stored = readSetting(Cell::AdminPassword);
    QVERIFY(PasswordHash::isLine(stored));
    QCOMPARE(m_settings->text(Cell::AdminPassword), stored);

    // The settings file read as it is on disk holds the line and never the password.
    closeSettingsStore();
    QDirIterator files(m_data->path(QString()), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QByteArray bytes = bytesOf(files.next());
        QVERIFY2(!bytes.contains(u"секрет-42"_s.toUtf8()), qPrintable(files.filePath()));
    }
    openSettingsStore(m_data->path(QString()));

    // An empty password removes the own one: the setting becomes empty rather than a hash of the
    // empty text.
    QVERIFY(m_lock->setOwnPassword(QString()));
    QVERIFY(!m_lock->hasOwnPassword());
    QCOMPARE(readSetting(Cell::AdminPassword), QString());
}

BELLS_TEST_GUILESS_MAIN(TestAdminLock)
#include "tst_admin_lock.moc"
