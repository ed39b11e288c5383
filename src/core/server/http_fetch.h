// The download of one file from the school server: a blocking HTTP GET with Basic
// authentication, answering the body, the empty text, or "*error*".
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

inline const QString kDownloadError = QStringLiteral("*error*");

// What one download may cost: the whole request's time and the body's size.
struct FetchLimits
{
    long timeoutMs = 2500;
    qsizetype maxBytes = 16 * 1024 * 1024;
};

// The scheme list and a scheme are a few hundred bytes; anything much larger is no such file.
inline constexpr qsizetype kSchemeFileMaxBytes = 64 * 1024;
// A school's room list is a few kilobytes, the timetable of a date (at most 200 classes by 20
// lessons) well under a megabyte. Far larger files would freeze the window that shows them.
inline constexpr qsizetype kRoomListMaxBytes = 64 * 1024;
inline constexpr qsizetype kTimetableMaxBytes = 2 * 1024 * 1024;

// GET `url` with the credentials login_HTTP:pas_HTTP. The body of a 200 reply decoded by its
// charset (UTF-8 when none is named); the empty text for any other status; "*error*" when the
// request fails, times out (or has no time left), is redirected more than 3 times, ends inside
// its headers, its body exceeds the limit or does not decode. A body of a lone line feed is the
// empty text. With `status`, the reply's HTTP status goes there (0 when no reply came), so a
// caller can tell a file the server has not (404) from a server that failed.
QString ZaprosHTTP(const QString &url, const FetchLimits &limits = {}, long *status = nullptr);

// The same download with an account of the caller's (the publishing window's), not the one the
// handshake gave the running program.
QString httpGet(const QString &url, const QString &user, const QString &password,
                const FetchLimits &limits = {}, long *status = nullptr);

// One GET as it came: whether a whole reply came (false when the request failed, timed out, was
// redirected more than 3 times, ended inside its headers or its body exceeded the limit), its
// status, body and the headers a caller may want. No decoding, no clock reading: a caller on
// another thread (the publishing window's work) may use it.
struct RawReply
{
    bool replied = false;
    long status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray date;
    QByteArray etag;
    QByteArray lastModified;
};
RawReply fetchRaw(const QString &url, const QString &user, const QString &password,
                  const FetchLimits &limits = {}, const QList<QByteArray> &headers = {});

// What httpGet makes of a reply to a request sent at `sent`: its text, the empty text or
// "*error*", and the reading of the server's clock.
QString replyText(const RawReply &reply, const QDateTime &sent);

// Decodes a body by the charset its content type names; false when the charset is unknown or the
// bytes are not valid in it.
bool decodeBody(const QByteArray &body, const QByteArray &contentType, QString &text);

// "http://" + ip_serv (in plain decimal) + ":" + port_HTTP + "/" + folder + "/" + the file name
// percent-encoded as a UTF-8 path segment.
QString serverFileUrl(const QString &folder, const QString &fileName);
