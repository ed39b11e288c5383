// The time widget's school calendar: the rules of the mode folder's calendar.ini, and what the
// day's rule makes of the tick: another scheme's times, another weekday's, or no bells at all.
#include "shell/time_widget.h"

#include "common/error_report.h"
#include "common/globals.h"
#include "common/text_file.h"
#include "schedule/scheme_file.h"
#include "schedule/scheme_name.h"
#include "schedule/scheme_paths.h"
#include "shell/settings_window.h"

#include <QFile>
#include <QListWidget>

namespace {

constexpr int kCalendarMaxLines = 10000;

} // namespace

void TForm1::loadSchoolCalendar()
{
    m_calendar.clear();
    m_dayScheme = {};
    if (!QFile::exists(schoolCalendarPath()))
        return; // no calendar: every day is an ordinary one
    QStringList names;
    for (int i = 0; i < Form3->sListView2->count(); ++i)
        names << Form3->sListView2->item(i)->text();
    reportingErrors([&] {
        const SchoolCalendar calendar = parseSchoolCalendar(
            TextFile::readLines(schoolCalendarPath(), kCalendarMaxLines), names);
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
                if (isUsableSchemeName(rule->text) && QFile::exists(schemeFilePath(rule->text))) {
                    m_dayScheme.times = zvonFromSchemeLines(
                        TextFile::readLines(schemeFilePath(rule->text), kLessonRows));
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
