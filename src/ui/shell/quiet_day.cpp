/*
 * Keeps the tray entry's check, the stored ISO date and the quiet day in step. A toggle runs
 * setDay, which stores the date and emits changed. load restores the stored choice with the
 * entry's signals blocked. isOn ends an older day's choice by unchecking the entry, which runs
 * setDay with no date.
 */
#include "ui/shell/quiet_day.h"

#include "core/common/clock.h"
#include "core/settings/settings_model.h"
#include "ui/common/error_report.h"

#include <QAction>
#include <QSignalBlocker>

QuietDay::QuietDay(SettingsModel *settings, QObject *parent)
    : QObject(parent), action(new QAction(QStringLiteral("Без звонков сегодня"), this)),
      m_settings(settings)
{
    action->setObjectName(QStringLiteral("N9"));
    action->setCheckable(true);
    // However the entry changes (a click, the keyboard, an accessibility action).
    connect(action, &QAction::toggled, this,
            [this](bool on) { setDay(on ? Clock::bellTime().date() : QDate()); });
}

bool QuietDay::storedFor(const QString &stored, const QDate &today)
{
    // An empty or malformed string gives an invalid date, which never equals a valid today.
    return QDate::fromString(stored, Qt::ISODate) == today;
}

void QuietDay::load(const QDate &today)
{
    m_day = storedFor(m_settings->text(Cell::QuietDay), today) ? today : QDate();
    const QSignalBlocker quiet(action);
    action->setChecked(m_day.isValid());
    if (m_day.isValid())
        Q_EMIT changed(true);
}

bool QuietDay::isOn(const QDate &today)
{
    if (m_day.isValid() && m_day != today)
        action->setChecked(false); // midnight has passed
    return m_day.isValid();
}

void QuietDay::setDay(const QDate &day)
{
    m_day = day;
    reportingErrors([&] {
        m_settings->setText(Cell::QuietDay, day.isValid() ? day.toString(Qt::ISODate) : QString());
    });
    Q_EMIT changed(day.isValid());
}
