// Creates the program's windows once, in the order each one's set-up relies on, and ends them.
#pragma once

#include "core/schedule/media_player.h"

class DayRunner;
class ServerLink;
class SettingsModel;

enum class StartUp { Run, Skip };

// The settings every window reads, the school day and the link to the school server, made with
// the windows; null without them.
extern SettingsModel *settingsModel;
extern DayRunner *dayRunner;
extern ServerLink *serverLink;

// The settings, then the time widget, timetable window, settings window, side panel, message window and free rooms
// window; the players come from makePlayer. With StartUp::Run the start-up sequence runs once the
// message window exists, as the program does; window tests skip it.
void createAllWindows(const PlayerFactory &makePlayer, StartUp startUp = StartUp::Skip);
void destroyAllWindows();
