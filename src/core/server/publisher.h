// The publishing window's work with the school server, each a blocking call for a thread of its
// own: the check, which reads the server's schedules and says what publishing would change, and
// the publish, which sends the local files and reads each back. Both begin with the handshake a
// classroom computer makes, which gives the HTTP port and the reading account the downloads use;
// the uploads use the publishing account. No message names a password.
#pragma once

#include "core/server/publish_files.h"
#include "core/server/school_folder.h"

#include <QString>
#include <QStringList>

struct CheckOutcome
{
    QStringList lines; // what would change, one line each
    QString problem; // why the server's schedules could not be read; empty when they were
};

struct PublishOutcome
{
    bool published = false;
    QString message; // the one line the window shows
    QStringList sent; // the files written, in order
};

CheckOutcome checkPublish(const PublishAccount &account, const LocalSchedules &local);
PublishOutcome publishSchedules(const PublishAccount &account, const LocalSchedules &local);

// The lines of a downloaded text, without their line ends (CR LF or LF).
QStringList textLines(const QString &text);
