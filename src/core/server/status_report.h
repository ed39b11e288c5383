// This computer's status file on the school server, written (PUT, with the handshake's reading
// account) after every refresh in server mode, the program's start included: what runs here, for
// the overview of the school's computers. One short request: a server that does not take it costs
// a second at most, and the schedule goes on.
#pragma once

#include "core/server/computer_status.h"

#include <QObject>
#include <functional>
#include <optional>

class DayRunner;
class ServerLink;

class StatusReport : public QObject
{
    Q_OBJECT
public:
    StatusReport(DayRunner *day, ServerLink *link, QObject *parent = nullptr);

    // The last error the user was shown; the windows set it.
    std::function<QString()> lastProblem = [] { return QString(); };

    ComputerStatus current() const;
    // Writes the status file; in server mode only.
    void send();

private:
    DayRunner *m_day;
    ServerLink *m_link;
    std::optional<qint64> m_clockOffsetMs;
};
