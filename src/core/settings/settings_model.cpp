/*
 * Keeps every setting's value in an array indexed like kSettingEntries. The array starts from the
 * initial values, load() replaces them with what the store holds, and setText changes them
 * afterwards. setText announces each change through changed() and stores it with writeSetting.
 */
#include "core/settings/settings_model.h"

namespace {

std::size_t indexOf(SettingCell cell)
{
    for (std::size_t i = 0; i < std::size(kSettingEntries); ++i) {
        if (kSettingEntries[i].cell == cell)
            return i;
    }
    Q_ASSERT_X(false, "SettingsModel", "a cell without an entry");
    return 0;
}

} // namespace

SettingsModel::SettingsModel(QObject *parent) : QObject(parent)
{
    for (std::size_t i = 0; i < std::size(kSettingEntries); ++i)
        m_values[i] = QLatin1String(kSettingEntries[i].initial);
}

void SettingsModel::load()
{
    for (std::size_t i = 0; i < std::size(kSettingEntries); ++i) {
        const SettingEntry &entry = kSettingEntries[i];
        const QString stored = readSetting(entry.cell);
        // An entry without a check takes any text. A stored value that its check rejects is
        // overwritten in the store with the value held now, which is the initial one on the first
        // load.
        if (!entry.usable || entry.usable(stored))
            m_values[i] = stored;
        else
            repairSetting(entry.cell, m_values[i]); // the value in force stays
    }
    m_loaded = true;
    // What the cells set in motion writes nothing back: the values have just been read.
    const SettingsLoading loading;
    for (const SettingEntry &entry : kSettingEntries)
        Q_EMIT changed(entry.cell);
}

QString SettingsModel::text(SettingCell cell) const
{
    return m_values[indexOf(cell)];
}

bool SettingsModel::flag(SettingCell cell) const
{
    return text(cell) == QLatin1String("1");
}

int SettingsModel::number(SettingCell cell) const
{
    return text(cell).toInt();
}

void SettingsModel::setText(SettingCell cell, const QString &value)
{
    QString &held = m_values[indexOf(cell)];
    const bool changes = held != value;
    // Before load(), the same value is still written, so a call made then reaches the store even
    // though no signal is sent.
    if (!changes && m_loaded)
        return; // the store holds it already
    held = value;
    // The signal goes out before the write, so receivers see the new value even when the write
    // fails or throws.
    if (changes)
        Q_EMIT changed(cell);
    writeSetting(cell, value);
}

void SettingsModel::setFlag(SettingCell cell, bool on)
{
    setText(cell, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsModel::setNumber(SettingCell cell, int value)
{
    setText(cell, QString::number(value));
}

void SettingsModel::repair(SettingCell cell, const QString &value)
{
    m_values[indexOf(cell)] = value;
    repairSetting(cell, value);
}

void SettingsModel::whenChanged(SettingCell cell, QObject *receiver,
                                const std::function<void()> &action)
{
    connect(this, &SettingsModel::changed, receiver, [cell, action](SettingCell changed) {
        if (changed == cell)
            action();
    });
}

int warningLeadMinutesOf(const SettingsModel &settings)
{
    const QString lead = settings.text(Cell::WarningLead);
    // A stored lead outside kWarningLeadChoices, such as "4", gives 0.
    return isOfferedWarningLead(lead) ? lead.toInt() : 0;
}
