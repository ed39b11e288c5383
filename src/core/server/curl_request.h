// One request through the loaded libcurl: its easy handle and header list, freed together, and
// the options every request of the program shares (the address, the deadlines, HTTP only).
#pragma once

#include "core/server/curl_api.h"

#include <QByteArray>
#include <QString>

class CurlRequest
{
public:
    explicit CurlRequest(const CurlApi &api) : m_api(api), m_curl(api.easyInit()) { }
    ~CurlRequest();
    CurlRequest(const CurlRequest &) = delete;
    CurlRequest &operator=(const CurlRequest &) = delete;

    CURL *handle() const { return m_curl; }
    void addHeader(const QByteArray &header);
    // The URL, the headers added so far, a connection within a second (or the whole deadline
    // when shorter), the whole request within `timeoutMs`, and no protocol but HTTP(S).
    void setCommonOptions(const QByteArray &url, long timeoutMs);

private:
    const CurlApi &m_api;
    CURL *m_curl;
    curl_slist *m_headers = nullptr;
};

// "Authorization: Basic ..." of user:password in UTF-8.
QByteArray basicAuthorization(const QString &user, const QString &password);
