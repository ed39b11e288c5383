// The settings window's bell schedule box: the scheme list with its tools and the box "Время"
// with the bell time grid, the weekday buttons and the editor's buttons.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/settings/admin_lock.h"
#include "ui/common/error_report.h"
#include "ui/common/named_control.h"
#include "ui/common/pictures.h"
#include "ui/editor/bell_editor.h"
#include "ui/schedule/calendar_window.h"
#include "ui/server/computers_window.h"
#include "ui/server/publish_window.h"
#include "ui/settings/scheme_list_editor.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

void TForm3::showComputers()
{
    // Without both a user and a password the overview cannot be shown, so the publishing window
    // asks for them; its computersWanted signal leads back here.
    const PublishAccount account = publishWindow()->account();
    if (account.user.isEmpty() || account.password.isEmpty()) {
        publishWindow()->showPublishing();
        publishWindow()->askForAccount();
        return;
    }
    computersWindow()->showComputers(account);
}

// Made on first call with the window as parent; later calls return the same window.
CalendarWindow *TForm3::calendarWindow()
{
    if (m_calendarWindow)
        return m_calendarWindow;
    // Names are fetched through a function each time the calendar asks, so it follows later list
    // changes.
    m_calendarWindow = new CalendarWindow([this] { return schemeNames(); }, this);
    m_calendarWindow->mayEdit = [this] { return !m_lock->isLocked(); }; // read-only to pupils
    // What the window writes counts at once: the strip reads the calendar again.
    connect(m_calendarWindow, &CalendarWindow::calendarWritten, this,
            [this] { m_day->loadSchoolCalendar(); });
    return m_calendarWindow;
}

PublishWindow *TForm3::publishWindow()
{
    if (m_publishWindow)
        return m_publishWindow;
    // The local folder's path is built from adr when the publishing window asks, not when it is
    // made.
    m_publishWindow = new PublishWindow(
        m_settings, [] { return QDir(adr).filePath(QStringLiteral("local")); }, this);
    connect(m_publishWindow, &PublishWindow::computersWanted, this, &TForm3::showComputers);
    return m_publishWindow;
}

ComputersWindow *TForm3::computersWindow()
{
    if (!m_computersWindow)
        m_computersWindow = new ComputersWindow(this);
    return m_computersWindow;
}

QGroupBox *TForm3::buildBellScheduleBox()
{
    // Made without a parent; the constructor's layout gives it one.
    auto *box = named(new QGroupBox(QStringLiteral("Расписание звонков")), "sGroupBox5");
    CheckBox6
        = named(new QCheckBox(QStringLiteral("Проигрывать схемы по порядку"), box), "CheckBox6");
    // The editor owns the list, the add field, its button and the caption; the window keeps
    // sListView2 as an alias.
    schemeList = new SchemeListEditor(box);
    sListView2 = schemeList->sListView2;
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(schemeList->sEdit6, 1);
    addRow->addWidget(schemeList->Image4);
    calendarButton = named(new QPushButton(QStringLiteral("Календарь"), box), "calendarButton");
    calendarButton->setToolTip(QStringLiteral("Каникулы, праздники и дни с другими звонками"));
    connect(calendarButton, &QPushButton::clicked, this,
            [this] { calendarWindow()->showCalendar(); });
    publishOnServerButton = named(new QPushButton(QStringLiteral("Опубликовать на сервере…"), box),
                                  "publishOnServerButton");
    publishOnServerButton->setToolTip(
        QStringLiteral("Отправить схемы, список и календарь на сервер школы"));
    connect(publishOnServerButton, &QPushButton::clicked, this,
            [this] { publishWindow()->showPublishing(); });
    // Hidden until setReadOnly(true) shows it for the compact locked window.
    unlockButton = namedButton(QStringLiteral("Изменить…"), "unlockButton");
    unlockButton->setToolTip(QStringLiteral("Ввести пароль администратора, чтобы изменить звонки"));
    unlockButton->setAccessibleDescription(
        QStringLiteral("Звонки показаны только для просмотра; изменить их можно после ввода "
                       "пароля администратора"));
    unlockButton->hide();
    // Signal to signal: a click only emits unlockWanted, and what follows is left to its
    // receivers.
    connect(unlockButton, &QPushButton::clicked, this, &TForm3::unlockWanted);
    auto *schoolRow = new QHBoxLayout;
    schoolRow->addWidget(calendarButton);
    schoolRow->addWidget(publishOnServerButton);
    schoolRow->addWidget(unlockButton);
    auto *listColumn = new QVBoxLayout;
    listColumn->addWidget(CheckBox6);
    listColumn->addWidget(schemeList->caption);
    listColumn->addWidget(sListView2, 1);
    listColumn->addLayout(addRow);
    listColumn->addLayout(schoolRow);

    editor = new BellEditor(box);

    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(listColumn);
    // Aligned to the top so the grid keeps its own height instead of stretching with the box.
    layout->addWidget(editor, 0, Qt::AlignTop);
    return box;
}
