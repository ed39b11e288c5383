/*
 * Remembers which bells rang on one day, and forgets them all when a key of another day arrives.
 */
#include "core/schedule/rung_today.h"

bool RungToday::take(const BellKey &key, QTime moment, const QDateTime &now, int lateness)
{
    if (!m_rung.isEmpty() && m_rung.first().day != key.day)
        m_rung.clear(); // a new day: yesterday's bells ring again
    if (!moment.isValid() || m_rung.contains(key))
        return false;
    // For example, a bell due 08:00:00 rings when taken at 08:00:59 but not at 08:01:00.
    const qint64 late = QDateTime(key.day, moment).secsTo(now);
    if (late < 0 || late >= lateness)
        return false;
    m_rung << key;
    return true;
}
