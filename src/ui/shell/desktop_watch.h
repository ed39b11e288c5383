// What the desktop tells of itself while the program runs: whether it draws translucent windows,
// whether the window the user works in fills the screen, and when another program's window came
// up. Learnt from the desktop's own notifications (X events on Linux, the shell's on Windows) and
// kept, so the strip and the side panel never ask the desktop on a timer: a school computer
// spends its whole day idle in a lesson, and a question each second wakes it each second.
#pragma once

#include <QObject>
#include <memory>

class DesktopListener;
class QTimer;

class DesktopWatch : public QObject
{
    Q_OBJECT
public:
    // The one watch of the application, made on first use.
    static DesktopWatch *instance();
    ~DesktopWatch() override;

    // True when a compositing manager runs (X11: somebody owns _NET_WM_CM_S0; Windows always;
    // assumed elsewhere). Without one a translucent window's clear pixels show black.
    bool compositing() const { return m_compositing; }
    // The active window is full screen: a presentation or a video the strip must not cover when
    // the school asks for it (X11: _NET_WM_STATE_FULLSCREEN of _NET_ACTIVE_WINDOW; Windows: the
    // shell's notification state). False when it cannot be told.
    bool activeIsFullScreen() const { return m_fullScreen; }

    // What the platform learnt; tests play the desktop through these too.
    void setCompositing(bool on);
    void setFullScreen(bool on);
    // Another program's window was mapped or restacked: told once for a burst (a window dragged
    // across the screen restacks it many times a second).
    void noteCovered();

Q_SIGNALS:
    void changed(); // compositing or full screen
    void coveredOver(); // something may now stand above the program's windows

private:
    explicit DesktopWatch(QObject *parent); // starts the platform's listener
    QTimer *m_coveredBurst;
    std::unique_ptr<DesktopListener> m_listener;
    bool m_compositing = true;
    bool m_fullScreen = false;
};
