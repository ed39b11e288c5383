// The school server's clock as this computer sees it: the Date header of each successful
// download, put against this computer's clock at the middle of the request, gives one reading
// of the offset; a refresh of the schedules takes the middle one of the readings gathered since
// the last, so one slow reply does not move it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace SchoolClock {

// An HTTP date, "Sun, 13 Dec 2026 08:30:00 GMT"; nothing when the text is not one.
std::optional<QDateTime> parseHttpDate(const QByteArray &text);

// The server's clock less this computer's, in milliseconds, from a reply's Date header and the
// moments (on this computer's clock) the request was sent and its reply received.
std::optional<qint64> offsetFromDate(const QByteArray &date, const QDateTime &sent,
                                     const QDateTime &received);

// The middle reading (the lower of the middle two); nothing without readings.
std::optional<qint64> medianOffset(QList<qint64> readings);

// The largest offset the bells follow: a server further off has a wrong clock (an old image, a
// wrong time zone, a hostile server), not a drift this computer's clock could have.
constexpr qint64 kLargestUsableOffsetMs = 15 * 60 * 1000;
bool usableOffset(qint64 offsetMs);

// What a person needs to know of an offset: nothing under 30 s, otherwise
// "Часы компьютера отстают от сервера на 2 мин 10 с" or "... спешат ..."; beyond the usable
// offset "Часы сервера расходятся с часами компьютера на 3 ч 5 мин — не используются".
QString offsetWords(qint64 offsetMs);

// The readings of the downloads since the last refresh.
void addReading(const QByteArray &date, const QDateTime &sent, const QDateTime &received);
// The median of the readings gathered since the last call, which are then forgotten.
std::optional<qint64> takeMeasuredOffset();

} // namespace SchoolClock
