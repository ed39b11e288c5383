// How bright the screen is under a window: what "Авто" picks the strip's text colour by.
#pragma once

#include <optional>

class QWidget;

// The mean relative luminance (0 black to 1 white) of the screen's pixels under `window`, leaving
// out those the window paints itself; nothing where the screen cannot be read (no display, a
// Wayland session) or the window is off every screen.
std::optional<double> luminanceUnder(QWidget *window);
