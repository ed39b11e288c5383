#include "app/all_windows.h"

#include "app/startup.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/single_instance.h"
#include "core/server/server_link.h"
#include "core/settings/settings_model.h"
#include "core/timetable/timetable_grid.h"
#include "ui/common/error_report.h"
#include "ui/settings/settings_window.h"
#include "ui/shell/message_window.h"
#include "ui/shell/side_panel.h"
#include "ui/shell/time_widget.h"
#include "ui/timetable/free_rooms_window.h"
#include "ui/timetable/timetable_window.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

SettingsModel *settingsModel = nullptr;
DayRunner *dayRunner = nullptr;
ServerLink *serverLink = nullptr;

namespace {

// What the server link learns reaches the strip and the journal.
void connectServerLink()
{
    // Schedules on disk run on whatever the server does; the strip says so only without them.
    QObject::connect(serverLink, &ServerLink::noServerList, Form1, [](const QString &text) {
        if (Form3->schemeNames().isEmpty())
            Form1->showWithoutSchedules(text);
    });
    QObject::connect(serverLink, &ServerLink::wentDown, dayRunner,
                     [](LinkState state, const QDateTime &schedulesFrom) {
                         dayRunner->journal(
                             linkStatusText(state, schedulesFrom, !Form3->schemeNames().isEmpty()));
                     });
    QObject::connect(serverLink, &ServerLink::cameBack, dayRunner, [] {
        dayRunner->journal(QStringLiteral("Связь с сервером восстановлена"));
    });
    // The scheme in force, not the strip's first line: on a calendar day the strip names the
    // day's scheme, which must not stay in force after it.
    QObject::connect(serverLink, &ServerLink::refreshDue, dayRunner,
                     [] { tek_spis = dayRunner->schemeNameInForce(); });
}

// The day runner reads the settings window's list and tells its failures; the timetable
// window's side shows the strip's status.
void connectDayRunner()
{
    dayRunner->schemeNames = [] { return Form3->schemeNames(); };
    QObject::connect(dayRunner, &DayRunner::failure, dayRunner, reportError);
    QObject::connect(dayRunner, &DayRunner::calendarProblems, dayRunner, showError);
    QObject::connect(dayRunner, &DayRunner::shown, Form2,
                     [](const QString &text, DayRunner::Showing showing) {
                         Form2->Rectangle3->setProperty(
                             "tag", showing == DayRunner::Showing::WithoutBells ? 0 : 1);
                         if (showing == DayRunner::Showing::Status)
                             Form2->Label3->setText(text);
                     });
    Form1->behindOtherWindows = [] { return Form3->isVisible() || Form2->isVisible(); };
}

} // namespace

void createAllWindows(const PlayerFactory &makePlayer, StartUp startUp)
{
    // Another copy runs: only its message, before any window, timer or the settings file, so
    // this copy neither shows a second strip nor writes into the first one's settings.
    if (startUp == StartUp::Run && !claimSingleInstance()) {
        Form6 = new TForm6;
        Form6->Timer1->stop(); // it only keeps the side panel's timer going
        Form6->Soob(QStringLiteral("Программа уже запущена"), 1);
        return;
    }
    settingsModel = new SettingsModel;
    // The zero lesson's row numbers hold even where the setting cannot be stored.
    settingsModel->whenChanged(Cell::ZeroLesson, settingsModel,
                               [] { nul_ur = settingsModel->flag(Cell::ZeroLesson) ? 1 : 0; });
    dayRunner = new DayRunner(settingsModel, makePlayer);
    Form1 = new TForm1(dayRunner, settingsModel);
    Form2 = new TForm2(settingsModel);
    serverLink = new ServerLink(nullptr);
    Form3 = new TForm3(settingsModel, dayRunner, serverLink, makePlayer);
    connectDayRunner();
    connectServerLink();
    Form4 = new TForm4(settingsModel);
    Form6 = new TForm6;
    if (startUp == StartUp::Run)
        reportingErrors(::startUp);
    Form7 = new TForm7;
}

void destroyAllWindows()
{
    delete Form7;
    delete Form6;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form7 = nullptr;
    Form6 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
    delete serverLink;
    serverLink = nullptr;
    delete dayRunner;
    dayRunner = nullptr;
    delete settingsModel;
    settingsModel = nullptr;
    rasp = {}; // its cells went with the timetable window
    releaseSingleInstance();
}
