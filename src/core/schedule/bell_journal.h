// The journal of bells: a plain UTF-8 text in the data folder, journal/YYYY-MM.log, one line per
// bell (rung, or why not), per break track, per start, mode change and change of the server
// link, so staff can see afterwards whether the program tried and what went wrong. Each line
// reaches the disk before the program goes on; a month's file stops growing at 1 MiB with a line
// that says so; files older than twelve months by the computer's own clock are removed. A journal that cannot be written
// never stops a bell: its lines are dropped.
#pragma once

#include "core/schedule/bell_choice.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace BellJournal {

constexpr qint64 kMaxFileBytes = 1024 * 1024;
constexpr int kMonthsKept = 12;

// Why a bell did or did not sound, as the journal says it.
inline const QString kPlays = QStringLiteral("звучит");
inline const QString kNoFile = QStringLiteral("нет файла");
inline const QString kBellsOff = QStringLiteral("оповещение выключено");
inline const QString kPlaybackFailed = QStringLiteral("не удалось воспроизвести");

struct Bell
{
    QDateTime at;
    QString scheme;
    int lesson = -1; // as the strip counts them (0 for a zero lesson); -1 for none
    QString event; // "начало", "перемена", "окончание", "предупреждение", "музыка"
    QString file; // under the data folder when it lies there
    QString outcome; // kPlays, kNoFile ... or another reason
};

// The event as the journal names it: "начало", "перемена", "окончание", "предупреждение".
QString eventName(BellEvent event);
inline const QString kMusic = QStringLiteral("музыка");

// "07.12.2026 08:30:00 | Основное | урок 1 | начало | sound/2/begin.mp3 | звучит"
QString bellLine(const Bell &bell, const QString &dataFolder);
// "07.12.2026 08:30:00 | text"
QString eventLine(const QDateTime &at, const QString &text);

// journal/YYYY-MM.log of the day's month, relative to the data folder.
QString fileName(const QDate &day);
// Of the file names in the journal folder, those of months more than kMonthsKept before
// `today`'s; names that are not journal files are never among them.
QStringList expiredFiles(const QStringList &names, const QDate &today);

// Appends the line to the month's file of `at` under the data folder.
void append(const QString &dataFolder, const QDateTime &at, const QString &line);

} // namespace BellJournal
