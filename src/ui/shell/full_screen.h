// Whether the window the user works in fills the screen: a presentation or a video in full
// screen, which the strip must not cover when the school asks for it.
#pragma once

// On X11 the active window (_NET_ACTIVE_WINDOW) in state _NET_WM_STATE_FULLSCREEN; on Windows
// the shell's notification state (a presentation, a full-screen program or game). False when
// it cannot be told.
bool activeWindowIsFullScreen();
