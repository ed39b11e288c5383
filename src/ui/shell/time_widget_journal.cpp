// The time widget's journal of bells: each bell rung or not and why, the break music's tracks,
// a playback that failed, and a day without bells once.
#include "ui/shell/time_widget.h"

#include "core/common/clock.h"
#include "core/common/data_folder.h"
#include "core/common/globals.h"
#include "ui/common/error_report.h"
#include "ui/settings/settings_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QUrl>

void TForm1::journal(const QString &text)
{
    const QDateTime now = Clock::bellTime();
    BellJournal::append(adr, now, BellJournal::eventLine(now, text));
}

void TForm1::openJournal()
{
    const QString path = inDataFolder(BellJournal::fileName(Clock::bellTime().date()));
    if (!QFileInfo::exists(path))
        journal(QStringLiteral("Журнал открыт")); // this month's file, made
    if (!QFileInfo::exists(path)) {
        showError(QStringLiteral("Журнал звонков не удалось создать: папка данных закрыта для "
                                 "записи.\n%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        showError(QStringLiteral("Не удалось открыть журнал звонков в программе просмотра.\n%1")
                      .arg(QDir::toNativeSeparators(path)));
}

void TForm1::journalBell(const BellJournal::Bell &bell)
{
    m_lastBell = bell;
    BellJournal::append(adr, bell.at, BellJournal::bellLine(bell, adr));
}

void TForm1::journalMusic(const QString &file, const QString &outcome)
{
    const QDateTime now = Clock::bellTime();
    BellJournal::append(
        adr, now,
        BellJournal::bellLine({ now, schemeNameInForce(), -1, BellJournal::kMusic, file, outcome },
                              adr));
}

void TForm1::journalDayWithoutBells(const QDate &day, const QString &why)
{
    if (m_dayWithoutBellsJournaled == day)
        return;
    m_dayWithoutBellsJournaled = day;
    journal(QStringLiteral("День без звонков: ") + why);
}

void TForm1::bellPlaybackFailed()
{
    // Only a bell the journal said sounds: a missing file was written down as that.
    if (m_lastBell.outcome != BellJournal::kPlays)
        return;
    BellJournal::Bell failed = m_lastBell;
    failed.at = Clock::bellTime();
    failed.outcome = BellJournal::kPlaybackFailed;
    journalBell(failed);
}
