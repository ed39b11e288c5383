/*
 * Builds the overview of the school's computers. After reaching the school folder, it fetches the
 * JSON listing of the status folder and keeps the names shaped like status files. It then fetches
 * and parses each of them in name order. If the folder or the listing fails, only `problem` is
 * set. A file that cannot be read becomes a row giving its reason. Files beyond the count limit or
 * the half-minute deadline are counted in leftOut instead of read.
 */
#include "core/server/computers_overview.h"

#include "core/server/http_fetch.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// 1,000 entries of nginx's listing are about 100 KB; far more is no listing of computers.
constexpr qsizetype kListingMaxBytes = 1024 * 1024;
// The whole overview of a school, on a slow server too, within half a minute.
constexpr int kOverviewMs = 30 * 1000;

} // namespace

QStringList statusFileNames(const QByteArray &listing, int maxNames)
{
    // The first character may not be a dot, which matches what statusFileName writes. Names with
    // any other character are skipped, which is also why they need no encoding in a URL.
    static const QRegularExpression statusFile(
        QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*\\.txt$"));
    const QJsonDocument document = QJsonDocument::fromJson(listing);
    QStringList names;
    // array() is empty for anything but a JSON array, so a broken listing yields no names rather
    // than an error.
    for (const QJsonValue &entry : document.array()) {
        const QJsonObject object = entry.toObject();
        const QString name = object.value(QStringLiteral("name")).toString();
        if (object.value(QStringLiteral("type")).toString() == QLatin1String("file")
            && statusFile.match(name).hasMatch())
            names << name;
    }
    // Sorting comes before cutting, so the names kept are the alphabetically first ones, not the
    // first in the listing's order.
    names.sort();
    if (names.size() > maxNames)
        names.resize(maxNames);
    return names;
}

ComputersOverview readComputersOverview(const PublishAccount &account)
{
    ComputersOverview overview;
    const std::optional<SchoolFolder> folder = reachSchoolFolder(account, overview.problem);
    if (!folder)
        return overview;
    FetchLimits listingLimits;
    listingLimits.maxBytes = kListingMaxBytes;
    const QString statusFolder = folder->base + QStringLiteral("status/");
    const RawReply listing = fetchRaw(statusFolder, account.user, account.password, listingLimits);
    if (!listing.replied || listing.status != 200) {
        overview.problem = QStringLiteral("Список компьютеров не получен: %1")
                               .arg(listing.replied ? answerWords(listing.status)
                                                    : QStringLiteral("нет ответа сервера или "
                                                                     "список слишком велик"));
        return overview;
    }
    // Asking for one name more than the limit reveals whether there were more. With 1,500 listed,
    // 1,000 are read and leftOut starts at 1, however many more there are.
    const QStringList all = statusFileNames(listing.body, kMaxComputers + 1);
    const QStringList names = all.mid(0, kMaxComputers);
    overview.leftOut = int(all.size() - names.size());
    const QDeadlineTimer deadline(kOverviewMs);
    FetchLimits fileLimits;
    fileLimits.maxBytes = kComputerStatusMaxBytes;
    for (const QString &name : names) {
        if (deadline.hasExpired()) {
            ++overview.leftOut;
            continue;
        }
        // Each file's timeout shrinks to what is left of the overall deadline. fileLimits keeps
        // the smaller value for later files, and that is harmless because the time left only
        // falls.
        fileLimits.timeoutMs = std::min<qint64>(fileLimits.timeoutMs, deadline.remainingTime());
        // The names are plain letters, digits and ._-: nothing to encode.
        const RawReply file
            = fetchRaw(statusFolder + name, account.user, account.password, fileLimits);
        // The row starts with no status and no reason; exactly one of the two is filled in below.
        ComputerRow row { name, {}, {} };
        if (file.replied && file.status == 200)
            row.status = parseStatusFile(file.body);
        else
            row.unread = file.replied
                ? answerWords(file.status)
                : QStringLiteral("файл не прочитан (нет ответа или больше 4 КБ)");
        overview.rows << row;
    }
    return overview;
}
