// The day runner's school calendar: the rules of the mode folder's calendar.ini, and what the
// day's rule makes of the tick: another scheme's times, another weekday's, or no bells at all.
#include "core/schedule/day_runner.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/scheme_paths.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Tells a calendar.ini written since the last read (or another mode folder's) from the one read.
QString calendarFileStamp()
{
    const QFileInfo file(schoolCalendarPath());
    if (!file.exists())
        return file.filePath();
    return QStringLiteral("%1|%2|%3")
        .arg(file.filePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch());
}

} // namespace

void DayRunner::loadSchoolCalendar()
{
    m_calendar.clear();
    m_dayScheme = {};
    m_calendarStamp = calendarFileStamp();
    reporting([&] {
        const SchoolCalendar calendar
            = parseSchoolCalendar(readSchoolCalendarFile(), schemeNames());
        m_calendar = calendar.rules;
        // One message for all the bad lines, once for each change of the file or of what it
        // finds wrong: the list is read again at every refresh.
        const QString message = calendarProblemsMessage(calendar.problems);
        const QString shown = m_calendarStamp + QLatin1Char('\n') + message;
        if (!message.isEmpty() && shown != m_calendarProblemsShown)
            Q_EMIT calendarProblems(message);
        m_calendarProblemsShown = shown;
    });
}

void DayRunner::followSchoolCalendarFile()
{
    if (calendarFileStamp() != m_calendarStamp)
        loadSchoolCalendar();
}

DayRunner::DayPlan DayRunner::dayPlan(const QDate &day)
{
    DayPlan plan { schemeNameInForce(), &zvon, day.dayOfWeek(), std::nullopt };
    plan.noTimes = m_schemeFileMissing;
    const std::optional<CalendarRule> rule = calendarRuleFor(m_calendar, day);
    if (!rule)
        return plan;
    plan.rule = rule;
    switch (rule->kind) {
    case CalendarRule::Kind::NoBells:
        plan.noBells = true;
        break;
    case CalendarRule::Kind::AsWeekday:
        plan.weekday = rule->weekday;
        break;
    case CalendarRule::Kind::Scheme:
        // Read once for the day; the scheme the user chose stays in force for the next one.
        if (m_dayScheme.day != day || m_dayScheme.name != rule->text) {
            m_dayScheme = { day, rule->text, {}, false };
            reporting([&] {
                if (const std::optional<Zvon> times = readSchemeTimes(rule->text)) {
                    m_dayScheme.times = *times;
                    m_dayScheme.loaded = true;
                }
            });
        }
        plan.name = rule->text;
        plan.times = m_dayScheme.loaded ? &m_dayScheme.times : nullptr;
        plan.noTimes = plan.times == nullptr;
        break;
    }
    return plan;
}

DayRunner::TodaysBells DayRunner::todaysBells()
{
    const DayPlan plan = dayPlan(Clock::bellTime().date());
    TodaysBells bells { plan.name, {} };
    if (plan.noBells || plan.noTimes)
        return bells;
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int field = 0; field < 3; ++field)
            bells.times << (*plan.times)[row][3 * plan.weekday - 2 + field];
    }
    return bells;
}
