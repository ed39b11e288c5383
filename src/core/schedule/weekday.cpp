/*
 * Gives weekday names for 1..7 from fixed lists, an empty string for any other number, and today's
 * weekday from the program's Clock.
 */
#include "core/schedule/weekday.h"

#include "core/common/clock.h"

#include <QStringList>

QString DenNed(int i)
{
    static const QStringList names
        = { QStringLiteral("Понедельник"), QStringLiteral("Вторник"), QStringLiteral("Среда"),
            QStringLiteral("Четверг"),     QStringLiteral("Пятница"), QStringLiteral("Суббота"),
            QStringLiteral("Воскресенье") };
    return i >= 1 && i <= names.size() ? names.at(i - 1) : QString();
}

QString DenNedShort(int i)
{
    static const QStringList names
        = { QStringLiteral("пн"), QStringLiteral("вт"), QStringLiteral("ср"), QStringLiteral("чт"),
            QStringLiteral("пт"), QStringLiteral("сб"), QStringLiteral("вс") };
    return i >= 1 && i <= names.size() ? names.at(i - 1) : QString();
}

int todayWeekday()
{
    // QDate::dayOfWeek counts 1 Monday to 7 Sunday, the same numbering the name lists use.
    return Clock::now().date().dayOfWeek();
}
