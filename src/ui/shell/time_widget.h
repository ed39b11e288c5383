// The time widget: the borderless strip over the taskbar showing the scheme in force and the
// bell status, with arrows that step through the schemes. It runs the status engine's tick.
#pragma once

#include "core/common/schedule_arrays.h"
#include "core/schedule/bell_choice.h"
#include "core/schedule/bell_journal.h"
#include "core/schedule/media_player.h"
#include "core/schedule/rung_today.h"
#include "core/schedule/school_calendar.h"
#include "core/schedule/status_engine.h"

#include <QDate>
#include <QIcon>
#include <QWidget>
#include <array>
#include <memory>

class ArrowImage;
class QAction;
class QLabel;
class QMenu;
class QuietDay;
class QSystemTrayIcon;
class QTimer;
class SettingsModel;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    TForm1(SettingsModel *settings, const PlayerFactory &makePlayer);
    ~TForm1() override;

    QLabel *Label1;
    ArrowImage *Image1; // left, white
    ArrowImage *Image2; // right, white
    ArrowImage *Image3; // left, black
    ArrowImage *Image4; // right, black
    QTimer *Timer2; // status engine tick
    QTimer *Timer1; // break music
    MediaPlayer *MediaPlayer1; // bells
    MediaPlayer *MediaPlayer2; // break music
    QSystemTrayIcon *TrayIcon;
    QMenu *PopupVCL; // the tray icon's menu
    QuietDay *quietDay = nullptr; // "Без звонков сегодня" in the menu's "Звонки"
    bool overFullScreen = false; // hidden while a full-screen window is active
    std::array<QAction *, 5> mas_popup_men {}; // [2] "Расписание уроков", [3] "Меню", [4] "Выход"

    void Timer2Timer();
    void Soob();
    void Image1Click();
    void Image2Click();
    // Reads scheme `im` into zvon; false, with zvon as it was, when it has no file.
    bool LoadFile(const QString &im);
    // Brings scheme `im` into force. One without a file that loads runs no times: the strip
    // names it over "Нет файла расписания" and nothing rings. False in that case.
    bool loadSchemeInForce(const QString &im);
    // Brings scheme `im` into force and starts the tick; its first status is taken silently.
    void startScheme(const QString &im);

    void MenuVCL(); // one click handler for the tray menu entries
    void TrayDblClick(); // the full settings window
    void PopupVCLPopup(); // the side panel's placement timer rests while the menu is open
    void PopupVCLClose();
    void ClickRasp(); // the timetable of today
    void ClickMenu(); // the canteen menu of today

    // Shows the settings window: 0 full size with every setting, 1 compact with the bell
    // schedules only.
    void LoadOknoNastrojki(int skrit);

    // Bells and break music
    // Plays the event's bell; the file handed to the player, empty when there was none.
    QString PlayBell(BellEvent event);
    void StartMusic();
    void StopMusic();
    void Timer1Timer();

    void hideArrows();
    // No schedules to run: the strip says why, without arrows, and the tick rests.
    void showWithoutSchedules(const QString &text);
    void showArrows(bool whiteText);
    // White text with the white arrows, or near-black text with the black ones.
    void setTextColour(bool white);

    // Bottom edge on the bottom of the desktop, centred across the screen, on top again.
    void placeOverTaskbar();

    // The list item at position shem_num: the scheme the strip names; empty when there is none.
    QString schemeNameInForce() const;

    // A line of the journal of bells, stamped with the bells' time (time_widget_journal.cpp).
    void journal(const QString &text);
    // Opens this month's journal in the system's viewer.
    void openJournal();

    // The tray icon's tooltip: the program's name and what it has to say about the clocks.
    void setClockWords(const QString &words);

    // Reads the mode folder's calendar.ini against the list; its bad lines are reported.
    void loadSchoolCalendar();
    // Reads calendar.ini again when it was written, removed or made since it was last read.
    void followSchoolCalendarFile();

private:
    // What a day runs: the scheme named on the strip, its times (nullptr when its file is
    // missing), the weekday whose times ring, and the calendar's rule of the day, if any.
    struct DayPlan
    {
        QString name;
        const Zvon *times;
        int weekday;
        std::optional<CalendarRule> rule;
    };
    DayPlan dayPlan(const QDate &day);
    // The times of scheme `name` from its file; nothing when it has no file. Throws when the
    // file cannot be read.
    static std::optional<Zvon> readSchemeTimes(const QString &name);
    void buildTray();
    void journalBell(const BellJournal::Bell &bell);
    void journalMusic(const QString &file, const QString &outcome);
    void journalDayWithoutBells(const QDate &day, const QString &why);
    void bellPlaybackFailed();
    void updateTrayToolTip();
    void quietDayChanged(bool on); // the tray icon crossed out, the music stopped
    void showTrayIconWhenTrayExists();
    void actOnStateChange(const StatusResult &result, const QString &scheme,
                          const QDateTime &now, bool ordinaryDay);
    // Plays the bell of `event` for lesson `row` of `scheme`, due `at`, unless it has rung today
    // or its moment is not now, `lateness` seconds at most (see RungToday). `silently` counts it
    // as rung without a sound. True when it was taken.
    bool ringOnce(BellEvent event, int row, const std::optional<QTime> &at, const QString &scheme,
                  const QDateTime &now, bool silently, int lateness = kBellLatenessSeconds);
    // The bells' time before the school's clock stepped forward since the last tick; nothing
    // when it did not.
    std::optional<QTime> bellTimeBeforeStep(const QDateTime &now);
    // The newest bell a forward step of the school's clock jumped over rings, late, and the
    // journal says why.
    void ringSteppedOverBell(const StatusInput &input, const QString &scheme, const QDateTime &now,
                             QTime before);
    void stepToScheme(int step);
    void playNextTrack();
    void musicTrackEnded();
    void musicTrackFailed();
    void startNextTrackOfBreak();

    SettingsModel *m_settings;
    std::unique_ptr<MediaPlayer> m_bellPlayer;
    std::unique_ptr<MediaPlayer> m_musicPlayer;
    int m_failedTracks = 0;
    int m_trayTries = 0;
    bool m_singleActivationTray = false; // the tray never reports a double click
    bool m_schemeFileMissing = false; // the scheme in force has no file: no times, no bells
    RungToday m_rungToday; // the bells of today that have rung
    BellJournal::Bell m_lastBell; // the last bell's journal entry, for a playback that fails
    QDate m_dayWithoutBellsJournaled; // a day without bells is written down once
    QString m_clockWords; // how far this computer's clock is from the school server's
    QIcon m_trayIcon; // the tray icon of an ordinary day
    QList<CalendarRule> m_calendar; // the school calendar's rules; empty without calendar.ini
    QString m_calendarStamp; // the path, size and time of the calendar.ini read
    struct
    {
        QDate day;
        QString name;
        Zvon times;
        bool loaded = false;
    } m_dayScheme; // the scheme a calendar rule brings in for one day
    // The day whose end brought the next scheme into force: that scheme starts the next day.
    QDate m_dayEndedOn;
    QString m_dayEndedScheme; // the scheme it brought in; bringing it in again keeps the day's end
    bool m_calendarDay = false; // today's bells are a calendar rule's: no scheme follows them
    std::optional<qint64> m_tickBellOffsetMs; // the school's clock offset of the last tick
    QString m_calendarProblemsShown; // the calendar read and its problems last reported
};

extern TForm1 *Form1;
