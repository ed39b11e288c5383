// The side panel: three picture buttons parked at the left screen edge with a sliver showing,
// sliding out when the mouse touches them and back in a second later. Its placement timer tells
// once a second whether a full-screen window is active, so the time widget can keep its place
// over the taskbar and show or hide itself.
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
    QTimer *Timer3; // placement

    void sImage1MouseMove();
    void sImage1Click();
    void sImage2Click();
    void sImage3Click();
    void Skrit();
    void Timer1Timer();
    void Timer3Timer();
    // The placement timer stopped (while the tray menu is open) or started again.
    void pausePlacement(bool paused);
    // The placement timer running again if it stopped, without restarting its second.
    void keepPlacing();

    // Where the buttons stand now, for tests and the frame.
    PanelMotion motion() const;

Q_SIGNALS:
    void timetableWanted(); // today's
    void menuWanted(); // today's canteen menu
    void settingsWanted(); // the compact settings window
    // The second's placement: whether the strip gives way to a full-screen window.
    void placed(bool overFullScreen);

private:
    SettingsModel *m_settings;
    bool m_compositing = true; // as found at the last placement tick
    // Where the program cannot place its windows (a Wayland session without Xwayland) the panel
    // stands fully open wherever the compositor puts it, and never slides.
    bool m_slides = true;
    void applyMotion(const PanelMotion &m);
    // The timetable and the menu come from the server: in local mode only a message. True when
    // the panel slid back for the window to open.
    bool openFromServer();
    void placeAtRest();
    // The part of the panel on its own screen, in its coordinates: at rest most of it lies left
    // of that screen's edge, which may be another screen's right part.
    QRect partOnItsScreen() const;
};
