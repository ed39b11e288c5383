// The overview of the school's computers: the listing of zvonok/status/ (JSON, as nginx's
// autoindex writes it) and each computer's status file, read with the publishing account. Every
// step is bounded: the listing's size, the number of computers, each file's size and the time
// the whole reading may take.
#pragma once

#include "core/server/computer_status.h"
#include "core/server/school_folder.h"

#include <QList>
#include <QStringList>

inline constexpr int kMaxComputers = 1000;

// The status files' names in a listing, sorted: entries of type "file" whose name is a computer's
// status file; at most `maxNames`. Nothing for a listing that is no JSON array.
QStringList statusFileNames(const QByteArray &listing, int maxNames = kMaxComputers);

struct ComputerRow
{
    QString fileName;
    ComputerStatus status;
    QString unread; // why the file could not be read; empty when it was
};

struct ComputersOverview
{
    QList<ComputerRow> rows;
    QString problem; // why there is no overview at all
    int leftOut = 0; // computers listed but not read: more than the rows kept, or time ran out
};

ComputersOverview readComputersOverview(const PublishAccount &account);
