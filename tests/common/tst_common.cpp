// The code page, the text-file module and the general error report.
#include "app/bells_application.h"
#include "core/common/app_error.h"
#include "core/common/cp1251.h"
#include "core/common/text_file.h"
#include "support/file_bytes.h"
#include "support/test_main.h"
#include "ui/common/error_report.h"
#include "ui/common/pictures.h"
#include "ui/common/visibility_events.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace {

// Collects each message that reaches the error report through recordReport; each test that uses it
// clears it first.
QStringList reported;

// Given to setErrorReport by the tests, and removed again with nullptr at their end.
void recordReport(const QString &message)
{
    reported << message;
}

} // namespace

// A Qt Test class: each _data slot supplies named rows to the slot of the same name, which reads
// them with QFETCH or compares against a column with QTEST.
class TestCommon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codePageMatchesPlatformConverter();
    void unencodableCharacters_data();
    void unencodableCharacters();
    void readLineEnds_data();
    void readLineEnds();
    void handWrittenFileMayBeUtf8_data();
    void handWrittenFileMayBeUtf8();
    void writeIsWindows1251WithCrLf();
    void fileErrorsNameThePath();
    void errorInHandlerReachesReport();
    void eachErrorIsReportedOnce();
    void readerStopsAfterTheLinesItNeeds();
    void afterFirstFrame_data();
    void afterFirstFrame();
    void drawnIconsAtTheSizeAsked();
};

void TestCommon::codePageMatchesPlatformConverter()
{
    // Every byte value from 1 to 255, in order.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    // The result is compared with Qt's own converter only where that converter exists; otherwise
    // the test is skipped, not failed.
    QStringDecoder platform("windows-1251");
    if (!platform.isValid())
        QSKIP("Qt here has no converter of its own for windows-1251 (no ICU): nothing to match");
    const QString expected = platform.decode(all);
    // Both directions must agree: the module's decode matches the platform's, and encoding that
    // text gives back the same 255 bytes.
    QCOMPARE(Cp1251::decode(all), expected);
    QCOMPARE(Cp1251::encode(expected), all);
}

void TestCommon::unencodableCharacters_data()
{
    // Each row pairs a text with the bytes Cp1251::encode must give for it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cyrillic and ascii") << QStringLiteral("Ёж 5а") << QByteArray("\xA8\xE6 5\xE0");
    QTest::newRow("euro and numero") << QStringLiteral("€№") << QByteArray("\x88\xB9");
    // A character outside the code page becomes one '?', and a character outside the basic plane,
    // which is two UTF-16 units, still becomes only one.
    QTest::newRow("CJK") << QStringLiteral("a日b") << QByteArray("a?b");
    QTest::newRow("outside the basic plane is one ?") << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::newRow("latin with accent") << QStringLiteral("é") << QByteArray("?");
}

void TestCommon::unencodableCharacters()
{
    QFETCH(QString, text);
    QTEST(Cp1251::encode(text), "bytes");
}

void TestCommon::readLineEnds_data()
{
    // Each row pairs a file's bytes with the lines readLines must return.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList { "a", "b" };
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList { "a", "b" };
    // CR LF and a bare LF end lines alike, and a last line without an end is still returned.
    QTest::newRow("mixed, no final end")
        << QByteArray("a\r\nb\nc") << QStringList { "a", "b", "c" };
    // Empty lines are kept, while a final line end adds no empty line after it, and an empty file
    // gives no lines at all.
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n") << QStringList { "", "", "x" };
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("windows-1251") << QByteArray("\xD3\xF0\xEE\xEA\r\n") << QStringList { "Урок" };
}

void TestCommon::readLineEnds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.ini"));
    QFETCH(QByteArray, bytes);
    // The bytes go to a file in a temporary folder, which is removed when the test ends.
    QVERIFY(writeBytes(path, bytes));
    QTEST(TextFile::readLines(path), "lines");
}

// A file people edit by hand: Notepad saves UTF-8, with or without the byte order mark; older
// editors Windows-1251. The program's own files stay Windows-1251 whatever their bytes.
void TestCommon::handWrittenFileMayBeUtf8_data()
{
    // The same row layout as readLineEnds, read through readLinesCp1251OrUtf8 instead.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("windows-1251") << QByteArray("\xCA\xE0\xED\xE8\xEA\xF3\xEB\xFB\r\n")
                                  << QStringList { "Каникулы" };
    QTest::newRow("utf-8") << QByteArray("; год\n01.06.2027 Каникулы\n")
                           << QStringList { "; год", "01.06.2027 Каникулы" };
    QTest::newRow("utf-8 with its mark") << QByteArray("\xEF\xBB\xBF" "01.06.2027 Лето\r\n")
                                         << QStringList { "01.06.2027 Лето" };
    QTest::newRow("utf-8 with CR LF") << QByteArray("01.06.2027 как пн\r\n")
                                      << QStringList { "01.06.2027 как пн" };
    QTest::newRow("ascii only") << QByteArray("01.06.2027 Holiday\r\n")
                                << QStringList { "01.06.2027 Holiday" };
    // One Windows-1251 line among UTF-8 ones: not UTF-8, so no letter is dropped as invalid.
    QTest::newRow("utf-8 and one windows-1251 line")
        << QByteArray("Лето\n\xCB\xE5\xF2\xEE\n") << QStringList { "Р›РµС‚Рѕ", "Лето" };
}

void TestCommon::handWrittenFileMayBeUtf8()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("calendar.ini"));
    QFETCH(QByteArray, bytes);
    QVERIFY(writeBytes(path, bytes));
    QTEST(TextFile::readLinesCp1251OrUtf8(path), "lines");
    // For the plain UTF-8 row, readLines keeps to Windows-1251 and returns each UTF-8 byte as a
    // separate letter, while the detecting reader above gets the real text.
    if (QTest::currentDataTag() == QLatin1String("utf-8"))
        QCOMPARE(TextFile::readLines(path).value(1), QStringLiteral("01.06.2027 РљР°РЅРёРєСѓР»С‹"));
}

void TestCommon::writeIsWindows1251WithCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Схема.ini"));
    // An empty string in the list still writes its own line end.
    TextFile::writeLines(path, { QStringLiteral("Урок"), QString(), QStringLiteral("x") });
    // Windows-1251 bytes, and CR LF after every line, the last one included.
    QCOMPARE(bytesOf(path), QByteArray("\xD3\xF0\xEE\xEA\r\n\r\nx\r\n"));
    TextFile::writeLines(path, { QStringLiteral("y") });
    // A second write replaces the file's whole content rather than appending to it.
    QCOMPARE(bytesOf(path), QByteArray("y\r\n"));
}

void TestCommon::fileErrorsNameThePath()
{
    QTemporaryDir dir;
    // The folder "нет" does not exist, so both reading and writing this path fail.
    const QString missing = dir.filePath(QStringLiteral("нет/файла.ini"));
    try {
        TextFile::readLines(missing);
        QFAIL("reading a missing file must throw");
    } catch (const AppError &error) {
        // The error's message names the file, so a report can tell the user which file failed.
        QVERIFY(error.message().contains(QStringLiteral("файла.ini")));
    }
    try {
        TextFile::writeLines(missing, { QStringLiteral("x") });
        QFAIL("writing into a missing folder must throw");
    } catch (const AppError &error) {
        QVERIFY(error.message().startsWith(QStringLiteral("Не удалось записать файл")));
    }
    // A write that cannot happen leaves the previous file as it was.
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkpath(folder));
    // Writing where a folder already stands throws, and the check below shows the folder is still
    // there.
    QVERIFY_THROWS_EXCEPTION(AppError, TextFile::writeLines(folder, { QStringLiteral("x") }));
    QVERIFY(QFileInfo(folder).isDir());
}

void TestCommon::errorInHandlerReachesReport()
{
    reported.clear();
    // Routes reports into the reported list for this test.
    setErrorReport(recordReport);
    bool nextHandlerRan = false;
    // An exception thrown from a timer's handler must not stop the event loop.
    QTimer::singleShot(0, qApp,
                       [] { throw AppError(QStringLiteral("Не удалось прочитать файл x")); });
    QTimer::singleShot(5, qApp, [&] { nextHandlerRan = true; });
    // The second timer running shows the loop went on after the throw; QTRY_VERIFY waits for it up
    // to its default timeout.
    QTRY_VERIFY(nextHandlerRan);
    QCOMPARE(reported, QStringList { QStringLiteral("Не удалось прочитать файл x") });
    setErrorReport(nullptr);
}

void TestCommon::eachErrorIsReportedOnce()
{
    reported.clear();
    setErrorReport(recordReport);
    const auto failing = [] { throw AppError(QStringLiteral("Не удалось записать файл a")); };
    // reportingErrors returns false when the call throws.
    QVERIFY(!reportingErrors(failing));
    // The same message a second time is not reported again: the list below holds it once.
    QVERIFY(!reportingErrors(failing)); // a timer repeating the same failure
    // A call that does not throw returns true.
    QVERIFY(reportingErrors([] {}));
    reportError(QStringLiteral("Не удалось записать файл b"));
    // Only two messages arrive: the repeated one once, then the other one.
    QCOMPARE(reported, QStringList({ "Не удалось записать файл a", "Не удалось записать файл b" }));
    setErrorReport(nullptr);
}

void TestCommon::readerStopsAfterTheLinesItNeeds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.ini"));
    // A million line ends and a line far longer than any the program writes.
    QVERIFY(writeBytes(path,
                       QByteArray("a\r\n") + QByteArray(100 * 1024, 'x') + "\r\nb\r\n"
                           + QByteArray(1000 * 1000, '\n')));
    // Asks for at most 16 lines, so the million line ends after "b" are not all turned into lines.
    const QStringList lines = TextFile::readLines(path, 16);
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.at(0), QStringLiteral("a"));
    // A line longer than the limit keeps its first 64 x 1024 - 1 characters; the rest up to its
    // line end is dropped, and reading goes on with "b".
    QCOMPARE(lines.at(1), QString(64 * 1024 - 1, QLatin1Char('x'))); // cut, the rest dropped
    QCOMPARE(lines.at(2), QStringLiteral("b"));
    QCOMPARE(lines.at(15), QString());
    QCOMPARE(TextFile::readLines(path, 2).size(), 2);
    // Reading a folder throws instead of returning no lines.
    QVERIFY_THROWS_EXCEPTION(AppError, TextFile::readLines(dir.path(), 16)); // a folder
}

void TestCommon::afterFirstFrame_data()
{
    // Whether the window is shown before the first frame can come.
    QTest::addColumn<bool>("shown");
    QTest::newRow("a shown window: after its first paint") << true;
    QTest::newRow("a hidden window: at the loop's first turn") << false;
}

// What waits for a window's first frame runs once, after the paint and never before it, and a
// hidden window does not hold it up.
void TestCommon::afterFirstFrame()
{
    QFETCH(bool, shown);
    QWidget window;
    window.resize(120, 40);
    int paintsBefore = -1;
    int runs = 0;
    // Counts the window's Paint events without consuming them, since it returns false.
    struct PaintCount : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    window.installEventFilter(&counter);
    ::afterFirstFrame(&window, [&] {
        paintsBefore = counter.paints;
        ++runs;
    });
    if (shown)
        window.show();
    // The callback never runs within the call that schedules it.
    QCOMPARE(runs, 0); // never within the call that asks for it
    QTRY_COMPARE(runs, 1);
    // A shown window runs it after at least one paint; a hidden one runs it with no paint yet.
    QVERIFY2(shown ? paintsBefore >= 1 : paintsBefore == 0,
             qPrintable(QString::number(paintsBefore)));
    // Showing and repainting afterwards, with 50 ms to spare, must not run the callback a second
    // time.
    window.show();
    window.repaint();
    QTest::qWait(50);
    QCOMPARE(runs, 1);
}

namespace {

// Counts the image's pixels for which the test returns true, scanning every row and column.
int pixelsWhere(const QImage &image, const std::function<bool(QRgb)> &test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

// The program's pictures are drawn when first asked for, at the size asked; the window manager
// still gets the usual sizes, a disabled button a greyed picture, and the crossed-out tray icon
// outlives the icon it was made from.
void TestCommon::drawnIconsAtTheSizeAsked()
{
    const QIcon icon = programIcon();
    // The icon offers 16 x 16 and 128 x 128 among its available sizes.
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(128, 128)));
    const QImage normal = icon.pixmap(40).toImage();
    QCOMPARE(normal.size(), QSize(40, 40));
    // At 40 x 40 there are 1600 pixels, so more than 400 fully opaque ones means over a quarter of
    // the picture is drawn solid.
    QVERIFY(pixelsWhere(normal, [](QRgb pixel) { return qAlpha(pixel) == 255; }) > 400);
    // The disabled picture must differ from the normal one.
    QVERIFY(icon.pixmap(40, QIcon::Disabled).toImage() != normal);
    // Asking again at the same size gives the same image.
    QCOMPARE(icon.pixmap(40).toImage(), normal); // kept, not drawn differently

    // The programIcon() passed in is a temporary, gone at the end of this statement, before the
    // crossed-out icon is drawn.
    const QIcon silenced = crossedOut(programIcon()); // its source gone before it is drawn
    const QImage crossed = silenced.pixmap(40).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(pixelsWhere(crossed,
                        [](QRgb pixel) {
                            // Counts strongly red, fully opaque pixels; more than 20 of them stand
                            // for the cross drawn over the icon.
                            return qRed(pixel) > 180 && qGreen(pixel) < 60 && qAlpha(pixel) == 255;
                        })
            > 20);
}

// The application as in the program.
BELLS_TEST_MAIN_WITH(TestCommon, BellsApplication app(argc, argv);)

#include "tst_common.moc"
