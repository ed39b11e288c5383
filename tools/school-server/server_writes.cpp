/*
 * Decides where a PUT may write, and lists the status files. writePlaceFor maps a decoded request
 * path to three things: the account allowed, a size limit and a file relative to the root. An
 * empty place means the write is refused. statusListingJson turns the status folder into a compact
 * JSON array with the name, type, mtime and size of each file.
 */
#include "server_writes.h"

#include "http_request.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// One path segment that can only name a file of this folder: no separator, no "..", nothing
// hidden, no control character.
bool isPlainFileName(const QString &name, const QString &suffix)
{
    // Something must precede the suffix, so ".ini" alone fails. A leading dot is refused, and so
    // is ".." anywhere, even inside a name like "a..b.ini".
    if (name.size() <= suffix.size() || !name.endsWith(suffix) || name.startsWith(QLatin1Char('.'))
        || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        // A separator would reach another folder, and control characters and DEL are refused as
        // well.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20
            || c == QChar(0x7F))
            return false;
    }
    return true;
}

} // namespace

WritePlace writePlaceFor(const QString &decodedPath)
{
    static const QString published = QStringLiteral("/zvonok/");
    static const QString status = kStatusListingPath;
    // A status path that fails these checks is refused outright, never tried as a published file.
    // "pc-7.txt" passes, while "pc 7.txt" fails the pattern because of its space.
    if (decodedPath.startsWith(status)) {
        const QString name = decodedPath.mid(status.size());
        static const QRegularExpression computer(QStringLiteral("^[A-Za-z0-9._-]+$"));
        if (isPlainFileName(name, QStringLiteral(".txt")) && computer.match(name).hasMatch())
            return { Account::Reader, kStatusFileMaxBytes,
                     kStatusFolder + QLatin1Char('/') + name };
        return {};
    }
    // Published names need only pass isPlainFileName, so they are not held to the computer
    // pattern; "/zvonok/spisok.ini" maps to "zvonok/spisok.ini".
    if (decodedPath.startsWith(published)) {
        const QString name = decodedPath.mid(published.size());
        if (isPlainFileName(name, QStringLiteral(".ini")))
            return { Account::Publisher, kPublishedFileMaxBytes, QStringLiteral("zvonok/") + name };
    }
    return {};
}

QByteArray statusListingJson(const QString &folder, int maxEntries)
{
    QJsonArray entries;
    const QFileInfoList files
        = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &file : files) {
        if (entries.size() >= maxEntries)
            break;
        entries.append(QJsonObject {
            { QStringLiteral("name"), file.fileName() },
            { QStringLiteral("type"), QStringLiteral("file") },
            { QStringLiteral("mtime"), QString::fromLatin1(httpDate(file.lastModified())) },
            { QStringLiteral("size"), file.size() },
        });
    }
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
}
