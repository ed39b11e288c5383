// Whether the desktop draws translucent windows. Without a compositing manager (many school
// computers run none) a translucent window's clear pixels show black.
#pragma once

// True when a compositing manager runs: on X11 when somebody owns the _NET_WM_CM_S0 selection;
// on Windows always; on other platforms it is assumed.
bool compositingActive();
