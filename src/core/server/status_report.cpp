/*
 * Builds this computer's status record from the day runner, the server link and the last problem
 * shown, and writes it to the school server when a refresh ends. The constructor keeps the latest
 * clock offset the link reports and hooks send to the link's refreshed signal. A report therefore
 * carries whatever offset was last measured before it went out.
 */
#include "core/server/status_report.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/server/http_fetch.h"
#include "core/server/http_put.h"
#include "core/server/refresh_budget.h"
#include "core/server/server_link.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <algorithm>

namespace {

constexpr long kSendMs = 1000;

} // namespace

StatusReport::StatusReport(DayRunner *day, ServerLink *link, QObject *parent)
    : QObject(parent), m_day(day), m_link(link)
{
    // Until the first measurement the offset stays empty, so a report leaves the field blank
    // instead of claiming zero.
    connect(link, &ServerLink::clockOffsetMeasured, this,
            [this](qint64 offsetMs) { m_clockOffsetMs = offsetMs; });
    connect(link, &ServerLink::refreshed, this, &StatusReport::send);
}

ComputerStatus StatusReport::current() const
{
    ComputerStatus status;
    status.computer = QSysInfo::machineHostName();
    status.version = QCoreApplication::applicationVersion();
    status.mode = Switch == 0 ? QStringLiteral("server") : QStringLiteral("local");
    status.scheme = m_day->schemeNameInForce();
    // Blank when the schedule cache has never been refreshed.
    status.list
        = m_link->schedulesFrom().isValid() ? statusTime(m_link->schedulesFrom()) : QString();
    // Integer division truncates toward zero: 1500 ms gives "1", -1500 ms gives "-1", 800 ms gives
    // "0".
    status.clockOffsetS = m_clockOffsetMs ? QString::number(*m_clockOffsetMs / 1000) : QString();
    status.lastBell = m_day->lastBellLine();
    status.problem = lastProblem();
    status.written = statusTime(Clock::now());
    return status;
}

void StatusReport::send()
{
    // A nonzero Switch is local mode, as current() reads it, and nothing is sent.
    if (Switch != 0)
        return;
    // Within what is left of the refresh that brought it, and a second at most.
    const RefreshBudget budget;
    FetchLimits limits = budget.limits(kComputerStatusMaxBytes);
    // Whatever timeout the budget still allows, capped at one second: 4000 ms left gives 1000, 300
    // ms left stays 300.
    limits.timeoutMs = std::min(limits.timeoutMs, kSendMs);
    httpPut(
        serverFileUrl(QStringLiteral("zvonok/status"), statusFileName(QSysInfo::machineHostName())),
        statusFileBody(current()), login_HTTP, pas_HTTP, limits);
}
