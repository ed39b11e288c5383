// The scheme list spisok.ini: every name it lists is usable, its file and its download address
// stay inside their folders, and the list written back reads the same.
#include "fuzz_support.h"

#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/schedule/scheme_list.h"
#include "core/schedule/scheme_name.h"
#include "core/schedule/scheme_paths.h"
#include "core/server/http_fetch.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Each listed name must map to a file directly inside adr/server named name.ini, and to a download
// URL whose path is exactly /zvonok/name.ini on the configured host.
void checkStaysInside(const QString &name)
{
    FUZZ_CHECK(isUsableSchemeName(name));
    // Both sides go through cleanPath, so a name holding ".." or a separator changes absolutePath
    // and fails the comparison.
    const QString folder = QDir::cleanPath(adr + QStringLiteral("/server"));
    const QFileInfo file(QDir::cleanPath(schemeFilePath(name)));
    FUZZ_CHECK(file.absolutePath() == folder);
    FUZZ_CHECK(file.fileName() == name + QStringLiteral(".ini"));

    const QUrl url(serverFileUrl(QStringLiteral("zvonok"), name + QStringLiteral(".ini")),
                   QUrl::StrictMode);
    FUZZ_CHECK(url.isValid());
    FUZZ_CHECK(url.host() == QStringLiteral("10.0.0.1"));
    const QString path = url.path(QUrl::FullyDecoded);
    FUZZ_CHECK(path == QStringLiteral("/zvonok/") + name + QStringLiteral(".ini"));
    // The encoded path is checked apart from the decoded one, and must have exactly the two
    // slashes of "/zvonok/", so a slash or ".." inside the name fails here.
    FUZZ_CHECK(QDir::cleanPath(url.path(QUrl::FullyEncoded)).startsWith(QStringLiteral("/zvonok/")));
    FUZZ_CHECK(url.path(QUrl::FullyEncoded).count(QLatin1Char('/')) == 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    adr = fuzzFolder();
    dir_spis = QStringLiteral("server");
    ip_serv = QStringLiteral("10.0.0.1");
    port_HTTP = QStringLiteral("8080");

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = linesReadFromFile(input, kSchemeListLines);
    const SchemeList list = parseSchemeList(lines);
    FUZZ_CHECK(list.names.size() <= kMaxSchemes);
    for (const QString &name : list.names)
        checkStaysInside(name);

    // Each message goes through messageOrDefault before writing, so the read-back is compared with
    // what was written rather than with the raw parsed messages.
    std::array<QString, 4> messages;
    for (int i = 0; i < 4; ++i)
        messages[size_t(i)] = messageOrDefault(i, list.messages[size_t(i)]);
    const QString path = fuzzFolder() + QStringLiteral("/spisok-written.ini");
    TextFile::writeLines(path, schemeListLines(messages, list.names));
    // Read back with the same line limit as the input, through the same parser.
    const SchemeList again = parseSchemeList(TextFile::readLines(path, kSchemeListLines));
    FUZZ_CHECK(again.names == list.names);
    FUZZ_CHECK(again.messages == messages);
    return 0;
}
