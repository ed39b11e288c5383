// What publishing the local schedules would change on the school server, one line for each
// change, as the publishing window's "Проверить" shows it: the schemes added, left out of the
// list, unchanged or changed (with the weekdays whose bells differ), the calendar's rules added
// and removed, and the list's order and messages. Nothing here reads or writes a file.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The schedules of one side as their files' lines: the list (none when the side has no list),
// the schemes it names, the calendar (none without one).
struct ScheduleFiles
{
    QStringList list;
    QMap<QString, QStringList> schemes; // by name, the lines of each scheme the list names
    QStringList calendar;
};

QStringList publishPreview(const ScheduleFiles &local, const ScheduleFiles &server);

// The weekdays, 1 Monday .. 7 Sunday, on which the two schemes' bells (start, end and break of
// each lesson) differ.
QList<int> weekdaysWithOtherBells(const QStringList &a, const QStringList &b);
