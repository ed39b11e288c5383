// The timetable of a date as downloaded: whatever the body, the timetable stays within the
// grid's limits, every lesson row has a cell for every class, and the teacher list is sorted
// with each name once.
#include "fuzz_support.h"

#include "core/timetable/timetable_file.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto timetable = parseTimetable(body);
    if (!timetable)
        return 0;
    FUZZ_CHECK(timetable->lessons >= 0 && timetable->lessons <= kMaxTimetableLessons);
    FUZZ_CHECK(timetable->classes >= 0 && timetable->classes <= kMaxTimetableClasses);
    FUZZ_CHECK(timetable->classNames.size() == timetable->classes);
    FUZZ_CHECK(timetable->cells.size() == timetable->lessons);
    for (const auto &row : timetable->cells) {
        FUZZ_CHECK(row.size() == timetable->classes);
        for (const TimetableCell &cell : row) {
            FUZZ_CHECK(holdsLesson(cell.subject) || (cell.key.isEmpty() && cell.teachers.isEmpty()));
            for (const QString &name : teacherNames(cell.teachers))
                FUZZ_CHECK(!holdsLesson(cell.subject) || name.isEmpty()
                           || timetable->teachers.contains(name));
        }
    }
    QStringList sorted = timetable->teachers;
    sortTeachers(sorted);
    FUZZ_CHECK(sorted == timetable->teachers);
    FUZZ_CHECK(QSet<QString>(sorted.begin(), sorted.end()).size() == sorted.size());
    return 0;
}
