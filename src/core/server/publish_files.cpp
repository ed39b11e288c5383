/*
 * Reads the local list, every scheme it names and the calendar into LocalSchedules, and builds the
 * upload bodies in sending order: schemes in list order, then the calendar, then the list. A
 * missing or unreadable file sets the problem text, which publishSchedules checks before it sends
 * anything.
 */
#include "core/server/publish_files.h"

#include "core/common/app_error.h"
#include "core/common/text_file.h"
#include "core/schedule/scheme_list.h"

#include <QDir>
#include <QFileInfo>

QByteArray uploadBody(const QStringList &lines)
{
    QByteArray body;
    for (const QString &line : lines)
        body += line.toUtf8() + "\r\n";
    return body;
}

LocalSchedules readLocalSchedules(const QString &folder)
{
    LocalSchedules local;
    const QDir dir(folder);
    const QString listPath = dir.filePath(kSchemeListFile);
    if (!QFileInfo(listPath).isFile()) {
        local.problem
            = QStringLiteral("Нет списка схем %1").arg(QDir::toNativeSeparators(listPath));
        return local;
    }
    try {
        local.files.list = TextFile::readLines(listPath);
        // Each name maps to NAME.ini in the same folder as the list.
        for (const QString &name : parseSchemeList(local.files.list).names) {
            const QString fileName = name + QStringLiteral(".ini");
            const QString path = dir.filePath(fileName);
            if (!QFileInfo(path).isFile()) {
                local.problem = QStringLiteral("Нет файла схемы «%1»: %2")
                                    .arg(name, QDir::toNativeSeparators(path));
                // Uploads gathered for earlier schemes remain in the result; the problem text
                // alone is what stops publishing.
                return local;
            }
            const QStringList lines = TextFile::readLines(path);
            local.files.schemes.insert(name, lines);
            local.uploads << Upload { fileName, uploadBody(lines) };
        }
        const QString calendarPath = dir.filePath(kCalendarFile);
        // Without a calendar file its lines stay empty, yet an empty body is still queued, so the
        // server's calendar is overwritten with an empty file.
        if (QFileInfo(calendarPath).isFile())
            local.files.calendar = TextFile::readLinesCp1251OrUtf8(calendarPath);
        local.uploads << Upload { kCalendarFile, uploadBody(local.files.calendar) };
        local.uploads << Upload { kSchemeListFile, uploadBody(local.files.list) };
    } catch (const AppError &error) {
        local.problem = error.message();
        local.uploads.clear();
    }
    return local;
}
