// The time widget: the borderless strip over the taskbar showing the scheme in force and the
// bell status that the day runner tells it, with arrows that step through the schemes.
#pragma once

#include "core/schedule/day_runner.h"
#include "ui/shell/outlined_label.h"
#include "ui/shell/screen_brightness.h"

#include <QDate>
#include <QIcon>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class ArrowImage;
class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class SettingsModel;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    TForm1(DayRunner *day, SettingsModel *settings);
    ~TForm1() override;

    OutlinedLabel *Label1;
    ArrowImage *Image1; // left, white
    ArrowImage *Image2; // right, white
    ArrowImage *Image3; // left, black
    ArrowImage *Image4; // right, black
    // The day runner's timers and players, under the names the strip has always given them.
    QTimer *Timer2; // the status tick
    QTimer *Timer1; // break music
    MediaPlayer *MediaPlayer1; // bells
    MediaPlayer *MediaPlayer2; // break music
    QSystemTrayIcon *TrayIcon;
    QMenu *PopupVCL; // the tray icon's menu
    QAction *quietDayEntry = nullptr; // "Без звонков сегодня" in the menu's "Звонки"
    QAction *computersEntry = nullptr; // "Компьютеры школы" there, in local mode
    bool overFullScreen = false; // hidden while a full-screen window is active
    // Whether a window the strip stays hidden behind is open (settings, timetable).
    std::function<bool()> behindOtherWindows = [] { return false; };
    // How bright the screen is under the strip, which "Авто" picks the colour by; nothing where
    // it cannot be read. The screen's pixels, unless a test puts in its own.
    std::function<std::optional<double>(QWidget *)> screenLuminance = luminanceUnder;
    std::array<QAction *, 5> mas_popup_men {}; // [2] "Расписание уроков", [3] "Меню", [4] "Выход"

    // The day runner's work under the names the strip has always given it.
    void Timer2Timer() { Soob(); }
    void Soob() { m_day->tick(); }
    void Image1Click() { m_day->stepScheme(-1); }
    void Image2Click() { m_day->stepScheme(1); }
    bool LoadFile(const QString &im) { return m_day->loadScheme(im); }

    void MenuVCL(); // one click handler for the tray menu entries
    void TrayDblClick(); // the full settings window
    void PopupVCLPopup(); // the side panel's placement timer rests while the menu is open
    void PopupVCLClose();
    void ClickRasp(); // the timetable of today
    void ClickMenu(); // the canteen menu of today

    // Shows the settings window: 0 full size with every setting, 1 compact with the bell
    // schedules only.
    void LoadOknoNastrojki(int skrit) { Q_EMIT settingsWanted(skrit); }

    QString PlayBell(BellEvent event) { return m_day->playBell(event); }
    void StartMusic() { m_day->startMusic(); }
    void StopMusic() { m_day->stopMusic(); }
    void Timer1Timer() { m_day->musicTick(); }

    void hideArrows();
    // No schedules to run: the strip says why, without arrows, and the tick rests.
    void showWithoutSchedules(const QString &text);
    // The text shown, or hidden with the arrows.
    void showText(bool shown);
    // The settings window closed on an empty list: the strip says so, unless it tells of the
    // server link.
    void showEmptyList();
    // "Расписание уроков" and "Меню" in the tray menu, which only a server has; "Компьютеры
    // школы" in local mode, where schedules are published from.
    void offerServerEntries(bool offered);
    bool trayMenuShown() const;
    // The arrows of the text's colour.
    void showArrows();
    // White text with the white arrows, or near-black text with the black ones, each outlined
    // in the other colour; the arrows shown.
    void setTextColour(bool white);
    // The colour "Цвет текста на панели задач" asks for; "Авто" reads the screen under the strip.
    void applyTextColour();
    bool whiteText() const { return m_white; }

    // Over the taskbar of the chosen screen ("Экран"), centred or at an end ("Положение полосы"),
    // on top again.
    void placeOverTaskbar();
    // As wide and high as the widest two lines shown today need (the design's 302 x 40 at
    // least), so no status is ever cut; placed again where the size changed, centre kept.
    void fitToText();
    // The second's placement: over the taskbar, shown unless it gives way to a window or a
    // full-screen one, on top.
    void followPlacement(bool overFullScreen);

    // Opens this month's journal in the system's viewer.
    void openJournal();

    // A short notice from the tray icon, for a few seconds.
    void showNotice(const QString &text);

    // The tray icon's tooltip: the program's name and what it has to say about the clocks.
    void setClockWords(const QString &words);

Q_SIGNALS:
    void settingsWanted(int skrit); // 0 full, 1 compact
    void timetableWanted(); // today's
    void menuWanted(); // today's canteen menu
    void refreshWanted(); // the list and schemes read again ("Обновить")
    void calendarWanted();
    void trayMenuOpen(bool open);
    void noticeShown(const QString &text);
    void computersWanted(); // the overview of the school's computers
    // "Выход" and "Без звонков сегодня", which the lock may ask a password for first.
    void exitWanted();
    void quietDayWanted(bool on);
    void schemeStepWanted(int step); // an arrow: -1 the scheme before, 1 the next (Image1Click..)

private:
    void buildTray();
    // What the day runner says: the text, and with a status the strip itself, shaped to it.
    void showStatus(const QString &text, DayRunner::Showing showing);
    void reshape(); // cut to its text and arrows where the desktop cannot draw translucency
    void updateTrayToolTip();
    void quietDayChanged(bool on); // the entry checked, the tray icon crossed out
    void showTrayIconWhenTrayExists();

    DayRunner *m_day;
    SettingsModel *m_settings;
    int m_trayTries = 0;
    bool m_singleActivationTray = false; // the tray never reports a double click
    QString m_clockWords; // how far this computer's clock is from the school server's
    QIcon m_trayIcon; // the tray icon of an ordinary day
    // "Авто": the colour read again once a minute and where the strip moved.
    void followBackground();
    // The text and arrows in this colour, the arrows shown only if they were.
    void recolour(bool white);
    QTimer *m_backgroundTimer;
    bool m_white = true;
    QSize m_sizeToday; // the largest the text has needed today
    QDate m_sizeDay; // the day m_sizeToday is of
    // What the strip shows now, as the day runner last said it: the text is in Label1.
    DayRunner::Showing m_showing = DayRunner::Showing::Waiting;
};
