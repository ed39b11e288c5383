// The program's settings in one place: every cell's value, read from the store once and written
// back at each change, with a signal for each cell that changes. The settings window binds its
// controls to it; everything else reads it, never a control.
#pragma once

#include "core/settings/settings_layout.h"

#include <QObject>
#include <array>
#include <functional>
#include <iterator>

class SettingsModel : public QObject
{
    Q_OBJECT
public:
    explicit SettingsModel(QObject *parent = nullptr);

    // Takes every cell from the store, repairs the numbers it cannot use, and tells of every
    // cell: what reads the settings takes them up as if each had just changed.
    void load();

    QString text(SettingCell cell) const;
    bool flag(SettingCell cell) const; // only the exact text "1" is on
    int number(SettingCell cell) const; // 0 when the text is no number

    // Holds the value, tells of the change, then stores it; once the store has been read, the
    // same value again does nothing. The value holds even where the store cannot take it (see
    // writeSetting).
    void setText(SettingCell cell, const QString &value);
    void setFlag(SettingCell cell, bool on);
    void setNumber(SettingCell cell, int value);

    // Holds and stores a value that replaces one found unusable, without telling of a change.
    void repair(SettingCell cell, const QString &value);

    // Runs `action` whenever `cell` changes, for as long as `receiver` lives.
    void whenChanged(SettingCell cell, QObject *receiver, const std::function<void()> &action);

Q_SIGNALS:
    void changed(SettingCell cell);

private:
    std::array<QString, std::size(kSettingEntries)> m_values;
    bool m_loaded = false; // before, the values are the initial ones, not what the store holds
};

// The minutes of the warning before a lesson: 0 (off) unless a lead the list offers.
int warningLeadMinutesOf(const SettingsModel &settings);
