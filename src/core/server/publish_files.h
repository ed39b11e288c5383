// The local schedules as the publishing window sends them: the files of the local folder read
// once, with the bodies to upload in the order they must reach the server (every scheme of the
// list, the calendar, the list last, so no computer sees a list naming a file not there yet).
#pragma once

#include "core/server/publish_preview.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The list and the calendar, in the local folder and in the server's zvonok/ alike.
inline const QString kSchemeListFile = QStringLiteral("spisok.ini");
inline const QString kCalendarFile = QStringLiteral("calendar.ini");

struct Upload
{
    QString fileName; // in the server's zvonok/ folder
    QByteArray body;
};

struct LocalSchedules
{
    ScheduleFiles files;
    QList<Upload> uploads;
    QString problem; // why nothing can be published; empty when all was read
};

// Reads spisok.ini, the schemes it names and calendar.ini (an empty body without one) from
// `folder`. A list or a named scheme that cannot be read is the problem, naming the file.
LocalSchedules readLocalSchedules(const QString &folder);

// A file's text as the server keeps it: UTF-8, as the site's files are served, each line ended
// by CR LF as the program writes its own files.
QByteArray uploadBody(const QStringList &lines);
