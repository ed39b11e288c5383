/*
 * Keeps the quiet day as a date in memory and mirrors it into the settings as ISO text. Both
 * change only in setDay, and each change is signalled.
 */
#include "core/schedule/quiet_day.h"

#include "core/common/app_error.h"
#include "core/common/clock.h"
#include "core/settings/settings_model.h"

QuietDay::QuietDay(SettingsModel *settings, QObject *parent) : QObject(parent), m_settings(settings)
{
}

bool QuietDay::storedFor(const QString &stored, const QDate &today)
{
    // Empty or malformed stored text gives an invalid date, which never equals a valid today.
    return QDate::fromString(stored, Qt::ISODate) == today;
}

void QuietDay::load(const QDate &today)
{
    // Only an "on" is signalled at load; an off day stays silent.
    m_day = storedFor(m_settings->text(Cell::QuietDay), today) ? today : QDate();
    if (m_day.isValid())
        Q_EMIT changed(true);
}

bool QuietDay::isOn(const QDate &today)
{
    if (m_day.isValid() && m_day != today)
        setDay(QDate()); // midnight has passed
    return m_day.isValid();
}

void QuietDay::set(bool on)
{
    if (on != m_day.isValid())
        setDay(on ? Clock::bellTime().date() : QDate());
}

void QuietDay::setDay(const QDate &day)
{
    m_day = day;
    // The day in memory holds even when storing it fails; the failure is only signalled.
    catchingErrors(
        [&] {
            m_settings->setText(Cell::QuietDay,
                                day.isValid() ? day.toString(Qt::ISODate) : QString());
        },
        [this](const QString &message) { Q_EMIT notStored(message); });
    Q_EMIT changed(day.isValid());
}
