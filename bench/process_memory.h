// Memory as /proc tells it: a process's resident set, the resident sets of the processes it
// started (the web engine's helpers), and whether a library is mapped into this process.
#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>

inline long residentKiBOf(const QString &pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)"))
                           .match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

inline long residentKiB()
{
    return residentKiBOf(QStringLiteral("self"));
}

// The summed resident sets of every process below `pid`.
inline long descendantsResidentKiB(qint64 pid)
{
    long total = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold spaces, so read after its ")".
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid)
            total += std::max(0L, residentKiBOf(entry)) + descendantsResidentKiB(entry.toLongLong());
    }
    return total;
}

inline bool libraryMapped(const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}
