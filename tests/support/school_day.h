// The school day without a window: the data folder's settings, sound files and local scheme list
// read as the program reads them at start-up, and the day runner with recording players running
// the list's first scheme. Tests drive it with the program's clock, a second at a time.
#pragma once

#include "core/schedule/day_runner.h"
#include "core/settings/settings_model.h"
#include "support/recording_player.h"

#include <QStringList>

class SchoolDay
{
public:
    // Starts in the current directory as the data folder, in local mode.
    SchoolDay();
    ~SchoolDay();

    SettingsModel settings;
    DayRunner day;
    QStringList schemes; // the list's schemes, as the settings window would hold them
    QString strip; // the strip's text, as the day runner last told it

    RecordingPlayer *bells() const;
    RecordingPlayer *music() const;
    // The day's second at `now`: the tick, and the music's tick at once when its timer runs.
    void runSecond(const QDateTime &now);
};
