/*
 * Keeps the login shortcut in step with the autostart setting. The platform layer writes a
 * shortcut into the data folder, and that file is copied into the startup folder avtozagr.
 * Switching off removes the copies again. Names and targets come from the program's real path, so
 * a shortcut made through a link still names the program itself.
 */
#include "core/settings/autostart.h"

#include "core/common/data_folder.h"
#include "core/common/globals.h"
#include "core/settings/autostart_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Every helper below skips the startup folder while this is empty.
QString avtozagr;

namespace {

QString realProgramFile()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // canonicalFilePath resolves links and is empty when the file cannot be found; the absolute
    // path is used then.
    const QString real = program.canonicalFilePath();
    return QDir::toNativeSeparators(real.isEmpty() ? program.absoluteFilePath() : real);
}

QString inDataFolderShortcut()
{
    return inDataFolder(shortcutFileName());
}

QString inStartupShortcut()
{
    return avtozagr.isEmpty() ? QString() : QDir(avtozagr).filePath(shortcutFileName());
}

// The data folder's shortcut, rewritten, then copied to the startup folder unless one is there.
void makeShortcuts()
{
    const QString logo = inDataFolder(QStringLiteral("logo.ico"));
    // The icon is used only when logo.ico exists; an empty icon is left for the platform to
    // handle.
    const QString icon = QFileInfo(logo).isFile() ? QDir::toNativeSeparators(logo) : QString();
    AutostartPlatform::writeShortcut(
        QDir::toNativeSeparators(inDataFolderShortcut()).toStdWString(),
        QFileInfo(realProgramFile()).completeBaseName().toStdWString(),
        realProgramFile().toStdWString(), QDir::toNativeSeparators(adr).toStdWString(),
        icon.toStdWString());
    const QString startup = inStartupShortcut();
    if (startup.isEmpty())
        return;
    // The folder is made first because QFile::copy does not create missing folders.
    QDir().mkpath(avtozagr);
    // QFile::copy never overwrites, so an existing startup shortcut, even an older one, stays as
    // it is.
    if (!QFile::exists(startup))
        QFile::copy(inDataFolderShortcut(), startup);
}

} // namespace

QString findStartupFolder()
{
    return QString::fromStdWString(AutostartPlatform::startupFolder());
}

QString shortcutFileName()
{
    // For a program at /opt/x/bells this gives "bells.desktop" on Linux, or "bells.lnk" on
    // Windows.
    return QFileInfo(realProgramFile()).completeBaseName()
        + QString::fromStdWString(AutostartPlatform::shortcutExtension());
}

void autostartSwitchedOn()
{
    makeShortcuts();
}

void autostartSwitchedOff()
{
    const QString startup = inStartupShortcut();
    // Both files are removed, and only when they exist.
    if (!startup.isEmpty() && QFile::exists(startup))
        QFile::remove(startup);
    if (QFile::exists(inDataFolderShortcut()))
        QFile::remove(inDataFolderShortcut());
}

void renewAutostart(bool on)
{
    if (on) {
        makeShortcuts();
        return;
    }
    // A file a user made by hand for something else under that name stays.
    const QString startup = inStartupShortcut();
    // The file goes only when the platform finds that it starts this exact program.
    if (!startup.isEmpty()
        && AutostartPlatform::shortcutPointsAt(QDir::toNativeSeparators(startup).toStdWString(),
                                               realProgramFile().toStdWString()))
        QFile::remove(startup);
}
