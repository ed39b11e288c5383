/*
 * Joins the mode folder dir_spis with a file name and hands the result to inDataFolder; a scheme's
 * file is its name plus ".ini".
 */
#include "core/schedule/scheme_paths.h"

#include "core/common/data_folder.h"
#include "core/common/globals.h"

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
