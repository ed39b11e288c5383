// libcurl, loaded at the first download instead of linked: start-up does not pay for it and the
// many libraries it pulls in, and in local mode it is never loaded at all.
#pragma once

#include <curl/curl.h>

struct CurlApi
{
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
};

// The functions of the loaded library; nullptr when it cannot be loaded or lacks one of them.
const CurlApi *curlApi();
