/*
 * Builds the settings window's line about the server link from the link state and the schedules on
 * disk. Every state except Local and Up appends what the bells run on meanwhile.
 */
#include "core/server/link_status.h"

namespace {

QString moment(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// What the bells run on while the server gives nothing new.
QString fallback(const QDateTime &schedulesFrom, bool cached)
{
    // Without cached schedules, the download time is not shown, whether it is known or not.
    if (!cached)
        return QStringLiteral("Расписания звонков нет");
    if (!schedulesFrom.isValid())
        return QStringLiteral("Работает сохраненное расписание");
    return QStringLiteral("Работает расписание от ") + moment(schedulesFrom);
}

} // namespace

QString linkStatusText(LinkState state, const QDateTime &schedulesFrom, bool cached)
{
    const QString rest = QLatin1Char(' ') + fallback(schedulesFrom, cached);
    switch (state) {
    case LinkState::Local:
        return QString();
    case LinkState::NoServerData:
        return QStringLiteral("Не указаны данные сервера.") + rest;
    case LinkState::Connecting:
        return QStringLiteral("Подключение к серверу ...") + rest;
    case LinkState::Up:
        // Up gives only the moment of the download. An invalid schedulesFrom leaves that moment
        // empty.
        return QStringLiteral("Связь с сервером есть. Расписание обновлено ")
            + moment(schedulesFrom);
    case LinkState::NoConnection:
        return QStringLiteral("Нет связи с сервером.") + rest;
    case LinkState::NoList:
        return QStringLiteral("Сервер не отдал список звонков.") + rest;
    }
    // Reached only for a value outside the listed states.
    return QString();
}
