// Which file a bell plays, for the bell kind, chosen or random files, and the break announcement
// that stands in at the end of a day another scheme follows.
#include "core/schedule/bell_choice.h"
#include "support/test_main.h"

#include <QTest>

namespace {

const QString kData = QStringLiteral("/data");

// Voice settings. For each event, choices hold a random flag, a chosen index and a file list. This
// is scheme 1 of 2, so another scheme follows it.
BellSettings voiceSettings()
{
    BellSettings s;
    s.voice = true;
    s.dataFolder = kData;
    // Index 1 chooses the file in the subfolder, given by its full path.
    s.choices[0] = { false, 1, { "/data/sound/1/begin/a.mp3", "/data/sound/1/begin/sub/b.mp3" } };
    s.choices[1] = { false,
                     0,
                     { "/data/sound/1/peremena/p1.mp3", "/data/sound/1/peremena/p2.mp3",
                       "/data/sound/1/peremena/p3.mp3" } };
    // The end event has one file, chosen at index 0.
    s.choices[2] = { false, 0, { "/data/sound/1/end/e1.mp3" } };
    s.shemNum = 1;
    s.schemeCount = 2;
    return s;
}

} // namespace

class TestBellChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choice_data();
    void choice();
};

void TestBellChoice::choice_data()
{
    QTest::addColumn<BellSettings>("settings");
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("file");

    BellSettings ring = voiceSettings();
    // With voice off, the file is sound/2/<kind>.mp3 under the data folder whatever the choices
    // say. breakInsteadOfEnd is set to show that the end still plays end.mp3.
    ring.voice = false;
    ring.breakInsteadOfEnd = true;
    QTest::newRow("ring: lesson start") << ring << 0 << "/data/sound/2/begin.mp3";
    QTest::newRow("ring: break") << ring << 1 << "/data/sound/2/peremena.mp3";
    QTest::newRow("ring: end ignores break instead") << ring << 2 << "/data/sound/2/end.mp3";

    const BellSettings voice = voiceSettings();
    QTest::newRow("chosen file in a subfolder, from its full path")
        << voice << 0 << "/data/sound/1/begin/sub/b.mp3";
    QTest::newRow("chosen break file") << voice << 1 << "/data/sound/1/peremena/p1.mp3";

    BellSettings random = voiceSettings();
    // A random break: the source in choice() always returns n-1, so 3 files give index 2, p3.mp3.
    random.choices[1].random = true;
    QTest::newRow("random picks with the random source")
        << random << 1 << "/data/sound/1/peremena/p3.mp3";

    BellSettings empty = voiceSettings();
    // Random with no files, index -1, and index 5 past a one-file list each give an empty path.
    empty.choices[0] = { true, -1, {} };
    empty.choices[1] = { false, -1, {} };
    empty.choices[2] = { false, 5, { "/data/sound/1/end/e1.mp3" } };
    QTest::newRow("random from an empty folder: silence") << empty << 0 << QString();
    QTest::newRow("chosen without a current item: silence") << empty << 1 << QString();
    QTest::newRow("chosen index past the list: silence") << empty << 2 << QString();

    BellSettings breakInstead = voiceSettings();
    breakInstead.breakInsteadOfEnd = true;
    // Scheme 1 of 2 with breakInsteadOfEnd: the end plays the break's chosen file, p1.mp3.
    QTest::newRow("break instead of end, not the last scheme")
        << breakInstead << 2 << "/data/sound/1/peremena/p1.mp3";
    BellSettings calendarDay = breakInstead;
    calendarDay.calendarDay = true;
    QTest::newRow("break instead of end, a calendar day: no scheme follows")
        << calendarDay << 2 << "/data/sound/1/end/e1.mp3";
    // Scheme 2 of 2 is the last one, so the end file plays.
    breakInstead.shemNum = 2;
    QTest::newRow("break instead of end, the last scheme")
        << breakInstead << 2 << "/data/sound/1/end/e1.mp3";
    QTest::newRow("end without break instead") << voice << 2 << "/data/sound/1/end/e1.mp3";
}

void TestBellChoice::choice()
{
    QFETCH(BellSettings, settings);
    QFETCH(int, event);
    // A fixed random source that always picks the last of n, so the random rows repeat exactly.
    const RandomBelow last = [](int n) { return n - 1; };
    // The rows give the event as an int: 0 for the lesson start, 1 for the break and 2 for the
    // end, as the row names show.
    QTEST(chooseBellFile(static_cast<BellEvent>(event), settings, last), "file");
}

BELLS_TEST_GUILESS_MAIN(TestBellChoice)
#include "tst_bell_choice.moc"
