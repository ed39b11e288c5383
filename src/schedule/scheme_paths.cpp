/*
 * Builds paths under dir_spis in the data folder: the scheme list, the school calendar and each
 * named scheme's .ini file.
 */
#include "schedule/scheme_paths.h"

#include "common/data_folder.h"
#include "common/globals.h"

QString schemeListPath()
{
    return inDataFolder(dir_spis + QStringLiteral("/spisok.ini"));
}

QString schoolCalendarPath()
{
    return inDataFolder(dir_spis + QStringLiteral("/calendar.ini"));
}

QString schemeFilePath(const QString &name)
{
    return inDataFolder(dir_spis + QLatin1Char('/') + name + QStringLiteral(".ini"));
}
