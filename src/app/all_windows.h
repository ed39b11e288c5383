// Creates the program's windows once, in the order each one's set-up relies on, and ends them.
#pragma once

#include "core/schedule/media_player.h"

class AdminLock;
class DayRunner;
class PasswordPrompt;
class ServerLink;
class SettingsModel;
class StatusReport;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm6;
class TForm7;

enum class StartUp { Run, Skip };

// The settings every window reads, the school day and the link to the school server, made with
// the windows; null without them.
extern SettingsModel *settingsModel;
extern DayRunner *dayRunner;
extern ServerLink *serverLink;
extern StatusReport *statusReport; // this computer's status file on the server
// The lock against pupils, and the window that asks its password before a locked action.
extern AdminLock *adminLock;
extern PasswordPrompt *passwordPrompt;

// The windows, by the names the program has always given them: the time widget (strip), the
// timetable window, the settings window, the side panel, the message window and the free rooms
// window. Only this folder and the tests name them; the windows talk through signals connected
// in all_windows.cpp.
extern TForm1 *Form1;
extern TForm2 *Form2;
extern TForm3 *Form3;
extern TForm4 *Form4;
extern TForm6 *Form6;
extern TForm7 *Form7;

// The settings, then the time widget, timetable window, settings window, side panel and message
// window, the free rooms window after the strip's first frame; the players come from makePlayer.
// With StartUp::Run the start-up sequence runs once the message window exists, as the program does;
// window tests skip it.
void createAllWindows(const PlayerFactory &makePlayer, StartUp startUp = StartUp::Skip);
void destroyAllWindows();
// The free rooms window, made after the strip's first frame, made now if it is not yet: tests and
// benchmarks go on before that frame, a person cannot.
void makeFreeRoomsWindow();
