// The program's own windows as a screen reader meets them: each a window (a frame on Linux's
// accessibility bus) under its title, not an anonymous pane.
#pragma once

// Once, before the first window is made.
void readWindowsAsWindows();
