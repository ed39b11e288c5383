// The upload of one file to the school server: a blocking HTTP PUT of the bytes as they are,
// with the Basic authentication of the account given (the publishing account, or the reading one
// for a computer's own status file), under the deadlines of a download. Redirects are not
// followed: a body is never sent anywhere but where it was addressed.
#pragma once

#include "core/server/http_fetch.h"

#include <QByteArray>
#include <QString>

struct PutResult
{
    long status = 0; // the reply's HTTP status; 0 when no reply came (refused, dropped, too slow)
    bool written() const { return status >= 200 && status < 300; }
};

PutResult httpPut(const QString &url, const QByteArray &body, const QString &user,
                  const QString &password, const FetchLimits &limits = {});
