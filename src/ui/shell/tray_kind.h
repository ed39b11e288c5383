// Which activation of the tray icon opens the full settings window. Trays that speak the
// StatusNotifierItem protocol (KDE Plasma, LXQt, GNOME with AppIndicator) report a click as one
// activation and never a double click: there one activation opens it; elsewhere, as on
// Windows, the double click does.
#pragma once

enum class TrayActivation { Single, Double, Other };

// True when the desktop's tray is a StatusNotifierItem host (never on Windows).
bool trayReportsSingleActivationsOnly();

bool activationOpensSettings(TrayActivation activation, bool singleActivationsOnly);
