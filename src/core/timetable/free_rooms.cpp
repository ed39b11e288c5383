/*
 * Finds the free rooms of each lesson. findFreeRooms gathers the rooms named by all of a lesson's
 * room fields into one set through roomsNamedBy. It keeps the listed rooms missing from that set,
 * in list order, and sizes the column by the longest joined text.
 */
#include "core/timetable/free_rooms.h"

#include <QSet>

QStringList splitRoomList(const QString &body)
{
    QStringList rooms = body.split(QLatin1Char('/'));
    // An empty body splits into one empty part, so this leaves an empty list.
    rooms.removeLast(); // after the last "/": no name
    return rooms;
}

QStringList roomsNamedBy(const QString &roomField)
{
    QString field = roomField;
    const qsizetype backslash = field.indexOf(QLatin1Char('\\'));
    if (backslash >= 0)
        field[backslash] = QLatin1Char('/');
    return field.split(QLatin1Char('/'));
}

bool namesRoom(const QString &roomField, const QString &room)
{
    return roomsNamedBy(roomField).contains(room);
}

int PoiskKab(const QString &room, const QStringList &roomFieldsOfLesson)
{
    for (const QString &field : roomFieldsOfLesson) {
        if (namesRoom(field, room))
            return 1;
    }
    return 0;
}

FreeRooms findFreeRooms(const QStringList &rooms, const QList<QStringList> &roomFieldsByLesson)
{
    constexpr int kMinWidth = 70;
    FreeRooms result;
    qsizetype longest = 0;
    for (const QStringList &fields : roomFieldsByLesson) {
        // Each field split once, not once for every room of the list.
        QSet<QString> taken;
        for (const QString &field : fields) {
            // A room listed twice in `rooms` also appears twice in the free text when it is free.
            for (const QString &room : roomsNamedBy(field))
                taken.insert(room);
        }
        QStringList free;
        for (const QString &room : rooms) {
            if (!taken.contains(room))
                free << room;
        }
        const QString text = free.join(QStringLiteral(", "));
        longest = qMax(longest, text.size());
        result.perLesson << text;
    }
    // Example: a longest text "14, 21, 305" of 11 characters gives 65, so the 70 floor applies; 20
    // characters give 110. No lessons at all also give 70.
    result.columnWidth = qMax(kMinWidth, static_cast<int>(longest) * 5 + 10);
    return result;
}
