#include "app/startup.h"

#include "app/all_windows.h"
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/quiet_day.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/sound_panel.h"
#include "ui/shell/message_window.h"
#include "ui/shell/side_panel.h"
#include "ui/shell/time_widget.h"

#include <QLabel>
#include <QTimer>

void startUp()
{
    Form6->LabError->hide();
    Form3->sounds->listVoiceFiles();
    Form3->LoadSetting(); // ends by applying the stored mode, which loads the scheme list
    dayRunner->journalStartUp();
    dayRunner->quietDay->load(Clock::bellTime().date());
    // The timetable grid is made at its remembered size when the window first loads a
    // timetable: most computers never show it, and its cells would cost start-up time.
    // The strip's first status and placement at once, not at the timers' first second.
    if (dayRunner->tickTimer->isActive())
        Form1->Soob();
    Form4->Timer3Timer();
}
