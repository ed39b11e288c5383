/*
 * Sets up a temporary data folder and a temporary config folder for one test. The constructor
 * points XDG_CONFIG_HOME and BELLS_SCHOOL_INI into the config folder, makes the data folder
 * current and sets the globals adr and dir_spis; the destructor only restores the previous current
 * directory.
 */
#include "support/data_dir.h"

#include "core/common/globals.h"
#include "core/common/text_file.h"

#include <QDir>

TempDataFolder::TempDataFolder() : m_previousDirectory(QDir::currentPath())
{
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    // No school.ini of the machine's own: a test that wants one writes it there.
    qputenv("BELLS_SCHOOL_INI", QDir(m_config.path()).filePath("school.ini").toLocal8Bit());
    QDir(m_dir.path()).mkpath(QStringLiteral("local"));
    QDir::setCurrent(m_dir.path());
    // Read back after setCurrent, so adr holds the path as QDir reports it.
    adr = QDir::currentPath();
    dir_spis = QStringLiteral("local");
}

TempDataFolder::~TempDataFolder()
{
    QDir::setCurrent(m_previousDirectory);
}

QString TempDataFolder::path(const QString &relative) const
{
    return m_dir.filePath(relative);
}

void TempDataFolder::writeLines(const QString &relative, const QStringList &lines) const
{
    TextFile::writeLines(path(relative), lines);
}

QStringList TempDataFolder::readLines(const QString &relative) const
{
    return TextFile::readLines(path(relative));
}
