/*
 * Turns reply Date headers into offsets of the server's clock from this computer's, gathers them
 * in a namespace-level list until takeMeasuredOffset takes their median and empties it, and words
 * an offset for a person. Readings pile up between refreshes, and each refresh takes them once.
 */
#include "core/server/school_clock.h"

#include <QLocale>
#include <QTimeZone>
#include <algorithm>

namespace {

constexpr qint64 kWorthSayingMs = 30 * 1000;

QList<qint64> readings; // since the last refresh

} // namespace

std::optional<QDateTime> SchoolClock::parseHttpDate(const QByteArray &text)
{
    // Only the fixed "ddd, dd MMM yyyy HH:mm:ss GMT" form with English names is accepted; any
    // other date form gives nothing.
    QDateTime date = QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()),
                                             QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!date.isValid())
        return std::nullopt;
    // The text says GMT, so the parsed time is marked UTC before comparing.
    date.setTimeZone(QTimeZone::utc());
    return date;
}

std::optional<qint64> SchoolClock::offsetFromDate(const QByteArray &date, const QDateTime &sent,
                                                  const QDateTime &received)
{
    const std::optional<QDateTime> server = parseHttpDate(date);
    // A reply received before it was sent, as when the local clock stepped back, gives no reading.
    if (!server || !sent.isValid() || !received.isValid() || received < sent)
        return std::nullopt;
    // The server wrote its Date somewhere between the two; the middle errs least.
    const QDateTime middle = sent.addMSecs(sent.msecsTo(received) / 2);
    return middle.msecsTo(*server);
}

std::optional<qint64> SchoolClock::medianOffset(QList<qint64> values)
{
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    // Four readings give index 1, the lower middle; five give index 2.
    return values.at((values.size() - 1) / 2);
}

bool SchoolClock::usableOffset(qint64 offsetMs)
{
    return std::abs(offsetMs) <= kLargestUsableOffsetMs;
}

namespace {

// "2 мин 10 с", "3 ч 5 мин", "26663 дн 3 ч": seconds only under an hour, minutes under a day.
QString durationWords(qint64 ms)
{
    // Rounded to whole seconds with the sign dropped: 129600 ms gives 130 s, "2 мин 10 с".
    const qint64 seconds = (std::abs(ms) + 500) / 1000;
    const qint64 days = seconds / 86400;
    const qint64 hours = seconds % 86400 / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    QStringList parts;
    if (days > 0)
        parts << QStringLiteral("%1 дн").arg(days);
    if (hours > 0)
        parts << QStringLiteral("%1 ч").arg(hours);
    // Minutes are left out once there are days, and seconds once there is an hour; 3 h 0 min 20 s
    // gives only "3 ч".
    if (minutes > 0 && days == 0)
        parts << QStringLiteral("%1 мин").arg(minutes);
    if (seconds % 60 > 0 && seconds < 3600)
        parts << QStringLiteral("%1 с").arg(seconds % 60);
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString SchoolClock::offsetWords(qint64 offsetMs)
{
    // Under 30 s nothing is said; beyond the usable offset it is named but declared unused.
    if (std::abs(offsetMs) < kWorthSayingMs)
        return QString();
    if (!usableOffset(offsetMs))
        return QStringLiteral("Часы сервера расходятся с часами компьютера на %1 — не используются")
            .arg(durationWords(offsetMs));
    // A positive offset means the server is ahead, so this computer's clock is behind.
    return (offsetMs > 0 ? QStringLiteral("Часы компьютера отстают от сервера на ")
                         : QStringLiteral("Часы компьютера спешат относительно сервера на "))
        + durationWords(offsetMs);
}

void SchoolClock::addReading(const QByteArray &date, const QDateTime &sent,
                             const QDateTime &received)
{
    if (const std::optional<qint64> offset = offsetFromDate(date, sent, received))
        readings << *offset;
}

std::optional<qint64> SchoolClock::takeMeasuredOffset()
{
    const std::optional<qint64> measured = medianOffset(readings);
    readings.clear();
    return measured;
}
