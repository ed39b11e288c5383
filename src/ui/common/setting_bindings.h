// The settings window's controls bound both ways to the settings model: a control shows its
// cell's value, and whatever changes the control (a click, a key, a screen reader's action, the
// program) puts its value into the cell.
#pragma once

#include "core/settings/settings_layout.h"

#include <QList>
#include <QString>
#include <utility>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSlider;
class SettingsModel;

void bindFlag(QCheckBox *box, SettingsModel *settings, SettingCell cell);
// `on` selected is "1", `off` selected is "0".
void bindFlag(QRadioButton *on, QRadioButton *off, SettingsModel *settings, SettingCell cell);
void bindNumber(QSlider *slider, SettingsModel *settings, SettingCell cell);
// Each button stores its own value; a stored value that no button has selects `buttons[fallback]`.
void bindChoice(const QList<std::pair<QRadioButton *, QString>> &buttons, int fallback,
                SettingsModel *settings, SettingCell cell);
// A list whose items carry their stored values as their data; a stored value no item has selects
// the first.
void bindChoice(QComboBox *list, SettingsModel *settings, SettingCell cell);
