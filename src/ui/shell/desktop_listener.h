// The platform's part of the desktop watch: given what to call, it listens to the desktop's own
// notifications until it is destroyed. Plain C++ at its edge, so the Windows part compiles against
// the Win32 API alone.
#pragma once

#include <functional>
#include <memory>

struct DesktopCalls
{
    std::function<void(bool)> compositing; // a compositing manager came (true) or went
    std::function<void(bool)> fullScreen; // the active window fills the screen, or no longer
    std::function<void()> covered; // another program's window came up or was restacked
};

class DesktopListener
{
public:
    virtual ~DesktopListener() = default;
};

// Each call made once at the start with what is known, then on every change. Nothing where the
// desktop cannot be listened to (a Wayland display without X).
std::unique_ptr<DesktopListener> listenToDesktop(DesktopCalls calls);
