// A downloaded body with the content type it came with (the input's first line): decoding never
// invents text, and a body the charset cannot hold is refused.
#include "fuzz_support.h"

#include "core/server/http_fetch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TwoParts parts
        = splitAtFirstLine(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString text;
    const bool decoded = decodeBody(parts.rest, parts.first, text);
    if (!decoded)
        return 0;
    if (parts.rest.isEmpty())
        FUZZ_CHECK(text.isEmpty());
    // Without a charset the body is UTF-8, and its text encodes back to the same bytes.
    if (!parts.first.toLower().contains("charset") && !parts.rest.startsWith("\xEF\xBB\xBF"))
        FUZZ_CHECK(text.toUtf8() == parts.rest);
    return 0;
}
