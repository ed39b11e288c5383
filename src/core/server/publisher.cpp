/*
 * Carries out the publishing window's check and publish against the folder reachSchoolFolder
 * finds. The check downloads the list, each scheme it names and the calendar with the reading
 * account, then hands both sides to publishPreview. The publish PUTs every upload with the
 * publishing account in the order readLocalSchedules built and stops at the first failure, naming
 * what was already sent. It then downloads each file back with the reading account and reports
 * success only when every file matches byte for byte.
 */
#include "core/server/publisher.h"

#include "core/schedule/scheme_list.h"
#include "core/server/http_fetch.h"
#include "core/server/http_put.h"

#include <optional>

namespace {

QString quoted(const QString &fileName)
{
    return QStringLiteral("«") + fileName + QStringLiteral("»");
}

// One file of the server as lines; nothing and the problem when it could not be read. A file the
// server has not (404) is `absent`.
std::optional<QStringList> download(const SchoolFolder &folder, const QString &fileName,
                                    bool &absent, QString &problem)
{
    // absent is reset on each call, so after a download it describes that file alone.
    absent = false;
    FetchLimits limits;
    limits.maxBytes = kSchemeFileMaxBytes;
    const RawReply reply
        = fetchRaw(folder.url(fileName), folder.reader, folder.readerPassword, limits);
    // A 404 is no problem: it yields no lines, so a missing list or calendar reads as empty.
    if (reply.replied && reply.status == 404) {
        absent = true;
        return QStringList();
    }
    QString text;
    // Anything short of a 200 whose body decodes fails; no reply is passed to answerWords as
    // status 0, and an undecodable 200 is called an unknown encoding.
    if (!reply.replied || reply.status != 200 || !decodeBody(reply.body, reply.contentType, text)) {
        problem = QStringLiteral("Файл %1 не прочитан с сервера: %2")
                      .arg(quoted(fileName),
                           reply.replied && reply.status == 200
                               ? QStringLiteral("текст в неизвестной кодировке")
                               : answerWords(reply.replied ? reply.status : 0));
        return std::nullopt;
    }
    return textLines(text);
}

std::optional<ScheduleFiles> readServer(const SchoolFolder &folder, QString &problem)
{
    ScheduleFiles server;
    bool absent = false;
    // The list comes first, because the scheme names come from it.
    const auto list = download(folder, kSchemeListFile, absent, problem);
    if (!list)
        return std::nullopt;
    server.list = *list;
    for (const QString &name : parseSchemeList(server.list).names) {
        const auto scheme = download(folder, name + QStringLiteral(".ini"), absent, problem);
        if (!scheme)
            return std::nullopt;
        // A scheme file the server lacks is left out of schemes, which schemeLines then reports as
        // new.
        if (!absent)
            server.schemes.insert(name, *scheme);
    }
    const auto calendar = download(folder, kCalendarFile, absent, problem);
    if (!calendar)
        return std::nullopt;
    server.calendar = *calendar;
    return server;
}

QString alreadySent(const QStringList &sent)
{
    return sent.isEmpty()
        ? QStringLiteral("Ничего не отправлено.")
        : QStringLiteral("Уже отправлены: %1.").arg(sent.join(QStringLiteral(", ")));
}

} // namespace

QStringList textLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only the empty piece after a final newline is dropped: "a\r\nb\r\n" splits into "a\r",
    // "b\r", "" and gives "a", "b"; blank lines inside stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

CheckOutcome checkPublish(const PublishAccount &account, const LocalSchedules &local)
{
    CheckOutcome outcome;
    const auto folder = reachSchoolFolder(account, outcome.problem);
    if (!folder)
        return outcome;
    const auto server = readServer(*folder, outcome.problem);
    // When any server file fails, lines stay empty and only the problem is filled.
    if (server)
        outcome.lines = publishPreview(local.files, *server);
    return outcome;
}

PublishOutcome publishSchedules(const PublishAccount &account, const LocalSchedules &local)
{
    PublishOutcome outcome;
    // A local problem stops publishing before the server is contacted.
    if (!local.problem.isEmpty()) {
        outcome.message = local.problem;
        return outcome;
    }
    QString problem;
    const auto folder = reachSchoolFolder(account, problem);
    if (!folder) {
        outcome.message = problem + QStringLiteral(". Ничего не отправлено.");
        return outcome;
    }
    // Uploads go one at a time, the list last; the first failure stops the rest, so a new list
    // never reaches the server unless every file before it was written.
    for (const Upload &upload : local.uploads) {
        const PutResult result
            = httpPut(folder->url(upload.fileName), upload.body, account.user, account.password);
        if (!result.written()) {
            outcome.message = QStringLiteral("Файл %1 не опубликован: %2. %3")
                                  .arg(quoted(upload.fileName), answerWords(result.status),
                                       alreadySent(outcome.sent));
            return outcome;
        }
        outcome.sent << upload.fileName;
    }
    // Each file read back as the computers will read it.
    for (const Upload &upload : local.uploads) {
        FetchLimits limits;
        // The limit is the sent size plus one, so a body of exactly the sent size always fits
        // under it.
        limits.maxBytes = upload.body.size() + 1;
        const RawReply reply = fetchRaw(folder->url(upload.fileName), folder->reader,
                                        folder->readerPassword, limits);
        // The read-back uses the reading account, as the classroom computers do, and compares raw
        // bytes, so any change in line ends or encoding is a mismatch.
        if (!reply.replied || reply.status != 200 || reply.body != upload.body) {
            outcome.message
                = QStringLiteral("Файл %1 на сервере не совпадает с отправленным: %2. %3")
                      .arg(quoted(upload.fileName),
                           reply.replied && reply.status == 200
                               ? QStringLiteral("другое содержимое")
                               : answerWords(reply.replied ? reply.status : 0),
                           alreadySent(outcome.sent));
            return outcome;
        }
    }
    // Every file is now written and read back equal, and sent names all of them.
    outcome.published = true;
    outcome.message = QStringLiteral("Опубликовано файлов: %1. Компьютеры школы возьмут новое "
                                     "расписание в течение минуты.")
                          .arg(local.uploads.size());
    return outcome;
}
