// Bells and break music through the time widget's players (recording ones here): the playlist of
// a break, the bell's file and volume, and the sound settings loaded into the controls.
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/scheme_file.h"
#include "core/settings/settings_layout.h"
#include "support/data_dir.h"
#include "support/windows_fixture.h"
#include "ui/settings/settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

QStringList names(const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths)
        result << QFileInfo(path).fileName();
    return result;
}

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
    void init();
    void cleanup();

    void tracksPlayInOrderWrapAndStopAtLesson();
    void switchingMusicOffStopsAtOnce();
    void unplayableTracksAreSkippedWithoutLooping();
    void noTracksNoMusic();
    void bellPlaysAtBellVolume();
    void breakInsteadOfEndOnAllButLastScheme();
    void storedSoundSettingsReachTheControls();
    void listenPicturePlaysTheListedFile();

private:
    std::unique_ptr<TempDataFolder> m_data;
};

void TestBreakMusic::init()
{
    m_data = std::make_unique<TempDataFolder>();
    for (const char *track : { "music/1.mp3", "music/2.mp3", "music/sub/3.mp3" })
        touch(m_data->path(QLatin1String(track)));
    createWindows();
    Form3->CheckBox3->setChecked(true);
    Form3->TrackBar2->setValue(35);
}

void TestBreakMusic::cleanup()
{
    destroyWindows();
    m_data.reset();
    Clock::useSystem();
}

void TestBreakMusic::tracksPlayInOrderWrapAndStopAtLesson()
{
    QCOMPARE(mus_pl2_kol, 3);
    Form1->StartMusic();
    QCOMPARE(Form1->Timer1->interval(), 7000);
    QVERIFY(musicPlayer()->played().isEmpty());
    Form1->Timer1Timer(); // 7 s into the break
    QVERIFY(musicPlayer()->calls.contains(QStringLiteral("volume 0.35")));
    for (int i = 0; i < 3; ++i)
        musicPlayer()->finishTrack();
    QCOMPARE(names(musicPlayer()->played()), QStringList({ "1.mp3", "2.mp3", "3.mp3", "1.mp3" }));

    Form1->Timer1Timer(); // ticks while a track plays start nothing new
    QCOMPARE(musicPlayer()->played().size(), 4);

    Form1->StopMusic(); // a lesson starts
    QVERIFY(!Form1->Timer1->isActive());
    QVERIFY(!musicPlayer()->isPlaying());
    musicPlayer()->finishTrack(); // a late end of the stopped track starts nothing
    QCOMPARE(musicPlayer()->played().size(), 4);

    Form1->StartMusic(); // the next break goes on with the next track
    Form1->Timer1Timer();
    QCOMPARE(names(musicPlayer()->played()).last(), QStringLiteral("2.mp3"));
}

void TestBreakMusic::switchingMusicOffStopsAtOnce()
{
    Form1->StartMusic();
    Form1->Timer1Timer();
    QVERIFY(musicPlayer()->isPlaying());
    Form3->CheckBox3->setChecked(false);
    QVERIFY(!musicPlayer()->isPlaying());
    QVERIFY(!Form1->Timer1->isActive());
}

void TestBreakMusic::unplayableTracksAreSkippedWithoutLooping()
{
    Form1->StartMusic();
    Form1->Timer1Timer();
    musicPlayer()->failTrack();
    QCOMPARE(names(musicPlayer()->played()), QStringList({ "1.mp3", "2.mp3" }));
    musicPlayer()->failTrack();
    musicPlayer()->failTrack(); // all three failed in a row: no more tries this break
    QCOMPARE(musicPlayer()->played().size(), 3);
    QVERIFY(Form1->Timer1->isActive());
}

void TestBreakMusic::noTracksNoMusic()
{
    mus_pl2_kol = 0;
    Form3->Memo1.clear();
    Form1->StartMusic();
    Form1->Timer1Timer();
    QVERIFY(musicPlayer()->played().isEmpty());
}

void TestBreakMusic::bellPlaysAtBellVolume()
{
    Form3->sRadioButton4->setChecked(true);
    Form3->TrackBar1->setValue(0);
    Form1->PlayBell(BellEvent::Break);
    QCOMPARE(bellPlayer()->calls,
             QStringList(
                 { "clear", "file " + m_data->path("sound/2/peremena.mp3"), "volume 0", "play" }));
    Form3->TrackBar1->setValue(100);
    Form1->PlayBell(BellEvent::LessonStart);
    QVERIFY(bellPlayer()->calls.contains(QStringLiteral("volume 1")));
}

void TestBreakMusic::breakInsteadOfEndOnAllButLastScheme()
{
    Form3->sRadioButton3->setChecked(true); // voice
    Form3->Memo3 = QStringList { "/v/peremena/p.mp3" };
    Form3->Memo4 = QStringList { "/v/end/e.mp3" };
    Form3->ComboBox2->addItem(QStringLiteral("p.mp3"));
    Form3->ComboBox3->addItem(QStringLiteral("e.mp3"));
    Form3->RadioButton3->setChecked(true);
    Form3->RadioButton5->setChecked(true);
    Form3->CheckBox7->setChecked(true);
    Form3->sListView2->addItems({ "A", "B" });
    shem_num = 1;
    Form1->PlayBell(BellEvent::LessonsOver);
    shem_num = 2;
    Form1->PlayBell(BellEvent::LessonsOver);
    QCOMPARE(bellPlayer()->played(), QStringList({ "/v/peremena/p.mp3", "/v/end/e.mp3" }));
}

void TestBreakMusic::storedSoundSettingsReachTheControls()
{
    Form3->ComboBox2->addItems({ "a.mp3", "b.mp3", "c.mp3" });
    Form3->TrackBar2->setValue(0); // the controls now store what they are set to
    writeFlag(Cell::BreakMusic, false);
    writeFlag(Cell::BellKindVoice, true);
    writeSetting(Cell::BellVolume, QStringLiteral("55"));
    writeSetting(Cell::MusicVolume, QStringLiteral("not a number"));
    writeFlag(Cell::LessonStartRandom, false);
    writeSetting(Cell::LessonStartIndex, QStringLiteral("2")); // its voice folder is empty
    writeFlag(Cell::BreakRandom, false);
    writeSetting(Cell::BreakIndex, QStringLiteral("2"));
    writeFlag(Cell::LessonsOverRandom, true);
    writeSetting(Cell::LessonsOverIndex, QStringLiteral("x")); // never read while random
    writeFlag(Cell::BreakInsteadOfEnd, true);
    writeFlag(Cell::ZeroLesson, true);

    Form3->LoadSetting();

    QVERIFY(Form3->CheckBox1->isChecked());
    QVERIFY(Form3->sRadioButton3->isChecked());
    QCOMPARE(Form3->TrackBar1->value(), 55);
    QCOMPARE(Form3->TrackBar2->value(), 0); // unreadable: left as it was, and repaired
    QCOMPARE(readSetting(Cell::MusicVolume), QStringLiteral("0"));
    QVERIFY(Form3->RadioButton3->isChecked());
    QCOMPARE(Form3->ComboBox2->currentIndex(), 2);
    QVERIFY(Form3->ComboBox2->isEnabled());
    QVERIFY(Form3->RadioButton1->isChecked());
    QVERIFY(!Form3->ComboBox1->isEnabled());
    QVERIFY(Form3->RadioButton6->isChecked());
    QVERIFY(!Form3->ComboBox3->isEnabled());
    QVERIFY(Form3->CheckBox7->isChecked());
    QCOMPARE(nul_ur, 1);
    QVERIFY(!Form3->CheckBox3->isChecked());
    for (const char *folder : { "local", "music", "server" })
        QVERIFY(QFileInfo(m_data->path(QLatin1String(folder))).isDir());
}

void TestBreakMusic::listenPicturePlaysTheListedFile()
{
    Form3->Memo3 = QStringList { "/d/sound/1/peremena/a.mp3", "/d/sound/1/peremena/sub/b.mp3" };
    Form3->ComboBox2->addItems({ "a.mp3", "b.mp3" });
    Form3->ComboBox2->setCurrentIndex(1);
    Form3->TrackBar1->setValue(20);
    QTest::mouseClick(Form3->Image6, Qt::LeftButton);
    auto *listen = static_cast<RecordingPlayer *>(Form3->MediaPlayer1);
    QCOMPARE(listen->played(), QStringList { "/d/sound/1/peremena/sub/b.mp3" });
    QVERIFY(listen->calls.contains(QStringLiteral("volume 0.2")));
    QVERIFY(bellPlayer()->played().isEmpty());
}

QTEST_MAIN(TestBreakMusic)
#include "tst_break_music.moc"
