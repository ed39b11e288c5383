// Linux: an XDG autostart entry, a .desktop file in $XDG_CONFIG_HOME/autostart.
#include "core/settings/autostart_platform.h"

#include "core/settings/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

QString q(const std::wstring &text)
{
    return QString::fromStdWString(text);
}

} // namespace

std::wstring AutostartPlatform::startupFolder()
{
    // Following XDG, an unset or relative XDG_CONFIG_HOME falls back to ~/.config.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    // cleanPath drops doubled or trailing separators: "/home/u/.config/" + "/autostart" becomes
    // "/home/u/.config/autostart".
    return QDir::cleanPath(config + QStringLiteral("/autostart")).toStdWString();
}

std::wstring AutostartPlatform::shortcutExtension()
{
    return L".desktop";
}

bool AutostartPlatform::writeShortcut(const std::wstring &file, const std::wstring &name,
                                      const std::wstring &program, const std::wstring &workDir,
                                      const std::wstring &icon)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any old entry whole.
    QSaveFile out(q(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) // a full disk fails the write
        return false;
    const QByteArray bytes = desktopEntry(q(name), q(program), q(workDir), q(icon)).toUtf8();
    // A short write returns false before commit, and the temporary file is discarded.
    return out.write(bytes) == bytes.size() && out.commit();
}

bool AutostartPlatform::shortcutPointsAt(const std::wstring &file, const std::wstring &program)
{
    QFile in(q(file));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Built with the same quoting writeShortcut used, so a line the program wrote itself compares
    // equal; another spelling of the same path does not.
    const QString exec = QStringLiteral("Exec=") + desktopExecValue(q(program));
    QTextStream lines(&in);
    while (!lines.atEnd()) {
        if (lines.readLine().trimmed() == exec)
            return true;
    }
    return false;
}
