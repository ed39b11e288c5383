// The day runner's journal of bells: each bell rung or not and why, the break music's tracks, a
// playback that failed, and a day without bells once.
#include "core/schedule/day_runner.h"

#include "core/common/clock.h"
#include "core/common/globals.h"

#include <QDir>
#include <utility>

void DayRunner::journal(const QString &text)
{
    const QDateTime now = Clock::bellTime();
    // The journal's time is the bells' clock, not the system's.
    BellJournal::append(adr, now, BellJournal::eventLine(now, text));
}

void DayRunner::journalStartUp()
{
    // A Switch of 0 is written as server mode, and any other value as local mode.
    journal(QStringLiteral("Запуск программы, режим «%1», папка данных %2")
                .arg(Switch == 0 ? QStringLiteral("Сервер") : QStringLiteral("Локально"),
                     QDir::toNativeSeparators(adr)));
}

QString DayRunner::lastBellLine() const
{
    // m_lastBell starts with an invalid time, so this is empty until journalBell first runs.
    return m_lastBell.at.isValid() ? BellJournal::bellLine(m_lastBell, adr) : QString();
}

void DayRunner::noteBellsBeforeRefresh()
{
    m_bellsBeforeRefresh = todaysBells();
}

void DayRunner::tellRefreshChanges()
{
    // Taking the note clears it, so a second call without a new note tells nothing.
    const std::optional<TodaysBells> before = std::exchange(m_bellsBeforeRefresh, std::nullopt);
    // An empty name means no scheme was in force before the refresh.
    if (!before || before->name.isEmpty())
        return;
    const TodaysBells after = todaysBells();
    // Every field is compared, so a change in the name alone or in a single time counts.
    if (after == *before)
        return;
    journal(QStringLiteral("Расписание изменено сервером: %1").arg(after.name));
    Q_EMIT bellsChangedByServer(after.name);
}

void DayRunner::journalBell(const BellJournal::Bell &bell)
{
    // The copy is kept for lastBellLine and for bellPlaybackFailed.
    m_lastBell = bell;
    BellJournal::append(adr, bell.at, BellJournal::bellLine(bell, adr));
}

void DayRunner::journalMusic(const QString &file, const QString &outcome)
{
    const QDateTime now = Clock::bellTime();
    BellJournal::append(
        adr, now,
        BellJournal::bellLine({ now, schemeNameInForce(), -1, BellJournal::kMusic, file, outcome },
                              adr));
}

void DayRunner::journalDayWithoutBells(const QDate &day, const QString &why)
{
    // Repeated calls for the same date write nothing. A new date is written and then remembered.
    if (m_dayWithoutBellsJournaled == day)
        return;
    m_dayWithoutBellsJournaled = day;
    journal(QStringLiteral("День без звонков: ") + why);
}

void DayRunner::bellPlaybackFailed()
{
    // Only a bell the journal said sounds: a missing file was written down as that.
    if (m_lastBell.outcome != BellJournal::kPlays)
        return;
    // The copy keeps the scheme, row and file. Once it is journaled, m_lastBell's outcome is no
    // longer kPlays, so a repeated failure is not written twice.
    BellJournal::Bell failed = m_lastBell;
    failed.at = Clock::bellTime();
    failed.outcome = BellJournal::kPlaybackFailed;
    journalBell(failed);
}
