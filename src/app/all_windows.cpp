#include "app/all_windows.h"

#include "app/startup.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/quiet_day.h"
#include "core/schedule/single_instance.h"
#include "core/server/school_policy.h"
#include "core/server/server_link.h"
#include "core/server/status_report.h"
#include "core/settings/admin_lock.h"
#include "core/settings/settings_model.h"
#include "core/timetable/timetable_grid.h"
#include "ui/common/error_report.h"
#include "ui/common/visibility_events.h"
#include "ui/common/window_role.h"
#include "ui/schedule/calendar_window.h"
#include "ui/server/school_clock_box.h"
#include "ui/server/server_panel.h"
#include "ui/settings/password_prompt.h"
#include "ui/settings/settings_window.h"
#include "ui/shell/message_window.h"
#include "ui/shell/side_panel.h"
#include "ui/shell/strip_screen.h"
#include "ui/shell/time_widget.h"
#include "ui/timetable/free_rooms_window.h"
#include "ui/timetable/timetable_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTimer>

SettingsModel *settingsModel = nullptr;
DayRunner *dayRunner = nullptr;
ServerLink *serverLink = nullptr;
StatusReport *statusReport = nullptr;
AdminLock *adminLock = nullptr;
PasswordPrompt *passwordPrompt = nullptr;
TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm6 *Form6 = nullptr;
TForm7 *Form7 = nullptr;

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
    QObject::connect(serverLink, &ServerLink::cameBack, dayRunner,
                     [] { dayRunner->journal(QStringLiteral("Связь с сервером восстановлена")); });
    // The scheme in force, not the strip's first line: on a calendar day the strip names the
    // day's scheme, which must not stay in force after it.
    QObject::connect(serverLink, &ServerLink::refreshDue, dayRunner,
                     [] { tek_spis = dayRunner->schemeNameInForce(); });
    // A refresh that changes today's bells is told in the journal and by the tray.
    QObject::connect(serverLink, &ServerLink::refreshStarting, dayRunner,
                     &DayRunner::noteBellsBeforeRefresh);
    QObject::connect(serverLink, &ServerLink::refreshed, dayRunner, &DayRunner::tellRefreshChanges);
    QObject::connect(dayRunner, &DayRunner::bellsChangedByServer, Form1,
                     [] { Form1->showNotice(QStringLiteral("Расписание звонков обновлено")); });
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

// What the settings window, the tray menu, the side panel and the message window ask of each
// other; made before the start-up sequence, which already loads the list.
void connectWindows()
{
    // The strip while the settings window works on the list.
    QObject::connect(Form3, &TForm3::noSchedules, Form1, &TForm1::showWithoutSchedules);
    QObject::connect(Form3, &TForm3::schedulesRun, Form1, &TForm1::showArrows);
    QObject::connect(Form3, &TForm3::stripTextShown, Form1, &TForm1::showText);
    QObject::connect(Form3, &TForm3::listEmptied, Form1, &TForm1::showEmptyList);
    QObject::connect(Form3, &TForm3::schemeEditingOffered, Form1,
                     [](bool local) { Form1->offerServerEntries(!local); });
    QObject::connect(Form3, &TForm3::settingsLoaded, Form1, &TForm1::fitToText);
    QObject::connect(Form3->server->schoolClock, &SchoolClockBox::wordsChanged, Form1,
                     &TForm1::setClockWords);
    QObject::connect(Form3, &TForm3::aboutToShow, Form2, &QWidget::hide);

    // The tray menu.
    QObject::connect(Form1, &TForm1::settingsWanted, Form3, [](int skrit) {
        // The compact window opens to everyone, read-only while the lock is on.
        if (skrit != 0)
            Form3->showSettings(skrit);
        else
            passwordPrompt->guard([] { Form3->showSettings(0); },
                                  PasswordPrompt::Opening::UntilSettingsClose);
    });
    QObject::connect(Form1, &TForm1::refreshWanted, Form3, &TForm3::ServLockal);
    QObject::connect(Form1, &TForm1::computersWanted, Form3, &TForm3::showComputers);
    QObject::connect(Form1, &TForm1::calendarWanted, Form3,
                     [] { Form3->calendarWindow()->showCalendar(); });
    QObject::connect(Form1, &TForm1::trayMenuOpen, Form4, &TForm4::pausePlacement);

    // The side panel's buttons and its placement, which the strip follows. The strip stays
    // hidden behind the settings window and the timetable: placed again as either opens or
    // closes.
    QObject::connect(Form4, &TForm4::timetableWanted, Form1, &TForm1::ClickRasp);
    QObject::connect(Form4, &TForm4::menuWanted, Form1, &TForm1::ClickMenu);
    QObject::connect(Form4, &TForm4::placed, Form1, [](bool overFullScreen) {
        Form1->followPlacement(overFullScreen);
        if (Form2->isVisible())
            Form2->raise();
    });
    for (QWidget *window : std::initializer_list<QWidget *> { Form3, Form2 })
        whenShownOrHidden(window, Form4, [] { Form4->placeSoon(); });

    // A message steps the windows on top back; while it shows, its second keeps the placement
    // going, but not while the tray menu is open.
    Form6->windowsOnTop = { Form2, Form3 };
    QObject::connect(Form6, &TForm6::secondPassed, Form4, [] {
        if (!Form1->trayMenuShown())
            Form4->keepPlacing();
    });
}

// While a password is set, the actions that change how the bells ring or end them ask for it.
void connectLock()
{
    // The school's password is in force in server mode, from the policy its server publishes.
    adminLock->schoolPasswordLine
        = [] { return Switch == 0 ? SchoolPolicy::cachedPasswordLine() : QString(); };
    // A policy that cannot lock is told in the journal, once until it changes.
    QObject::connect(serverLink, &ServerLink::policyDownloaded, adminLock,
                     [toldOf = QString()](const QString &content) mutable {
                         if (Switch != 0) // downloads go to the server folder only
                             return;
                         reportingErrors([&] { SchoolPolicy::saveCache(content); });
                         const QString problem = SchoolPolicy::problem(content);
                         if (!problem.isEmpty() && content != toldOf)
                             dayRunner->journal(problem);
                         toldOf = problem.isEmpty() ? QString() : content;
                     });
    QObject::connect(Form1, &TForm1::exitWanted, passwordPrompt,
                     [] { passwordPrompt->guard([] { QApplication::quit(); }); });
    QObject::connect(Form1, &TForm1::quietDayWanted, passwordPrompt, [](bool on) {
        passwordPrompt->guard([on] { dayRunner->quietDay->set(on); });
    });
    QObject::connect(Form1, &TForm1::schemeStepWanted, passwordPrompt, [](int step) {
        passwordPrompt->guard([step] { step < 0 ? Form1->Image1Click() : Form1->Image2Click(); });
    });
    const auto untilClosed = PasswordPrompt::Opening::UntilSettingsClose;
    QObject::connect(Form3, &TForm3::unlockWanted, passwordPrompt, [untilClosed] {
        passwordPrompt->guard([] { Form3->setReadOnly(false); }, untilClosed);
    });
    QObject::connect(Form3, &TForm3::modeWanted, passwordPrompt, [untilClosed](int switchValue) {
        passwordPrompt->guard([switchValue] { Form3->chooseMode(switchValue); }, untilClosed);
    });
}

// The free rooms window stands in for the timetable window; the windows that open the timetable
// or the settings put it away first.
void connectFreeRooms()
{
    QObject::connect(Form1, &TForm1::timetableWanted, Form2, [] {
        Form7->hide();
        Form2->prepareForToday(false);
        Form2->LoadRasp();
    });
    QObject::connect(Form1, &TForm1::menuWanted, Form2, [] {
        Form7->hide();
        Form2->prepareForToday(true);
        Form2->LoadMenu();
    });
    QObject::connect(Form4, &TForm4::settingsWanted, Form1, [] {
        Form7->hide();
        Form1->LoadOknoNastrojki(1);
    });
    QObject::connect(Form2, &TForm2::freeRoomsFound, Form7, &TForm7::showFreeRooms);
    QObject::connect(Form2, &TForm2::dateChanging, Form7, [] {
        if (Form7->isVisible())
            Form7->close();
    });
    QObject::connect(Form2, &TForm2::closed, Form7, &QWidget::hide);
    QObject::connect(Form7, &TForm7::standingIn, Form2, &QWidget::hide);
    QObject::connect(Form7, &TForm7::closed, Form2, &QWidget::show);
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
    readWindowsAsWindows();
    settingsModel = new SettingsModel;
    // The zero lesson's row numbers hold even where the setting cannot be stored.
    settingsModel->whenChanged(Cell::ZeroLesson, settingsModel,
                               [] { nul_ur = settingsModel->flag(Cell::ZeroLesson) ? 1 : 0; });
    dayRunner = new DayRunner(settingsModel, makePlayer);
    Form1 = new TForm1(dayRunner, settingsModel);
    Form2 = new TForm2(settingsModel);
    serverLink = new ServerLink(nullptr);
    adminLock = new AdminLock(settingsModel, nullptr);
    passwordPrompt = new PasswordPrompt(adminLock);
    Form3 = new TForm3(settingsModel, dayRunner, serverLink, adminLock, makePlayer);
    connectDayRunner();
    connectServerLink();
    // After every refresh, once the journal and the tray have told of its changes.
    statusReport = new StatusReport(dayRunner, serverLink);
    statusReport->lastProblem = lastErrorShown;
    Form4 = new TForm4(settingsModel);
    Form1->hide(); // until the side panel's first placement shows it
    Form6 = new TForm6;
    connectWindows();
    connectLock();
    if (startUp == StartUp::Run)
        reportingErrors(::startUp);
    if (!programPlacesWindows())
        dayRunner->journal(QStringLiteral(
            "Сеанс Wayland без Xwayland: программа не может сама поставить полосу над панелью "
            "задач и держать её поверх окон; боковая панель открыта целиком, звонки идут как "
            "обычно"));
    // The free rooms window after the strip's first frame: the first status does not need it.
    afterFirstFrame(Form1, makeFreeRoomsWindow);
}

void makeFreeRoomsWindow()
{
    if (Form7 || !Form1)
        return;
    Form7 = new TForm7;
    connectFreeRooms();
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
    delete passwordPrompt;
    passwordPrompt = nullptr;
    delete adminLock;
    adminLock = nullptr;
    delete statusReport;
    statusReport = nullptr;
    delete serverLink;
    serverLink = nullptr;
    delete dayRunner;
    dayRunner = nullptr;
    delete settingsModel;
    settingsModel = nullptr;
    rasp = {}; // its cells went with the timetable window
    releaseSingleInstance();
}
