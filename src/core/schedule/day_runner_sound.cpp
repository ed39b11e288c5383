// The day runner's bells and break music: which file rings, and the music playlist of a break.
#include "core/schedule/day_runner.h"

#include "core/common/globals.h"
#include "core/schedule/quiet_day.h"
#include "core/settings/settings_model.h"

#include <QRandomGenerator>
#include <QTimer>

namespace {

constexpr int kFirstTrackDelayMs = 7000;
// While a track plays the timer only marks the break as having music; the end of the track
// comes from the player.
constexpr int kPlayingTickMs = 1000;

int systemRandomBelow(int n)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(n));
}

} // namespace

QString DayRunner::playBell(BellEvent event)
{
    BellSettings s;
    s.voice = m_settings->flag(Cell::BellKindVoice);
    for (int i = 0; i < kBellEvents; ++i)
        s.choices[i] = { m_settings->flag(kSoundCells[i].random),
                         m_settings->number(kSoundCells[i].index), sounds.voices[i] };
    s.breakInsteadOfEnd = m_settings->flag(Cell::BreakInsteadOfEnd);
    s.calendarDay = m_calendarDay;
    s.shemNum = shem_num;
    s.schemeCount = static_cast<int>(schemeNames().size());
    s.dataFolder = adr;
    const QString file = chooseBellFile(event, s, systemRandomBelow);
    if (file.isEmpty())
        return file;
    m_bellPlayer->clear();
    m_bellPlayer->setFileName(file);
    m_bellPlayer->setVolume(m_settings->number(Cell::BellVolume) / 100.0);
    m_bellPlayer->play();
    return file;
}

void DayRunner::startMusic()
{
    m_failedTracks = 0;
    mus_peremen = 1;
    musicTimer->setInterval(kFirstTrackDelayMs);
    musicTimer->start();
}

void DayRunner::stopMusic()
{
    musicTimer->stop();
    m_musicPlayer->stop();
}

void DayRunner::musicTick()
{
    if (!m_settings->flag(Cell::BreakMusic)) {
        stopMusic();
        return;
    }
    if (mus_pl2_kol > 0 && mus_peremen == 1) {
        playNextTrack();
        mus_peremen = 2;
        musicTimer->setInterval(kPlayingTickMs);
    }
}

void DayRunner::quietDayChanged(bool on)
{
    if (on && musicTimer->isActive())
        stopMusic();
    journal(on ? QStringLiteral("Без звонков сегодня: включено")
               : QStringLiteral("Без звонков сегодня: выключено"));
}

void DayRunner::playNextTrack()
{
    mus_pl2_num = mus_pl2_num + 1 >= mus_pl2_kol ? 0 : mus_pl2_num + 1;
    m_musicPlayer->clear();
    m_musicPlayer->setFileName(sounds.music.value(mus_pl2_num));
    m_musicPlayer->setVolume(m_settings->number(Cell::MusicVolume) / 100.0);
    m_musicPlayer->play();
    journalMusic(sounds.music.value(mus_pl2_num), BellJournal::kPlays);
}

void DayRunner::musicTrackEnded()
{
    m_failedTracks = 0;
    startNextTrackOfBreak();
}

void DayRunner::musicTrackFailed()
{
    journalMusic(sounds.music.value(mus_pl2_num), BellJournal::kPlaybackFailed);
    // Skip a track that cannot be played, but stop trying once every track has failed in a row.
    if (++m_failedTracks < mus_pl2_kol)
        startNextTrackOfBreak();
}

void DayRunner::startNextTrackOfBreak()
{
    if (mus_peremen != 2 || !musicTimer->isActive())
        return;
    mus_peremen = 1;
    musicTick();
}
