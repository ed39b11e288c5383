// The settings window's controls bound both ways to the settings model: a control shows its
// cell's value, and whatever changes the control (a click, a key, a screen reader's action, the
// program) puts its value into the cell.
#pragma once

#include "core/settings/settings_layout.h"

class QCheckBox;
class QRadioButton;
class QSlider;
class SettingsModel;

void bindFlag(QCheckBox *box, SettingsModel *settings, SettingCell cell);
// `on` selected is "1", `off` selected is "0".
void bindFlag(QRadioButton *on, QRadioButton *off, SettingsModel *settings, SettingCell cell);
void bindNumber(QSlider *slider, SettingsModel *settings, SettingCell cell);
