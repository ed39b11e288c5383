// The time widget's bells and break music: which file rings, and the music playlist of a break.
#include "ui/shell/time_widget.h"

#include "core/common/globals.h"
#include "core/schedule/bell_journal.h"
#include "core/settings/settings_model.h"
#include "ui/settings/settings_window.h"

#include <QListWidget>
#include <QRandomGenerator>
#include <QTimer>

namespace {

constexpr int kFirstTrackDelayMs = 7000;
// While a track plays the timer only marks the break as having music; the end of the track
// comes from the player.
constexpr int kPlayingTickMs = 1000;

BellSettings bellSettingsOf(const SettingsModel &settings)
{
    BellSettings s;
    s.voice = settings.flag(Cell::BellKindVoice);
    int event = 0;
    for (const TForm3::SoundChoice &choice : Form3->soundChoices())
        s.choices[event++] = { settings.flag(choice.randomCell), settings.number(choice.indexCell),
                               *choice.files };
    s.breakInsteadOfEnd = settings.flag(Cell::BreakInsteadOfEnd);
    s.shemNum = shem_num;
    s.schemeCount = Form3->sListView2->count();
    s.dataFolder = adr;
    return s;
}

int systemRandomBelow(int n)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(n));
}

} // namespace

QString TForm1::PlayBell(BellEvent event)
{
    BellSettings settings = bellSettingsOf(*m_settings);
    settings.calendarDay = m_calendarDay;
    const QString file = chooseBellFile(event, settings, systemRandomBelow);
    if (file.isEmpty())
        return file;
    MediaPlayer1->clear();
    MediaPlayer1->setFileName(file);
    MediaPlayer1->setVolume(m_settings->number(Cell::BellVolume) / 100.0);
    MediaPlayer1->play();
    return file;
}

void TForm1::StartMusic()
{
    m_failedTracks = 0;
    mus_peremen = 1;
    Timer1->setInterval(kFirstTrackDelayMs);
    Timer1->start();
}

void TForm1::StopMusic()
{
    Timer1->stop();
    MediaPlayer2->stop();
}

void TForm1::Timer1Timer()
{
    if (!m_settings->flag(Cell::BreakMusic)) {
        StopMusic();
        return;
    }
    if (mus_pl2_kol > 0 && mus_peremen == 1) {
        playNextTrack();
        mus_peremen = 2;
        Timer1->setInterval(kPlayingTickMs);
    }
}

void TForm1::playNextTrack()
{
    mus_pl2_num = mus_pl2_num + 1 >= mus_pl2_kol ? 0 : mus_pl2_num + 1;
    MediaPlayer2->clear();
    MediaPlayer2->setFileName(Form3->Memo1.value(mus_pl2_num));
    MediaPlayer2->setVolume(m_settings->number(Cell::MusicVolume) / 100.0);
    MediaPlayer2->play();
    journalMusic(Form3->Memo1.value(mus_pl2_num), BellJournal::kPlays);
}

void TForm1::musicTrackEnded()
{
    m_failedTracks = 0;
    startNextTrackOfBreak();
}

void TForm1::musicTrackFailed()
{
    journalMusic(Form3->Memo1.value(mus_pl2_num), BellJournal::kPlaybackFailed);
    // Skip a track that cannot be played, but stop trying once every track has failed in a row.
    if (++m_failedTracks < mus_pl2_kol)
        startNextTrackOfBreak();
}

void TForm1::startNextTrackOfBreak()
{
    if (mus_peremen != 2 || !Timer1->isActive())
        return;
    mus_peremen = 1;
    Timer1Timer();
}
