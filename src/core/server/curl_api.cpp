/*
 * Loads libcurl at run time and resolves the seven functions the program calls. The load happens
 * once, on the first call to curlApi, and its outcome, success or failure, is kept for the rest of
 * the run.
 */
#include "core/server/curl_api.h"

#include "core/common/program_library.h"

#include <QLibrary>
#include <optional>

namespace {

QStringList libraryNames()
{
#ifdef Q_OS_WIN
    return { QStringLiteral("libcurl"), QStringLiteral("libcurl-x64"), QStringLiteral("curl") };
#else
    return { QStringLiteral("libcurl.so.4") };
#endif
}

template<typename Function> bool resolve(QLibrary &library, const char *name, Function &target)
{
    target = reinterpret_cast<Function>(library.resolve(name));
    return target != nullptr;
}

std::optional<CurlApi> load()
{
    QLibrary *library = loadFirstLibrary(libraryNames());
    if (!library)
        return std::nullopt;
    CurlApi api {};
    // The && chain stops at the first missing symbol. Any missing symbol rejects the whole
    // library, so callers never get a partly filled table.
    const bool complete = resolve(*library, "curl_easy_init", api.easyInit)
        && resolve(*library, "curl_easy_setopt", api.easySetopt)
        && resolve(*library, "curl_easy_perform", api.easyPerform)
        && resolve(*library, "curl_easy_getinfo", api.easyGetinfo)
        && resolve(*library, "curl_easy_cleanup", api.easyCleanup)
        && resolve(*library, "curl_slist_append", api.slistAppend)
        && resolve(*library, "curl_slist_free_all", api.slistFreeAll);
    if (!complete)
        return std::nullopt;
    return api;
}

} // namespace

const CurlApi *curlApi()
{
    // A function-local static is initialised once, even when threads call at the same time. A
    // failed load is not retried.
    static const std::optional<CurlApi> api = load();
    return api ? &*api : nullptr;
}
