/*
 * Owns one libcurl easy handle and its header list, and sets the options every request shares.
 * Headers must be added before setCommonOptions, which hands libcurl the list as it stands at that
 * moment.
 */
#include "core/server/curl_request.h"

#include <algorithm>

namespace {

constexpr long kConnectTimeoutMs = 1000;

} // namespace

CurlRequest::~CurlRequest()
{
    // Freeing a null list does nothing. The handle is cleaned up only if creating it succeeded.
    m_api.slistFreeAll(m_headers);
    if (m_curl)
        m_api.easyCleanup(m_curl);
}

void CurlRequest::addHeader(const QByteArray &header)
{
    m_headers = m_api.slistAppend(m_headers, header.constData());
}

void CurlRequest::setCommonOptions(const QByteArray &url, long timeoutMs)
{
    m_api.easySetopt(m_curl, CURLOPT_URL, url.constData());
    m_api.easySetopt(m_curl, CURLOPT_HTTPHEADER, m_headers);
    // For example, a 500 ms deadline also allows 500 ms to connect.
    m_api.easySetopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(kConnectTimeoutMs, timeoutMs));
    m_api.easySetopt(m_curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Stops libcurl from using signals for its timeouts, which requests on worker threads need.
    m_api.easySetopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    m_api.easySetopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
}

QByteArray basicAuthorization(const QString &user, const QString &password)
{
    return "Authorization: Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}
