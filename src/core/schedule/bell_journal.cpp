#include "core/schedule/bell_journal.h"

#include "core/common/clock.h"
#include "core/common/disk_sync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kFull = QStringLiteral("Журнал за этот месяц достиг 1 МиБ: "
                                     "следующие записи будут в журнале следующего месяца");

QString stamp(const QDateTime &at)
{
    return at.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// The file's last bytes end with the line that says it is full.
bool saysItIsFull(QFile &file)
{
    const QByteArray notice = kFull.toUtf8() + '\n';
    return file.size() >= notice.size() && file.seek(file.size() - notice.size())
        && file.read(notice.size()) == notice;
}

void removeExpired(const QString &folder, const QDate &today)
{
    const QDir dir(folder);
    for (const QString &name : BellJournal::expiredFiles(dir.entryList(QDir::Files), today))
        QFile::remove(dir.filePath(name));
}

} // namespace

QString BellJournal::eventName(BellEvent event)
{
    switch (event) {
    case BellEvent::LessonStart:
        return QStringLiteral("начало");
    case BellEvent::Break:
        return QStringLiteral("перемена");
    case BellEvent::LessonsOver:
        return QStringLiteral("окончание");
    case BellEvent::Warning:
        return QStringLiteral("предупреждение");
    }
    return QString();
}

QString BellJournal::bellLine(const Bell &bell, const QString &dataFolder)
{
    const QString prefix = QDir(dataFolder).absolutePath() + QLatin1Char('/');
    const QString file = bell.file.startsWith(prefix) ? bell.file.mid(prefix.size()) : bell.file;
    return QStringList { stamp(bell.at),
                         bell.scheme,
                         bell.lesson >= 0 ? QStringLiteral("урок %1").arg(bell.lesson)
                                          : QStringLiteral("-"),
                         bell.event,
                         file.isEmpty() ? QStringLiteral("-") : file,
                         bell.outcome }
        .join(QStringLiteral(" | "));
}

QString BellJournal::eventLine(const QDateTime &at, const QString &text)
{
    return stamp(at) + QStringLiteral(" | ") + text;
}

QString BellJournal::fileName(const QDate &day)
{
    return QStringLiteral("journal/") + day.toString(QStringLiteral("yyyy-MM"))
        + QStringLiteral(".log");
}

QStringList BellJournal::expiredFiles(const QStringList &names, const QDate &today)
{
    static const QRegularExpression journal(QStringLiteral("^(\\d{4})-(\\d{2})\\.log$"));
    const int thisMonth = today.year() * 12 + today.month() - 1;
    QStringList expired;
    for (const QString &name : names) {
        const QRegularExpressionMatch match = journal.match(name);
        if (!match.hasMatch())
            continue;
        const int month = match.captured(1).toInt() * 12 + match.captured(2).toInt() - 1;
        if (thisMonth - month > kMonthsKept)
            expired << name;
    }
    return expired;
}

void BellJournal::append(const QString &dataFolder, const QDateTime &at, const QString &line)
{
    const QString path = QDir(dataFolder).filePath(fileName(at.date()));
    const QString folder = QFileInfo(path).path();
    const bool newMonth = !QFileInfo::exists(path);
    if (newMonth && !QDir().mkpath(folder))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return;
    const QByteArray bytes = QString(line).remove(QLatin1Char('\n')).toUtf8() + '\n';
    const QByteArray full = kFull.toUtf8() + '\n';
    if (file.size() + bytes.size() + full.size() > kMaxFileBytes) {
        if (!saysItIsFull(file))
            file.write(full);
    } else {
        file.write(bytes);
    }
    if (file.flush())
        syncToDisk(file.handle());
    file.close();
    // By the computer's own clock: a line stamped by a server's clock far in the future must not
    // make every real month look old.
    if (newMonth)
        removeExpired(folder, Clock::now().date());
}
