/*
 * Puts an address and port into school.ini as its [server] section. writeSchoolServer builds that
 * section and checks it with parseSchoolIni. It keeps the rest of any existing file through
 * withoutServerSection and rewrites the file with CRLF line ends.
 */
#include "core/settings/school_ini_server.h"

#include "core/settings/school_defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The file's lines without its [server] section.
QStringList withoutServerSection(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList kept;
    bool inServer = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A header line switches the state. Everything from a [server] header through to the next
        // header is dropped, the header included, and this happens for each [server] section.
        // Lines before the first header are kept.
        if (const std::optional<QString> section = schoolIniSection(line))
            inServer = *section == QLatin1String("server");
        if (!inServer)
            kept << line;
    }
    while (!kept.isEmpty() && kept.constLast().trimmed().isEmpty())
        kept.removeLast();
    return kept;
}

} // namespace

QString writeSchoolServer(const QString &path, const QString &address, const QString &port)
{
    QStringList server { QStringLiteral("[server]"),
                         QStringLiteral("address=") + address.trimmed() };
    if (!port.trimmed().isEmpty())
        server << QStringLiteral("port=") + port.trimmed();
    server << QStringLiteral("mode=server");
    // The new section goes through the same parser that reads the file. A bad address or port
    // comes back as its problem lines, numbered within this section, before the file is touched.
    const SchoolDefaults check = parseSchoolIni(server.join(QLatin1Char('\n')).toUtf8());
    if (!check.problems.isEmpty())
        return check.problems.join(QLatin1Char('\n'));

    QByteArray old;
    QFile existing(path);
    if (existing.exists()) {
        if (existing.size() > kSchoolIniMaxBytes || !existing.open(QIODevice::ReadOnly))
            return QStringLiteral("Не удалось прочитать %1").arg(QDir::toNativeSeparators(path));
        old = existing.readAll();
    }
    QStringList lines = server;
    const QStringList rest = withoutServerSection(old);
    // For a missing file, rest is empty: the empty text splits into one blank line, which the
    // trailing trim removes. So no blank separator is added.
    if (!rest.isEmpty())
        lines << QString() << rest;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written in place, not through a new file put over it: the Windows installer, which calls
    // this with the file it has just installed, refuses that replacement.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) < 0
        || !file.flush())
        return QStringLiteral("Не удалось записать %1: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return QString();
}
