// Where the strip stands and what it looks like, without a window: the place over the taskbar of
// the chosen screen, its width for a long text, the text colour that reads over what is under it,
// and the platform plugin a session gets.
#include "core/shell/session_platform.h"
#include "core/shell/strip_placement.h"
#include "core/shell/text_colour.h"
#include "support/test_main.h"

#include <QTest>

// Checks the strip's pure placement, size, colour and platform functions with data-driven rows,
// each _data slot feeding the test slot of the same name; no window or screen is created.
class TestStripPlacement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stripStandsOverTheTaskbar_data();
    void stripStandsOverTheTaskbar();
    void positionAsStored_data();
    void positionAsStored();
    void screenByName_data();
    void screenByName();
    void widthFitsTheText_data();
    void widthFitsTheText();
    void colourReadsOverTheBackground_data();
    void colourReadsOverTheBackground();
    void platformOfTheSession_data();
    void platformOfTheSession();
};

void TestStripPlacement::stripStandsOverTheTaskbar_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("buttons"); // the Start button's right end, the notifications' left
    QTest::addColumn<QPoint>("topLeft"); // of a 300 x 40 strip
    // Most rows use this 1280 x 800 screen; with a 300-wide strip the centre is x = (1280 - 300) /
    // 2 = 490, and each expected y is either 40 above the screen's bottom or the screen's top.
    const QRect full(0, 0, 1280, 800);
    const int centre = int(StripPosition::Centre);
    const int left = int(StripPosition::Left);
    const int right = int(StripPosition::Right);
    // QPoint() is (0, 0): rows with it report no Start button or notification area, so the
    // expected places come from the screen and work area alone.
    const QPoint none;
    // The work area ends at 760, so the strip's top is 800 - 40 = 760, over the taskbar.
    QTest::newRow("taskbar at the bottom")
        << full << QRect(0, 0, 1280, 760) << centre << none << QPoint(490, 760);
    // The work area begins 40 down, as high as the strip, so the strip goes to the screen's top, y
    // = 0.
    QTest::newRow("taskbar at the top, as high as the strip")
        << full << QRect(0, 40, 1280, 760) << centre << none << QPoint(490, 0);
    // A top bar 32 high is lower than the 40-high strip, so the row expects the bottom, 800 - 40 =
    // 760, rather than the top.
    QTest::newRow("GNOME's top bar, lower than the strip: the bottom")
        << full << QRect(0, 32, 1280, 768) << centre << none << QPoint(490, 760);
    // A panel at the left takes no height, so the strip stays at the bottom, and the centre is
    // still that of the whole screen, 490, not of the work area.
    QTest::newRow("taskbar at the left")
        << full << QRect(60, 0, 1220, 800) << centre << none << QPoint(490, 760);
    QTest::newRow("taskbar hidden or none") << full << full << centre << none << QPoint(490, 760);
    QTest::newRow("no work area reported") << full << QRect() << centre << none << QPoint(490, 760);
    // Coordinates are the desktop's: x = 1280 + (1920 - 300) / 2 = 2090.
    QTest::newRow("second screen to the right, taskbar at the top")
        << QRect(1280, 0, 1920, 1080) << QRect(1280, 48, 1920, 1032) << centre << none
        << QPoint(2090, 0);
    // The bottom of a screen from -1080 to 0 puts the strip at 0 - 40 = -40.
    QTest::newRow("screen above the primary, taskbar at the bottom")
        << QRect(0, -1080, 1920, 1080) << QRect(0, -1080, 1920, 1040) << centre << none
        << QPoint(810, -40);
    // This work area reaches y = 999, past the screen's bottom at 799, so it is not used and the
    // strip goes to the default bottom.
    QTest::newRow("work area outside the screen is ignored")
        << full << QRect(0, 100, 1280, 900) << centre << none << QPoint(490, 760);
    // The ends keep an 8-pixel margin: the left end is at 0 + 8 = 8, and the right end at 1280 -
    // 300 - 8 = 972.
    QTest::newRow("left end") << full << QRect(0, 0, 1280, 760) << left << none << QPoint(8, 760);
    QTest::newRow("right end") << full << QRect(0, 0, 1280, 760) << right << none
                               << QPoint(972, 760);
    // The margin counts from the work area's left edge: 60 + 8 = 68.
    QTest::newRow("left end beside a panel at the left")
        << full << QRect(60, 0, 1220, 800) << left << none << QPoint(68, 760);
    // 1280 + 1920 - 300 - 8 = 2892, with y = 0 because the taskbar is at the top.
    QTest::newRow("right end on a second screen, taskbar at the top")
        << QRect(1280, 0, 1920, 1080) << QRect(1280, 48, 1920, 1032) << right << none
        << QPoint(2892, 0);
    // The taskbar is 48 high, taller than the strip, yet the strip still stands at 800 - 40 = 760;
    // at the left it starts at 48 + 8 = 56, clear of the Start button's right end.
    QTest::newRow("Windows: right of the Start button")
        << full << QRect(0, 0, 1280, 752) << left << QPoint(48, 1100) << QPoint(56, 760);
    // The notification area starts at 1100, so the strip ends 8 before it: 1100 - 8 - 300 = 792.
    QTest::newRow("Windows: left of the notification area")
        << full << QRect(0, 0, 1280, 752) << right << QPoint(48, 1100) << QPoint(792, 760);
    QTest::newRow("Windows: the buttons change nothing in the centre")
        << full << QRect(0, 0, 1280, 752) << centre << QPoint(48, 1100) << QPoint(490, 760);
    // -20 and 5000 both lie outside 0..1280, so the plain right end, 972, is expected.
    QTest::newRow("buttons reported outside the screen are ignored")
        << full << QRect(0, 0, 1280, 760) << right << QPoint(-20, 5000) << QPoint(972, 760);
    // 200 - 300 - 8 would be negative, so the row expects the screen's left edge, 0, at 600 - 40 =
    // 560.
    QTest::newRow("a screen narrower than the strip: its left edge")
        << QRect(0, 0, 200, 600) << QRect(0, 0, 200, 560) << right << none << QPoint(0, 560);
}

void TestStripPlacement::stripStandsOverTheTaskbar()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, workArea);
    QFETCH(int, position);
    QFETCH(QPoint, buttons);
    QFETCH(QPoint, topLeft);
    // The aggregate takes the buttons' two ends as plain ints: x for the Start button's right end,
    // y for the notifications' left.
    const StripSurroundings around { screen, workArea, buttons.x(), buttons.y() };
    QCOMPARE(stripTopLeft(around, QSize(300, 40), StripPosition(position)), topLeft);
}

void TestStripPlacement::positionAsStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("position");
    // A stored value is one of the digits 0 to 2; an empty value or any other text falls back to
    // Centre.
    QTest::newRow("0") << "0" << int(StripPosition::Centre);
    QTest::newRow("1") << "1" << int(StripPosition::Left);
    QTest::newRow("2") << "2" << int(StripPosition::Right);
    QTest::newRow("empty: an older file") << "" << int(StripPosition::Centre);
    QTest::newRow("unknown") << "справа" << int(StripPosition::Centre);
}

void TestStripPlacement::positionAsStored()
{
    QFETCH(QString, stored);
    QFETCH(int, position);
    QCOMPARE(int(stripPositionFromStored(stored)), position);
}

void TestStripPlacement::screenByName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("primary");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("chosen");
    // The result is an index into the list: the wanted name's place when it is present, otherwise
    // the primary, otherwise 0 when primary is -1, and -1 when there are no names.
    const QStringList two { "eDP-1", "HDMI-1" };
    QTest::newRow("main screen") << two << 0 << "" << 0;
    QTest::newRow("the projector by its name") << two << 0 << "HDMI-1" << 1;
    QTest::newRow("projector unplugged: the main one") << two << 0 << "VGA-1" << 0;
    QTest::newRow("primary second in the list") << two << 1 << "" << 1;
    QTest::newRow("primary unknown: the first") << two << -1 << "" << 0;
    QTest::newRow("no screen at all") << QStringList() << -1 << "HDMI-1" << -1;
}

void TestStripPlacement::screenByName()
{
    QFETCH(QStringList, names);
    QFETCH(int, primary);
    QFETCH(QString, wanted);
    QTEST(chosenScreen(names, primary, wanted), "chosen");
}

void TestStripPlacement::widthFitsTheText_data()
{
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("width"); // design 302, arrows 30 together
    // The width is the text plus the 30 of the arrows, never below the design's 302: 180 + 30 =
    // 210 gives 302, 272 + 30 = 302 exactly, and 400 + 30 = 430.
    QTest::newRow("short text: the design width") << 180 << 1280 << 302;
    QTest::newRow("exactly filling it") << 272 << 1280 << 302;
    QTest::newRow("longer: grows") << 400 << 1280 << 430;
    // 2000 + 30 = 2030 is capped at the screen's 1280.
    QTest::newRow("never wider than the screen") << 2000 << 1280 << 1280;
    // A screen narrower than the design does not shrink the strip below 302, and a screen width of
    // 0 counts as unknown and caps nothing.
    QTest::newRow("a screen narrower than the design") << 400 << 200 << 302;
    QTest::newRow("screen unknown") << 400 << 0 << 430;
}

void TestStripPlacement::widthFitsTheText()
{
    QFETCH(int, textWidth);
    QFETCH(int, screenWidth);
    QTEST(stripWidthFor(302, textWidth, 30, screenWidth), "width");
}

void TestStripPlacement::colourReadsOverTheBackground_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<bool>("white");
    // Each row is the RGB colour of a background; white text is expected over the dark ones, and
    // black over the light ones and over the mid grey, which sits near the switch.
    QTest::newRow("Xfce's dark panel") << 0x2b << 0x2b << 0x2b << true;
    QTest::newRow("a light panel") << 0xee << 0xee << 0xec << false;
    QTest::newRow("Windows 11 light taskbar") << 0xf3 << 0xf3 << 0xf3 << false;
    QTest::newRow("Windows 10 dark taskbar") << 0x10 << 0x10 << 0x10 << true;
    QTest::newRow("launcher blue") << 0x3d << 0x8e << 0xd8 << false;
    QTest::newRow("deep blue") << 0x1c << 0x3f << 0x8c << true;
    QTest::newRow("mid grey, just black") << 0x77 << 0x77 << 0x77 << false;
}

void TestStripPlacement::colourReadsOverTheBackground()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(bool, white);
    const double luminance = relativeLuminance(red, green, blue);
    QCOMPARE(whiteReadsBetterOver(luminance), white);
    // What is chosen reads at least as well as the other colour would.
    const double chosen = contrastRatio(white ? 1.0 : 0.0, luminance);
    const double other = contrastRatio(white ? 0.0 : 1.0, luminance);
    // The message shows both ratios when the chosen colour would read worse than the other.
    QVERIFY2(chosen >= other, qPrintable(QStringLiteral("%1 < %2").arg(chosen).arg(other)));
    // Also checks that a text colour stored and read back comes out as the same colour.
    QCOMPARE(
        int(textColourFromStored(storedTextColour(white ? TextColour::White : TextColour::Black))),
        int(white ? TextColour::White : TextColour::Black));
}

void TestStripPlacement::platformOfTheSession_data()
{
    QTest::addColumn<QByteArray>("chosen"); // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("display"); // DISPLAY
    QTest::addColumn<QByteArray>("platform"); // set before the application is made
    // With no QT_QPA_PLATFORM of its own and DISPLAY set, the session gets "xcb;wayland": the X11
    // plugin first, with Wayland to fall back on.
    QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
    QTest::newRow("Wayland with Xwayland")
        << QByteArray() << QByteArray(":1") << QByteArray("xcb;wayland");
    // Without DISPLAY nothing is set, and nothing is set either when a person or the tests chose a
    // plugin, or when both variables are only a space.
    QTest::newRow("Wayland only") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("a person's own choice")
        << QByteArray("wayland") << QByteArray(":1") << QByteArray();
    QTest::newRow("tests' offscreen")
        << QByteArray("offscreen") << QByteArray(":0") << QByteArray();
    QTest::newRow("blank variables") << QByteArray(" ") << QByteArray(" ") << QByteArray();
}

void TestStripPlacement::platformOfTheSession()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QTEST(sessionPlatform(chosen, display), "platform");
}

BELLS_TEST_GUILESS_MAIN(TestStripPlacement)
#include "tst_strip_placement.moc"
