// The journal of bells as files: its lines, a month's file that stops at 1 MiB, the months kept,
// and a journal that cannot be written.
#include "core/common/clock.h"
#include "core/schedule/bell_journal.h"
#include "support/read_only_folder.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A Monday at 8:30; it serves both as every line's stamp and as the fixed clock, and its month
// makes the current file 2026-12.log.
const QDateTime kMorning(QDate(2026, 12, 7), QTime(8, 30));

// Reads the whole file as UTF-8 and splits on LF only, dropping empty pieces, so a trailing
// newline adds no empty line and a CR would stay inside a line; an unopenable file gives an empty
// list, so a comparison fails instead of the test crashing.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Each *_data slot fills rows for the slot of the same name, which QTest runs once per row.
class TestBellJournal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lines_data();
    void lines();
    void monthsKept_data();
    void monthsKept();
    void appendsAndRemovesOldMonths();
    void lineFromTheFutureRemovesNothing();
    // QTest calls this after every test function, so a clock fixed by Clock::setFixed does not
    // carry over to the next one.
    void cleanup() { Clock::useSystem(); }
    void fullMonthSaysSoOnce();
    void unwritableFolderDropsTheLine();
};

void TestBellJournal::lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // bellLine shortens a sound file under this folder to a relative path ("sound/2/begin.mp3")
    // but leaves a path outside it whole, as in the music row; the Cyrillic name checks that this
    // works beyond ASCII.
    const QString data = QDir(QStringLiteral("/школа")).absolutePath();
    QTest::newRow("a bell that sounds")
        << BellJournal::bellLine({ kMorning, QStringLiteral("Основное"), 1,
                                   BellJournal::eventName(BellEvent::LessonStart),
                                   data + QStringLiteral("/sound/2/begin.mp3"),
                                   BellJournal::kPlays },
                                 data)
        << "07.12.2026 08:30:00 | Основное | урок 1 | начало | sound/2/begin.mp3 | звучит";
    // Row 0 still prints as "урок 0", and an empty file path prints as "-".
    QTest::newRow("no file for the warning")
        << BellJournal::bellLine({ kMorning, QStringLiteral("Сокращенное"), 0,
                                   BellJournal::eventName(BellEvent::Warning), QString(),
                                   BellJournal::kNoFile },
                                 data)
        << "07.12.2026 08:30:00 | Сокращенное | урок 0 | предупреждение | - | нет файла";
    // Row -1 prints "-" in place of "урок N"; the path outside the data folder stays absolute.
    QTest::newRow("music from elsewhere")
        << BellJournal::bellLine({ kMorning, QStringLiteral("Основное"), -1, BellJournal::kMusic,
                                   QStringLiteral("/mnt/музыка/вальс.mp3"),
                                   BellJournal::kPlaybackFailed },
                                 data)
        << "07.12.2026 08:30:00 | Основное | - | музыка | /mnt/музыка/вальс.mp3 | не удалось "
           "воспроизвести";
    // An event line holds only the stamp and the text, with no bell fields.
    QTest::newRow("an event") << BellJournal::eventLine(kMorning, QStringLiteral("Режим «Сервер»"))
                              << "07.12.2026 08:30:00 | Режим «Сервер»";
}

void TestBellJournal::lines()
{
    QFETCH(QString, line);
    QTEST(line, "expected");
}

void TestBellJournal::monthsKept_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expired");
    // Counted from 13.12.2026, 2025-12 is twelve months back and is kept.
    QTest::newRow("twelve months back are kept")
        << QStringList { "2025-12.log", "2026-01.log", "2026-12.log" } << QStringList {};
    // 2025-11 is thirteen months back and expires; 2024-02, older still, expires too; 2025-12
    // stays.
    QTest::newRow("thirteen are not")
        << QStringList { "2025-11.log", "2025-12.log", "2024-02.log" }
        << QStringList { "2025-11.log", "2024-02.log" };
    // Only names of the exact form YYYY-MM.log are judged, so a suffix, a prefix or a one-digit
    // month keeps a file out of the result.
    QTest::newRow("other files stay")
        << QStringList { "notes.txt", "2020-01.log.bak", "old-2020-01.log", "2020-1.log" }
        << QStringList {};
}

void TestBellJournal::monthsKept()
{
    QFETCH(QStringList, names);
    // A fixed date keeps the result independent of the day the test runs.
    QTEST(BellJournal::expiredFiles(names, QDate(2026, 12, 13)), "expired");
}

// Lines go into the month's file, UTF-8 with LF; the first line of a month removes the months
// past keeping.
void TestBellJournal::appendsAndRemovesOldMonths()
{
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("journal"));
    // Opening a file for writing creates it empty; only the names matter here.
    for (const char *name : { "journal/2025-11.log", "journal/2025-12.log", "journal/notes.txt" }) {
        QFile file(data.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Months are counted back from Clock, not from a line's stamp, so the clock is fixed along
    // with the stamp.
    Clock::setFixed(kMorning);
    BellJournal::append(data.path(), kMorning, QStringLiteral("первая"));
    // The embedded newline is removed, so one entry stays one line: "вторая\nбез переноса" becomes
    // "втораябез переноса".
    BellJournal::append(data.path(), kMorning, QStringLiteral("вторая\nбез переноса"));
    QCOMPARE(linesOf(data.filePath(QStringLiteral("journal/2026-12.log"))),
             QStringList({ "первая", "втораябез переноса" }));
    // December's first line removed 2025-11 (thirteen months back) and left 2025-12 and the file
    // that is not a month.
    QCOMPARE(QDir(data.filePath(QStringLiteral("journal"))).entryList(QDir::Files),
             QStringList({ "2025-12.log", "2026-12.log", "notes.txt" }));
    // In January 2027, 2025-12 becomes thirteen months back, so January's first line removes it.
    Clock::setFixed(kMorning.addMonths(1));
    BellJournal::append(data.path(), kMorning.addMonths(1), QStringLiteral("январь"));
    QCOMPARE(linesOf(data.filePath(QStringLiteral("journal/2027-01.log"))),
             QStringList({ "январь" }));
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("journal/2025-12.log"))));
}

// A line stamped far in the future (a server's clock in 2100) goes into its own month's file,
// and the months kept are still counted from the computer's own date.
void TestBellJournal::lineFromTheFutureRemovesNothing()
{
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("journal"));
    // Both months lie within twelve of December 2026, so neither may go.
    for (const char *name : { "journal/2026-01.log", "journal/2026-11.log" }) {
        QFile file(data.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Clock::setFixed(kMorning);
    // Counting from this 2100 stamp would expire both 2026 files; the expected listing shows that
    // they stay.
    BellJournal::append(data.path(), QDateTime(QDate(2100, 1, 4), QTime(8, 30)),
                        QStringLiteral("из будущего"));
    BellJournal::append(data.path(), kMorning, QStringLiteral("сегодня"));
    QCOMPARE(QDir(data.filePath(QStringLiteral("journal"))).entryList(QDir::Files),
             QStringList({ "2026-01.log", "2026-11.log", "2026-12.log", "2100-01.log" }));
}

// A month that filled its file: one line says so, nothing more is added, the file stays within
// its bound.
void TestBellJournal::fullMonthSaysSoOnce()
{
    QTemporaryDir data;
    const QString path = data.filePath(QStringLiteral("journal/2026-12.log"));
    QDir(data.path()).mkpath(QStringLiteral("journal"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file now holds kMaxFileBytes - 249 bytes, enough room for a few lines but not for
        // twenty.
        file.write(QByteArray(BellJournal::kMaxFileBytes - 250, 'x') + '\n');
    }
    for (int i = 0; i < 20; ++i)
        BellJournal::append(data.path(), kMorning, QStringLiteral("строка %1").arg(i));
    const QStringList lines = linesOf(path);
    // Index 0 is the filler line; value() yields an empty string instead of asserting when the
    // list is short.
    QCOMPARE(lines.value(1), QStringLiteral("строка 0"));
    QVERIFY(lines.size() < 20);
    const QString full = QStringLiteral("Журнал за этот месяц достиг 1 МиБ");
    // The notice must come last, after the lines that fitted.
    QVERIFY2(lines.last().startsWith(full), qPrintable(lines.last()));
    QCOMPARE(lines.filter(full).size(), 1);
    // The bound holds with the notice counted in.
    QVERIFY(QFileInfo(path).size() <= BellJournal::kMaxFileBytes);
}

void TestBellJournal::unwritableFolderDropsTheLine()
{
    QTemporaryDir data;
    {
        const ReadOnlyFolder readOnly(data.path());
        // Some systems cannot make a folder read-only; the test is skipped there instead of
        // failing.
        if (!readOnly.works())
            QSKIP("a read-only folder cannot be made here");
        // The append runs while the folder is read-only and must return without writing.
        BellJournal::append(data.path(), kMorning, QStringLiteral("никуда"));
    }
    // Not even the journal folder was created: the line is dropped.
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("journal"))));
}

BELLS_TEST_GUILESS_MAIN(TestBellJournal)
#include "tst_bell_journal.moc"
