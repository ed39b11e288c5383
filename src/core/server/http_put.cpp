#include "core/server/http_put.h"

#include "core/server/curl_api.h"
#include "core/server/curl_request.h"

#include <algorithm>
#include <cstring>

namespace {

// A reply's own body is not wanted; a few kilobytes of it are read and dropped.
constexpr size_t kReplyBodyMaxBytes = 64 * 1024;

struct Upload
{
    const QByteArray *body = nullptr;
    qsizetype sent = 0;
    size_t replyBytes = 0;
};

size_t readBody(char *buffer, size_t size, size_t count, void *source)
{
    auto *upload = static_cast<Upload *>(source);
    const size_t left = static_cast<size_t>(upload->body->size() - upload->sent);
    const size_t bytes = std::min(left, size * count);
    std::memcpy(buffer, upload->body->constData() + upload->sent, bytes);
    upload->sent += static_cast<qsizetype>(bytes);
    return bytes;
}

size_t dropReply(char *, size_t size, size_t count, void *target)
{
    auto *upload = static_cast<Upload *>(target);
    upload->replyBytes += size * count;
    return upload->replyBytes > kReplyBodyMaxBytes ? 0 : size * count;
}

} // namespace

PutResult httpPut(const QString &url, const QByteArray &body, const QString &user,
                  const QString &password, const FetchLimits &limits)
{
    PutResult result;
    const CurlApi *api = curlApi();
    if (limits.timeoutMs <= 0 || !api)
        return result;
    CurlRequest request(*api);
    CURL *curl = request.handle();
    if (!curl)
        return result;
    request.addHeader(basicAuthorization(user, password));
    request.addHeader("Expect:"); // the body at once, without waiting to be asked for it
    request.setCommonOptions(url.toUtf8(), limits.timeoutMs);
    Upload upload { &body, 0, 0 };
    api->easySetopt(curl, CURLOPT_UPLOAD, 1L);
    api->easySetopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(body.size()));
    api->easySetopt(curl, CURLOPT_READFUNCTION, readBody);
    api->easySetopt(curl, CURLOPT_READDATA, &upload);
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, dropReply);
    api->easySetopt(curl, CURLOPT_WRITEDATA, &upload);
    api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    if (api->easyPerform(curl) != CURLE_OK)
        return result;
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // A reply that came before the whole body went out wrote nothing the caller can trust.
    if (upload.sent != body.size() && result.written())
        result.status = 0;
    return result;
}
