// The real media player, with each of its back ends (GStreamer's own and Qt Multimedia's on Linux,
// Qt Multimedia's on Windows): a bell plays to its end, and break music plays its tracks in order,
// wraps to the first and stops when a lesson starts.
#include "core/common/globals.h"
#include "support/data_dir.h"
#include "support/test_main.h"
#include "support/wav_file.h"
#include "support/windows_fixture.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/sound_panel.h"
#include "ui/shell/qt_media_player.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <memory>

class TestRealPlayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data();
    void init();
    void cleanup();
    void bellPlaysToItsEnd();
    void missingBellIsSkippedAndTheNextRings();
    void musicPlaysInOrderWrapsAndStops();

private:
    std::unique_ptr<TempDataFolder> m_data;
};

void TestRealPlayer::initTestCase_data()
{
    QTest::addColumn<QByteArray>("backend");
#ifndef Q_OS_WIN
    QTest::newRow("GStreamer") << QByteArray("gstreamer");
#endif
    QTest::newRow("Qt Multimedia") << QByteArray("qt");
}

// Whether a library whose file name holds `name` is loaded in this process.
static bool loaded(const QString &name)
{
#ifdef Q_OS_LINUX
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && QString::fromUtf8(maps.readAll()).contains(name);
#else
    Q_UNUSED(name);
    return true;
#endif
}

void TestRealPlayer::init()
{
    QFETCH_GLOBAL(QByteArray, backend);
    qputenv("BELLS_MEDIA_BACKEND", backend); // read as each player makes its back end
    m_data = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_data->path(QStringLiteral("music")));
    for (const char *track : { "music/1.wav", "music/2.wav", "music/3.wav" })
        writeSilentWav(m_data->path(QLatin1String(track)), 300);
    createWindows(makeQtMediaPlayer);
    Form3->sounds->TrackBar1->setValue(50);
    Form3->sounds->TrackBar2->setValue(50);
}

void TestRealPlayer::cleanup()
{
    destroyWindows();
    m_data.reset();
}

void TestRealPlayer::bellPlaysToItsEnd()
{
    const QString bell = m_data->path(QStringLiteral("sound/1/begin/bell.wav"));
    QDir().mkpath(QFileInfo(bell).path());
    writeSilentWav(bell, 400);
    Form3->sounds->Memo2 = QStringList { bell };
    Form3->sounds->ComboBox1->addItem(QStringLiteral("bell.wav"));
    Form3->sounds->sRadioButton3->setChecked(true);
    Form3->sounds->RadioButton1->setChecked(true);

    QSignalSpy ended(Form1->MediaPlayer1, &MediaPlayer::finished);
    QSignalSpy failed(Form1->MediaPlayer1, &MediaPlayer::failed);
    Form1->PlayBell(BellEvent::LessonStart);
    QVERIFY(ended.wait(5000));
    QCOMPARE(failed.count(), 0);
    QVERIFY(!Form1->MediaPlayer1->isPlaying());
    // GStreamer's back end plays without Qt Multimedia (its row runs first, before Qt's row
    // loads it into this process).
    QFETCH_GLOBAL(QByteArray, backend);
    if (backend == "gstreamer") {
        QVERIFY(loaded(QStringLiteral("bells_media_player_gst")));
        QVERIFY(!loaded(QStringLiteral("libQt6Multimedia")));
    }
}

void TestRealPlayer::missingBellIsSkippedAndTheNextRings()
{
    Form3->sounds->sRadioButton4->setChecked(true); // ring, whose files this folder lacks
    QSignalSpy failed(Form1->MediaPlayer1, &MediaPlayer::failed);
    Form1->PlayBell(BellEvent::Break);
    QVERIFY(failed.wait(5000));

    const QString ring = m_data->path(QStringLiteral("sound/2/begin.mp3"));
    QDir().mkpath(QFileInfo(ring).path());
    writeSilentWav(ring, 300); // the player recognises the content, whatever the name says
    QSignalSpy ended(Form1->MediaPlayer1, &MediaPlayer::finished);
    Form1->PlayBell(BellEvent::LessonStart);
    QVERIFY(ended.wait(5000));
}

void TestRealPlayer::musicPlaysInOrderWrapsAndStops()
{
    QCOMPARE(mus_pl2_kol, 3);
    Form3->CheckBox3->setChecked(true);
    QSignalSpy ended(Form1->MediaPlayer2, &MediaPlayer::finished);
    Form1->StartMusic();
    Form1->Timer1Timer(); // instead of waiting 7 s
    QCOMPARE(mus_pl2_num, 0);
    QTRY_COMPARE_WITH_TIMEOUT(mus_pl2_num, 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(mus_pl2_num, 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(mus_pl2_num, 0, 5000); // wrapped to the first track
    QCOMPARE(ended.count(), 3);
    QVERIFY(Form1->MediaPlayer2->isPlaying());

    Form1->StopMusic(); // a lesson starts
    QVERIFY(!Form1->MediaPlayer2->isPlaying());
    QTest::qWait(600); // the stopped track never ends and nothing new starts
    QCOMPARE(mus_pl2_num, 0);
    QCOMPARE(ended.count(), 3);
}

BELLS_TEST_MAIN(TestRealPlayer)
#include "tst_real_player.moc"
