// The room list kab.ini (the input's first line) against the room fields of a timetable (one
// lesson per further line, fields split by tabs): the search gives each lesson exactly the rooms
// of the list that no field of that lesson names, in list order.
#include "fuzz_support.h"

#include "core/timetable/free_rooms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TwoParts parts
        = splitAtFirstLine(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QStringList rooms = splitRoomList(QString::fromUtf8(parts.first));
    QList<QStringList> fieldsByLesson;
    if (!parts.rest.isEmpty()) {
        for (const QString &line : QString::fromUtf8(parts.rest).split(QLatin1Char('\n')))
            fieldsByLesson << line.split(QLatin1Char('\t'));
    }

    const FreeRooms found = findFreeRooms(rooms, fieldsByLesson);
    FUZZ_CHECK(found.perLesson.size() == fieldsByLesson.size());
    qsizetype longest = 0;
    for (qsizetype lesson = 0; lesson < fieldsByLesson.size(); ++lesson) {
        QStringList expected;
        for (const QString &room : rooms) {
            if (PoiskKab(room, fieldsByLesson[lesson]) == 0)
                expected << room;
        }
        const QString text = expected.join(QStringLiteral(", "));
        FUZZ_CHECK(found.perLesson[lesson] == text);
        longest = qMax(longest, text.size());
    }
    FUZZ_CHECK(found.columnWidth == qMax<qsizetype>(70, longest * 5 + 10));
    return 0;
}
