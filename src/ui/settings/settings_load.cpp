// Bringing the stored settings into the settings window's controls and the globals at start.
// Nothing is stored meanwhile but the repair of a cell found missing or unusable, so a settings
// file that cannot be written still gets its values into the controls and the mode applied.
#include "ui/settings/settings_window.h"

#include "core/common/clock.h"
#include "core/common/data_folder.h"
#include "core/common/globals.h"
#include "core/server/ip_address.h"
#include "core/settings/autostart.h"
#include "core/settings/settings_model.h"
#include "ui/common/error_report.h"
#include "ui/server/server_panel.h"
#include "ui/settings/sound_panel.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>

namespace {

constexpr int kGridResetDays = 60;
constexpr int kDefaultClasses = 17;
constexpr int kDefaultLessonRows = 6;

QString shortDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

void TForm3::LoadSetting()
{
    putStoredValuesIntoControls();
    setWindowTitle(organizac.isEmpty() ? m_designCaption
                                       : m_designCaption + QStringLiteral(" - ") + organizac);
    for (const char *folder : { "local", "music", "server" })
        QDir().mkpath(inDataFolder(QLatin1String(folder)));
    ServLockal();
    Pereschet_num_ur();
    Q_EMIT settingsLoaded();
}

// The model reads the store and every control and reader takes its cell up; what is left is what
// only the window knows: the server as typed, the sound lists' own repairs, the shortcut, the
// mode and the timetable grid's size.
void TForm3::putStoredValuesIntoControls()
{
    m_settings->load();
    organizac = m_settings->text(Cell::Organizac);
    server->loadServerAddress();
    sounds->repairStoredIndexes();
    reportingErrors([this] { renewAutostart(m_settings->flag(Cell::Autostart)); });

    // The mode is applied once, below, after the working folders exist.
    Switch = m_settings->flag(Cell::LocalMode) ? 1 : 0;
    PologSwitch();

    loadGridSize();
}

// The timetable grid's remembered size, back to 17 by 6 at the first start more than 60 days
// after the last reset.
void TForm3::loadGridSize()
{
    const QDate today = Clock::now().date();
    const QString stamp = m_settings->text(Cell::GridResetDate);
    const QDate last = QLocale().toDate(stamp, QLocale::ShortFormat);
    if (stamp.isEmpty() || !last.isValid()) {
        m_settings->repair(Cell::GridResetDate, shortDate(today));
    } else if (last.daysTo(today) > kGridResetDays) {
        m_settings->repair(Cell::GridClasses, QString::number(kDefaultClasses));
        m_settings->repair(Cell::GridLessons, QString::number(kDefaultLessonRows));
        m_settings->repair(Cell::GridResetDate, shortDate(today));
    }
    klass = m_settings->number(Cell::GridClasses);
    max_ur = m_settings->number(Cell::GridLessons);
}
