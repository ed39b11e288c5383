/*
 * Works out the bell status at one moment from one weekday's columns of the bell table.
 * searchStatus walks the lesson rows in order, parsing each row only when it is reached, and stops
 * at the first row that yields a status. evaluateStatus turns that row into the status, the moment
 * it began and the countdown of the second line. Any unparsable time the walk needs makes the
 * result a schedule error.
 */
#include "core/schedule/status_engine.h"

#include <QRegularExpression>

namespace {

struct Lesson
{
    int start = 0; // seconds since midnight
    int end = 0;
    std::optional<int> breakSeconds;
};

std::optional<int> parseTimeOfDay(const QString &text)
{
    // One or two digits are allowed on each side, so "8:5" is 08:05; hours above 23 or minutes
    // above 59 are refused.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return hours * 3600 + minutes * 60;
}

std::optional<int> parseBreakMinutes(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{1,2}$"));
    if (!form.match(text).hasMatch() || text.toInt() > 59)
        return std::nullopt;
    return text.toInt();
}

// One row of the weekday, parsed when the search reaches it; nothing when a time of it does
// not parse.
std::optional<Lesson> lessonOf(const Zvon &zvon, int weekday, int row)
{
    // Each weekday owns three columns, start, end and break minutes: Monday uses 1..3, Tuesday
    // 4..6.
    const auto start = parseTimeOfDay(zvon[row][3 * weekday - 2]);
    const auto end = parseTimeOfDay(zvon[row][3 * weekday - 1]);
    const QString &breakText = zvon[row][3 * weekday];
    const auto breakMinutes
        = breakText.isEmpty() ? std::optional<int>() : parseBreakMinutes(breakText);
    // An empty break cell is allowed and means no break after the lesson; a filled one must parse.
    if (!start || !end || (!breakText.isEmpty() && !breakMinutes))
        return std::nullopt;
    return Lesson { *start, *end,
                    breakMinutes ? std::optional<int>(*breakMinutes * 60) : std::nullopt };
}

struct Found
{
    int status = StatusNone;
    int row = 0;
    Lesson lesson;
    int firstStart = 0;
    bool error = false; // the search needed a row whose times do not parse
};

// The first row that gives a status; each later test of a row overrides an earlier one. Rows
// are parsed only as the search reaches them, so a bad row spoils only the times that need it.
Found searchStatus(const Zvon &zvon, int weekday, int now)
{
    Found found;
    for (int row = 1; row <= kLessonRows; ++row) {
        // A row with an empty start cell is skipped, whatever its other cells hold.
        if (zvon[row][3 * weekday - 2].isEmpty())
            continue;
        // Row 1's start is the day's first bell; it is parsed for every row, so an empty or bad
        // row 1 spoils every later row.
        const auto first = parseTimeOfDay(zvon[1][3 * weekday - 2]);
        const auto l = lessonOf(zvon, weekday, row);
        if (!first || !l) {
            found.error = true;
            return found;
        }
        int status = StatusNone;
        // The tests run in order and later ones overwrite earlier ones. With row 1 at 08:00–08:45
        // and a 10-minute break, 07:30 gives before lessons and 08:50 a break. At 08:57 row 1
        // gives nothing, and the search goes on to row 2.
        if (now < *first)
            status = StatusBeforeLessons;
        if (l->start <= now && now < l->end)
            status = StatusLesson;
        if (l->breakSeconds && now >= l->end && now < l->end + *l->breakSeconds)
            status = StatusBreak;
        // A row without break minutes ends the day: from its end on, the status is lessons over.
        if (!l->breakSeconds && now >= l->end)
            status = StatusLessonsOver;
        if (status != StatusNone)
            return { status, row, *l, *first, false };
    }
    return found;
}

int targetOf(const Found &found)
{
    switch (found.status) {
    case StatusBeforeLessons:
        return found.firstStart;
    case StatusLesson:
        return found.lesson.end;
    default:
        return found.lesson.end + found.lesson.breakSeconds.value_or(0);
    }
}

} // namespace

StatusResult evaluateStatus(const StatusInput &input)
{
    StatusResult result;
    const int now = input.now.hour() * 3600 + input.now.minute() * 60 + input.now.second();
    const Found found = searchStatus(input.zvon, input.weekday, now);
    if (found.error) {
        result.scheduleError = true;
        result.secondLine = QStringLiteral("Ошибка в расписании звонков");
        return result;
    }
    const int status = found.status;
    const int row = found.row;
    result.status = status;
    result.row = row;
    if (status == StatusNone) {
        result.secondLine = QStringLiteral("Список звонков пуст");
        return result;
    }
    if (status != StatusBeforeLessons)
        result.since = QTime(0, 0).addSecs(status == StatusLesson ? found.lesson.start
                                                                   : found.lesson.end);
    if (status == StatusLessonsOver) {
        // Lessons over shows the caller's message instead of a countdown, but keeps the row and
        // the moment the last lesson ended.
        StatusResult over = dayOverStatus(input.afterLessonsMessage);
        over.row = row;
        over.since = result.since;
        return over;
    }

    const int left = targetOf(found) - now;
    const int hours = left / 3600;
    const int minutes = left % 3600 / 60;
    const int seconds = left % 60;
    // The count rounds up in the unit shown: 125 s left gives minutes 2 and "3 мин.", while 45 s
    // gives "46 с.". Hours are not in the count.
    const int count = minutes >= 1 ? minutes + 1 : seconds + 1;
    const QString unit = minutes >= 1 ? QStringLiteral("мин.") : QStringLiteral("с.");
    const QString countdown = QStringLiteral("%1 %2").arg(count).arg(unit);
    // Set to 1 when the minutes part of the time left is 0 or 1, else 0; from this point on it is
    // always set.
    result.stopObnovSpis = minutes + 1 <= 2 ? 1 : 0;

    const QString &firstStart = input.zvon[1][3 * input.weekday - 2];
    if (status == StatusBeforeLessons) {
        // The countdown shows only in the last 20 minutes before the first bell; earlier, the
        // caller's before-lessons message stands.
        result.secondLine = hours == 0 && minutes + 1 <= 20
            ? QStringLiteral("Уроки начнутся через %1 в %2").arg(countdown, firstStart)
            : input.beforeLessonsMessage;
    } else if (status == StatusLesson) {
        // With nulUr 1, row 1 reads as lesson 0, so the number shown is row - nulUr.
        result.secondLine = QStringLiteral("Идет %1 урок до %2. До конца %3")
                                .arg(row - input.nulUr)
                                .arg(input.zvon[row][3 * input.weekday - 1], countdown);
    } else {
        const QString nextStart
            = row < kLessonRows ? input.zvon[row + 1][3 * input.weekday - 2] : QString();
        result.secondLine = QStringLiteral("Перемена. %1 урок через %2 в %3")
                                .arg(row - input.nulUr + 1)
                                .arg(countdown, nextStart);
    }
    return result;
}

StatusResult dayOverStatus(const QString &afterLessonsMessage)
{
    StatusResult result;
    result.status = StatusLessonsOver;
    result.secondLine = afterLessonsMessage;
    return result;
}
