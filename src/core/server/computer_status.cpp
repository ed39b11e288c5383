/*
 * Writes and reads a computer's status file as "key=value" lines. One table pairs each key with a
 * pointer to a ComputerStatus field, so writing and parsing agree on names and order. The file
 * also builds the file's name from a host name and judges, from the written time, whether a
 * computer has gone quiet.
 */
#include "core/server/computer_status.h"

#include <QList>
#include <QRegularExpression>
#include <utility>

namespace {

constexpr int kMaxNameLetters = 64;
constexpr qint64 kStaleSeconds = 2 * 60 * 60;

// The order here is the order of lines in the file. Every extra key shrinks each line's share of
// the 4 KiB, because the share divides by this count.
QList<std::pair<QByteArray, QString ComputerStatus::*>> keys()
{
    return {
        { "computer", &ComputerStatus::computer },
        { "version", &ComputerStatus::version },
        { "mode", &ComputerStatus::mode },
        { "scheme", &ComputerStatus::scheme },
        { "list", &ComputerStatus::list },
        { "clock_offset_s", &ComputerStatus::clockOffsetS },
        { "last_bell", &ComputerStatus::lastBell },
        { "problem", &ComputerStatus::problem },
        { "written", &ComputerStatus::written },
    };
}

QString oneLine(const QString &value)
{
    QString line = value;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// The UTF-8 of `text` cut to at most `bytes`, never inside a letter.
QByteArray cutUtf8(const QString &text, qsizetype bytes)
{
    QString cut = text;
    while (cut.toUtf8().size() > bytes)
        cut.chop(cut.size() > 1 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
    return cut.toUtf8();
}

} // namespace

QByteArray statusFileBody(const ComputerStatus &status)
{
    // Each line's share of the 4 KiB: ample for what the program writes, a bound for the rest.
    const qsizetype share = kComputerStatusMaxBytes / keys().size();
    QByteArray body;
    for (const auto &[key, field] : keys())
        body += key + '=' + cutUtf8(oneLine(status.*field), share - key.size() - 2) + '\n';
    return body;
}

ComputerStatus parseStatusFile(const QByteArray &body)
{
    ComputerStatus status;
    // Only the first 4 KiB are read. A letter cut at that boundary decodes to a replacement
    // character.
    const QString text = QString::fromUtf8(body.left(kComputerStatusMaxBytes));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" (-1) and lines that begin with it (0, an empty key).
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals).trimmed().toLatin1();
        // A key given twice keeps its last value, and a value keeps any "=" after the first.
        for (const auto &[known, field] : keys()) {
            if (key == known)
                status.*field = line.mid(equals + 1).trimmed();
        }
    }
    return status;
}

QString statusFileName(const QString &hostName)
{
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9._-]"));
    QString name = hostName;
    name.remove(other);
    // After this the name never begins with a dot: "..host" becomes "host".
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name.truncate(kMaxNameLetters);
    return (name.isEmpty() ? QStringLiteral("computer") : name) + QStringLiteral(".txt");
}

QString statusTime(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

bool statusIsStale(const QString &written, const QDateTime &now)
{
    const QDateTime when = QDateTime::fromString(written, Qt::ISODate);
    // An unreadable time counts as stale. A time in the future gives a negative difference and is
    // never stale.
    return !when.isValid() || when.secsTo(now) > kStaleSeconds;
}
