/*
 * Joins a relative path to the data folder held in adr with a slash.
 */
#include "core/common/data_folder.h"

#include "core/common/globals.h"

QString inDataFolder(const QString &relativePath)
{
    return adr + QLatin1Char('/') + relativePath;
}
