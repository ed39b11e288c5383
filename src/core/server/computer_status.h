// A classroom computer's status file on the school server (zvonok/status/COMPUTER.txt): UTF-8
// "key=value" lines, at most 4 KiB, which the overview of the school's computers reads.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

inline constexpr qsizetype kComputerStatusMaxBytes = 4 * 1024;

struct ComputerStatus
{
    QString computer; // the host name
    QString version; // the program's
    QString mode; // "server" or "local"
    QString scheme; // the scheme in force
    QString list; // when the list was downloaded, ISO 8601 local time
    QString clockOffsetS; // the server's clock less this computer's, whole seconds
    QString lastBell; // as the journal writes it: time, scheme, lesson, event, result
    QString problem; // the last error shown, or empty
    QString written; // when the file was written, ISO 8601 local time
};

// The file's text: every key in its order, each value on one line (line breaks become spaces),
// cut so the whole stays within 4 KiB.
QByteArray statusFileBody(const ComputerStatus &status);
// What a status file says; unknown keys and lines without "=" are passed over.
ComputerStatus parseStatusFile(const QByteArray &body);

// The file's name for a host name: its letters [A-Za-z0-9._-] only, without leading dots, at
// most 64 of them, ".txt" added; "computer.txt" when nothing is left.
QString statusFileName(const QString &hostName);

// A moment as the file writes it: "2026-12-14T08:35:00".
QString statusTime(const QDateTime &moment);
// Whether a computer whose file was written then has not been heard of for more than two hours
// (or its time cannot be read).
bool statusIsStale(const QString &written, const QDateTime &now);
