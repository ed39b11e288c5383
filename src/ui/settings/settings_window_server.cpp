// The settings window's server part: the server panel wired, applying a mode, and the cache that
// stores downloaded files in the server folder.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/scheme_name.h"
#include "core/schedule/scheme_paths.h"
#include "core/server/server_link.h"
#include "core/settings/admin_lock.h"
#include "core/settings/settings_model.h"
#include "ui/common/error_report.h"
#include "ui/editor/bell_editor.h"
#include "ui/server/school_clock_box.h"
#include "ui/server/server_panel.h"
#include "ui/settings/scheme_list_editor.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

void TForm3::wireServer()
{
    connect(server, &ServerPanel::modeChosen, this, [this](int switchValue) {
        if (!m_lock->isLocked()) {
            chooseMode(switchValue);
            return;
        }
        PologSwitch(); // the knob back where the mode is, until the password is given
        Q_EMIT modeWanted(switchValue);
    });
    connect(link, &ServerLink::stateChanged, this, &TForm3::showLinkState);
    // What a refresh brings goes into the server folder's cache, the list read at once.
    connect(link, &ServerLink::calendarDownloaded, this, [this](const QString &content) {
        reportingErrors([&] { saveCalendarCache(content); });
    });
    connect(link, &ServerLink::listDownloaded, this,
            [this](const QString &content) { SaveWeb(content, QStringLiteral("spisok")); });
}

void TForm3::chooseMode(int switchValue)
{
    // Unsaved edits are asked about while everything still runs: the bells ring on behind the
    // question however long nobody answers, and only the answer stops the tick to apply the mode.
    askToSaveEdits();
    Switch = switchValue;
    PologSwitch();
    DejstvSwitch();
}

void TForm3::Rectangle21MouseUp(int x)
{
    server->knobReleased(x);
}

void TForm3::PologSwitch()
{
    server->PologSwitch();
}

void TForm3::showLinkState()
{
    // In server mode, in the full window only, with the other settings.
    server->showLinkState(sListView2->count() > 0, Rct_prochee->isVisibleTo(this));
}

void TForm3::DejstvSwitch()
{
    // A mode that cannot be stored (a read-only data folder) is reported, and still applied:
    // the schedule must run either way.
    reportingErrors([this] { m_settings->setNumber(Cell::LocalMode, Switch); });
    m_day->journal(Switch == 0 ? QStringLiteral("Режим «Сервер»")
                               : QStringLiteral("Режим «Локально»"));
    m_day->tickTimer->stop();
    link->Timer2->stop();
    tek_spis.clear(); // a scheme of the other mode's list means nothing here
    ServLockal();
    Pereschet_num_ur();
}

void TForm3::offerListEditing(bool local)
{
    const bool offered = local && !m_readOnly;
    schemeList->offerEditing(offered);
    publishOnServerButton->setVisible(offered); // the local schedules are what is published
}

void TForm3::enableSchemeEditing(bool enabled)
{
    offerListEditing(enabled);
    editor->Image8->setEnabled(enabled);
    editor->Rectangle9->setEnabled(enabled);
    editor->Image8->setVisible(enabled);
    Q_EMIT schemeEditingOffered(enabled);
}

void TForm3::ServLockal()
{
    // The list is read again below, and the editor with it. The switch and closing the window
    // have asked already, before they stopped anything; this asks only when a caller did not.
    askToSaveEdits();
    server->schoolClock->apply(); // the server's time only in server mode
    m_day->tickTimer->stop();
    link->Timer2->stop();
    if (Switch != 0) {
        // Also while the server is closing: a reply polled later must never reach local/.
        link->TCPDis();
        link->listPoll->stop();
        link->setState(LinkState::Local);
        dir_spis = QStringLiteral("local");
        enableSchemeEditing(true);
        LoadSpisok();
    } else {
        dir_spis = QStringLiteral("server");
        enableSchemeEditing(false);
        // The schedules cached by earlier refreshes ring at once, whatever the server does; a
        // refresh replaces them when it succeeds.
        LoadSpisok();
        const QFileInfo cachedList(schemeListPath());
        link->setSchedulesFrom(cachedList.isFile() ? cachedList.lastModified() : QDateTime());
        if (sListView2->count() == 0) {
            Q_EMIT noSchedules(QStringLiteral("Ожидание подключения ..."));
        }
        link->ServerConekt();
    }
    ComboEnabl();
}

void TForm3::saveCalendarCache(const QString &content)
{
    if (dir_spis != QLatin1String("server"))
        return;
    if (content.trimmed().isEmpty())
        QFile::remove(schoolCalendarPath());
    else
        TextFile::writeText(schoolCalendarPath(), content);
}

void TForm3::SaveWeb(const QString &content, const QString &name)
{
    if (dir_spis != QLatin1String("server"))
        return; // downloads go to the cache only, never over the user's local schemes
    if (name == QLatin1String("spisok")) {
        // A list that cannot be stored leaves the cached one, which is loaded all the same.
        reportingErrors([&] { TextFile::writeText(schemeListPath(), content); });
        LoadSpisok(true);
    } else if (isUsableSchemeName(name)) {
        TextFile::writeText(schemeFilePath(name), content);
    }
}
