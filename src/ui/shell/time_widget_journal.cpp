// The journal of bells opened from the tray menu in the system's viewer.
#include "ui/shell/time_widget.h"

#include "core/common/clock.h"
#include "core/common/data_folder.h"
#include "ui/common/error_report.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void TForm1::openJournal()
{
    const QString path = inDataFolder(BellJournal::fileName(Clock::bellTime().date()));
    if (!QFileInfo::exists(path))
        m_day->journal(QStringLiteral("Журнал открыт")); // this month's file, made
    // Checked again because the journal call above gives no result: a file still absent means it
    // could not be written.
    if (!QFileInfo::exists(path)) {
        showError(QStringLiteral("Журнал звонков не удалось создать: папка данных закрыта для "
                                 "записи.\n%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Both errors carry the native path, so the user can find the file by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        showError(QStringLiteral("Не удалось открыть журнал звонков в программе просмотра.\n%1")
                      .arg(QDir::toNativeSeparators(path)));
}
