// The time widget's school calendar: the rules of the mode folder's calendar.ini, and what the
// day's rule makes of the tick: another scheme's times, another weekday's, or no bells at all.
#include "shell/time_widget.h"

#include "common/error_report.h"
#include "common/globals.h"
#include "common/text_file.h"
#include "schedule/scheme_paths.h"
#include "shell/settings_window.h"

#include <QFile>

namespace {

constexpr int kCalendarMaxLines = 10000;

} // namespace

void TForm1::loadSchoolCalendar()
{
    m_calendar.clear();
    m_dayScheme = {};
    if (!QFile::exists(schoolCalendarPath()))
        return; // no calendar: every day is an ordinary one
    reportingErrors([&] {
        const SchoolCalendar calendar = parseSchoolCalendar(
            TextFile::readLines(schoolCalendarPath(), kCalendarMaxLines), Form3->schemeNames());
        m_calendar = calendar.rules;
        for (const QString &problem : calendar.problems)
            reportError(problem);
    });
}

TForm1::DayPlan TForm1::dayPlan(const QDate &day)
{
    DayPlan plan { schemeNameInForce(), &zvon, day.dayOfWeek(), std::nullopt };
    const std::optional<CalendarRule> rule = calendarRuleFor(m_calendar, day);
    if (!rule)
        return plan;
    plan.rule = rule;
    switch (rule->kind) {
    case CalendarRule::Kind::NoBells:
        break;
    case CalendarRule::Kind::AsWeekday:
        plan.weekday = rule->weekday;
        break;
    case CalendarRule::Kind::Scheme:
        // Read once for the day; the scheme the user chose stays in force for the next one.
        if (m_dayScheme.day != day || m_dayScheme.name != rule->text) {
            m_dayScheme = { day, rule->text, {}, false };
            reportingErrors([&] {
                if (const std::optional<Zvon> times = readSchemeTimes(rule->text)) {
                    m_dayScheme.times = *times;
                    m_dayScheme.loaded = true;
                }
            });
        }
        plan.name = rule->text;
        plan.times = m_dayScheme.loaded ? &m_dayScheme.times : nullptr;
        break;
    }
    return plan;
}
