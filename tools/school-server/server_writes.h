// What the reference school server lets each account write, and the listing it gives of the
// computers' status files. The publishing account writes the schedules into zvonok/ (the list,
// the schemes, the calendar: NAME.ini); the reading account, which every classroom computer
// has from the handshake, writes only its own status file into zvonok/status/ (NAME.txt).
#pragma once

#include <QByteArray>
#include <QString>

enum class Account { None, Reader, Publisher };

inline constexpr qsizetype kPublishedFileMaxBytes = 1024 * 1024;
inline constexpr qsizetype kStatusFileMaxBytes = 4 * 1024;

// Where a PUT to a decoded request path may write: the account it needs (None: nowhere), the
// largest body, and the file relative to the root.
struct WritePlace
{
    Account account = Account::None;
    qsizetype maxBytes = 0;
    QString file;
};
WritePlace writePlaceFor(const QString &decodedPath);

// The folder of the status files and the path whose GET lists them.
inline const QString kStatusFolder = QStringLiteral("zvonok/status");
inline const QString kStatusListingPath = QStringLiteral("/zvonok/status/");

// The files of `folder` as nginx's `autoindex_format json` lists them: an array of objects with
// name, type "file", mtime (as HTTP writes a date) and size; at most `maxEntries`, by name.
QByteArray statusListingJson(const QString &folder, int maxEntries = 1000);
