// How long the user-interface thread goes without returning to its event loop: a 1 ms timer
// that notes the longest gap between two of its ticks while it runs.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

class BlockWatch
{
public:
    BlockWatch()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestNs = std::max(m_longestNs, m_sinceTick.nsecsElapsed());
            m_sinceTick.restart();
        });
        m_sinceTick.start();
        m_timer.start();
    }
    // Counts the time since the last tick too, for a block that the watch has not seen end.
    double longestMs() const { return std::max(m_longestNs, m_sinceTick.nsecsElapsed()) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestNs = 0;
};
