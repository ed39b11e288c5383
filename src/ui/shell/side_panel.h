// The side panel: three picture buttons parked at the left screen edge with a sliver showing,
// sliding out when the mouse touches them and back in a second later. Its placement runs when the
// desktop or a setting changed (a screen, the taskbar, a compositor, a full-screen window, a window
// come up over it), never on a clock, and tells the time widget whether to give way to a
// full-screen window.
#pragma once

#include "core/shell/side_panel_motion.h"

#include <QWidget>

class PictureButton;
class QTimer;

class SettingsModel;

class TForm4 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm4(SettingsModel *settings);

    PictureButton *sImage1; // timetable of today
    PictureButton *sImage2; // canteen menu of today
    PictureButton *sImage3; // bell schedules: the compact settings window
    QTimer *Timer1; // slide animation, one frame
    QTimer *Timer2; // closes the opened panel
    QTimer *Timer3; // placement, once, soon after what asked for it (a burst asks once)

    void sImage1MouseMove();
    void sImage1Click();
    void sImage2Click();
    void sImage3Click();
    void Skrit();
    void Timer1Timer();
    // The placement: the panel at rest on the strip's screen, shaped, on top, hidden under a
    // full-screen window when asked to; `placed` tells the strip to follow.
    void Timer3Timer();
    // A placement soon, unless paused.
    void placeSoon();
    // No placement while the tray menu is open (the strip would be raised over it); one as it
    // closes.
    void pausePlacement(bool paused);
    bool placementPaused() const { return m_paused; }
    // The pause ended if it was left on, and a placement soon.
    void keepPlacing();

    // Where the buttons stand now, for tests and the frame.
    PanelMotion motion() const;

Q_SIGNALS:
    void timetableWanted(); // today's
    void menuWanted(); // today's canteen menu
    void settingsWanted(); // the compact settings window
    // A placement happened: whether the strip gives way to a full-screen window.
    void placed(bool overFullScreen);

private:
    SettingsModel *m_settings;
    bool m_paused = false;
    // Where the program cannot place its windows (a Wayland session without Xwayland) the panel
    // stands fully open wherever the compositor puts it, and never slides.
    bool m_slides = true;
    void applyMotion(const PanelMotion &m);
    // The timetable and the menu come from the server: in local mode only a message. True when
    // the panel slid back for the window to open.
    bool openFromServer();
    void placeAtRest();
    void followScreens(); // a placement when a screen comes, goes or changes its work area
    void reshape();
    // The part of the panel on its own screen, in its coordinates: at rest most of it lies left
    // of that screen's edge, which may be another screen's right part.
    QRect partOnItsScreen() const;
};
