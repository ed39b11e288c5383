// Whether a bell rings now: each moment of the day's schedule rings at most once a day, however
// the clock moves (set back or forward, corrected to the school's server, woken from sleep), and
// never late: a moment the clock stepped over by less than a minute still rings, one left
// further behind stays silent.
#pragma once

#include "core/schedule/bell_choice.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

// One bell of one day: the scheme that rings it, its lesson row and its event.
struct BellKey
{
    QDate day;
    QString scheme;
    int row = 0;
    BellEvent event = BellEvent::LessonStart;

    bool operator==(const BellKey &other) const = default;
};

// How long after its moment a bell may still ring.
constexpr int kBellLatenessSeconds = 60;

class RungToday
{
public:
    // True when the bell of `key`, due at `moment` of its day, is to ring at `now`: it has not
    // rung yet, its moment has come and is less than `lateness` seconds past. A true answer
    // is remembered to the end of the key's day.
    bool take(const BellKey &key, QTime moment, const QDateTime &now,
              int lateness = kBellLatenessSeconds);

private:
    QList<BellKey> m_rung; // the bells of m_rung's day that have rung
};
