// Bells and break music through the day runner's players (recording ones here): the playlist of
// a break, and the bell's file and volume.
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/settings/settings_layout.h"
#include "support/data_dir.h"
#include "support/school_day.h"
#include "support/test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Keeps only file names, so playlist checks do not depend on the temporary folder's path.
QStringList names(const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths)
        result << QFileInfo(path).fileName();
    return result;
}

// Creates any missing parent folders, then an empty file; a QVERIFY failure here returns only from
// this helper, though the failure is still recorded.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestBreakMusic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest calls init before each test and cleanup after it, so each test starts with a fresh
    // data folder and school day.
    void init();
    void cleanup();

    void tracksPlayInOrderWrapAndStopAtLesson();
    void switchingMusicOffStopsAtOnce();
    void unplayableTracksAreSkippedWithoutLooping();
    void noTracksNoMusic();
    void bellPlaysAtBellVolume();
    void breakInsteadOfEndOnAllButLastScheme();

private:
    RecordingPlayer *bells() const { return m_school->bells(); }
    RecordingPlayer *music() const { return m_school->music(); }
    DayRunner &day() const { return m_school->day; }

    // cleanup resets m_school before m_data, so the school day is gone before its data folder is
    // removed.
    std::unique_ptr<TempDataFolder> m_data;
    std::unique_ptr<SchoolDay> m_school;
};

void TestBreakMusic::init()
{
    m_data = std::make_unique<TempDataFolder>();
    // One track sits in a subfolder; the expected playlist order shows that it is picked up after
    // the other two.
    for (const char *track : { "music/1.mp3", "music/2.mp3", "music/sub/3.mp3" })
        touch(m_data->path(QLatin1String(track)));
    m_school = std::make_unique<SchoolDay>();
    m_school->settings.setFlag(Cell::BreakMusic, true);
    // 35 reaches the music player as "volume 0.35", the setting divided by 100.
    m_school->settings.setNumber(Cell::MusicVolume, 35);
}

void TestBreakMusic::cleanup()
{
    m_school.reset();
    m_data.reset();
    Clock::useSystem();
}

void TestBreakMusic::tracksPlayInOrderWrapAndStopAtLesson()
{
    // The track count stands at 3 after init, one per touched file.
    QCOMPARE(mus_pl2_kol, 3);
    day().startMusic();
    // The 7000 ms timer starts the music; before its first tick nothing plays.
    QCOMPARE(day().musicTimer->interval(), 7000);
    QVERIFY(music()->played().isEmpty());
    day().musicTick(); // 7 s into the break
    QVERIFY(music()->calls.contains(QStringLiteral("volume 0.35")));
    // Each finished track starts the next one, so three finishes run 1, 2, 3 and wrap back to 1.
    for (int i = 0; i < 3; ++i)
        music()->finishTrack();
    QCOMPARE(names(music()->played()), QStringList({ "1.mp3", "2.mp3", "3.mp3", "1.mp3" }));

    day().musicTick(); // ticks while a track plays start nothing new
    QCOMPARE(music()->played().size(), 4);

    day().stopMusic(); // a lesson starts
    QVERIFY(!day().musicTimer->isActive());
    QVERIFY(!music()->isPlaying());
    music()->finishTrack(); // a late end of the stopped track starts nothing
    QCOMPARE(music()->played().size(), 4);

    // The position outlives stopMusic: the last track played was 1.mp3, so the next break opens
    // with 2.mp3.
    day().startMusic(); // the next break goes on with the next track
    day().musicTick();
    QCOMPARE(names(music()->played()).last(), QStringLiteral("2.mp3"));
}

void TestBreakMusic::switchingMusicOffStopsAtOnce()
{
    day().startMusic();
    day().musicTick();
    QVERIFY(music()->isPlaying());
    // Clearing the flag stops the music and the timer at once, without waiting for a tick.
    m_school->settings.setFlag(Cell::BreakMusic, false);
    QVERIFY(!music()->isPlaying());
    QVERIFY(!day().musicTimer->isActive());
}

void TestBreakMusic::unplayableTracksAreSkippedWithoutLooping()
{
    day().startMusic();
    day().musicTick();
    music()->failTrack();
    QCOMPARE(names(music()->played()), QStringList({ "1.mp3", "2.mp3" }));
    music()->failTrack();
    // The third failure in a row equals the number of tracks, so no further track is tried; the
    // timer keeps running.
    music()->failTrack(); // all three failed in a row: no more tries this break
    QCOMPARE(music()->played().size(), 3);
    QVERIFY(day().musicTimer->isActive());
}

void TestBreakMusic::noTracksNoMusic()
{
    // The count and the list are both emptied so that they agree on no tracks.
    mus_pl2_kol = 0;
    day().sounds.music.clear();
    day().startMusic();
    day().musicTick();
    QVERIFY(music()->played().isEmpty());
}

void TestBreakMusic::bellPlaysAtBellVolume()
{
    m_school->settings.setFlag(Cell::BellKindVoice, false); // a ring
    // Volume 0 gives "volume 0" and 100 gives "volume 1".
    m_school->settings.setNumber(Cell::BellVolume, 0);
    day().playBell(BellEvent::Break);
    // The bell player is cleared, given the file, set to the volume and only then played, in that
    // order.
    QCOMPARE(bells()->calls,
             QStringList(
                 { "clear", "file " + m_data->path("sound/2/peremena.mp3"), "volume 0", "play" }));
    m_school->settings.setNumber(Cell::BellVolume, 100);
    day().playBell(BellEvent::LessonStart);
    QVERIFY(bells()->calls.contains(QStringLiteral("volume 1")));
}

void TestBreakMusic::breakInsteadOfEndOnAllButLastScheme()
{
    m_school->settings.setFlag(Cell::BellKindVoice, true);
    day().sounds.voices[int(BellEvent::Break)] = QStringList { "/v/peremena/p.mp3" };
    day().sounds.voices[int(BellEvent::LessonsOver)] = QStringList { "/v/end/e.mp3" };
    for (const SoundCells &cells : { kSoundCells[int(BellEvent::Break)],
                                     kSoundCells[int(BellEvent::LessonsOver)] }) {
        // With random choice off, index 0 selects each event's first voice file.
        m_school->settings.setFlag(cells.random, false); // "Выбранное"
        m_school->settings.setNumber(cells.index, 0);
    }
    m_school->settings.setFlag(Cell::BreakInsteadOfEnd, true);
    m_school->schemes = QStringList { "A", "B" };
    // Scheme 1 of 2 is not the last, so its LessonsOver bell plays the Break voice; scheme 2 is
    // the last and plays the real end voice.
    shem_num = 1;
    day().playBell(BellEvent::LessonsOver);
    shem_num = 2;
    day().playBell(BellEvent::LessonsOver);
    QCOMPARE(bells()->played(), QStringList({ "/v/peremena/p.mp3", "/v/end/e.mp3" }));
}

BELLS_TEST_MAIN(TestBreakMusic)
#include "tst_break_music.moc"
