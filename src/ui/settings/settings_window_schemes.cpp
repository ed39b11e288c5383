// The settings window's operations on the scheme list and the scheme files of the mode folder.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/scheme_file.h"
#include "core/schedule/scheme_list.h"
#include "core/schedule/scheme_name.h"
#include "core/schedule/scheme_paths.h"
#include "core/server/http_fetch.h"
#include "core/server/refresh_budget.h"
#include "core/server/server_link.h"
#include "ui/common/error_report.h"
#include "ui/common/named_control.h"
#include "ui/editor/bell_editor.h"
#include "ui/settings/scheme_list_editor.h"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

QString *const messages[] = { &zakonch1, &zakonch2, &zakonch3, &zakonch4 };

// A scheme that fails to download or to be stored keeps its cached copy, if it has one, and
// the load goes on with the next name.
void downloadScheme(TForm3 &window, const QString &name, const RefreshBudget &budget)
{
    const QString scheme
        = ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), name + QStringLiteral(".ini")),
                     budget.limits(kSchemeFileMaxBytes));
    // An empty reply (a server error, a file gone) keeps the cached copy too.
    if (scheme != kDownloadError && !scheme.trimmed().isEmpty())
        reportingErrors([&] { window.SaveWeb(scheme, name); });
}

} // namespace

void TForm3::loadSchemeNames(bool downloadSchemes)
{
    if (!QFile::exists(schemeListPath()))
        return;
    SchemeList list;
    // A list file that cannot be read is reported and lists nothing.
    if (!reportingErrors([&] {
            list = parseSchemeList(TextFile::readLines(schemeListPath(), kSchemeListLines));
        }))
        return;
    for (int i = 0; i < 4; ++i)
        *messages[i] = messageOrDefault(i, list.messages[i]);
    const RefreshBudget budget;
    for (const QString &name : list.names) {
        sListView2->addItem(name);
        if (downloadSchemes && Switch == 0)
            downloadScheme(*this, name, budget);
    }
}

void TForm3::LoadSpisok(bool downloadSchemes)
{
    // A refresh that brings the scheme in force back keeps the state acted upon, so a bell that
    // fell due while the refresh blocked still rings on the next tick.
    const QString inForce = m_day->schemeNameInForce();
    const int statusActedUpon = star_status;
    const int silentStart = start_prog;
    m_day->tickTimer->stop();
    if (Switch != 0)
        link->Timer2->stop();
    const QSignalBlocker quiet(sListView2); // the editor is loaded below, once
    sListView2->clear();
    shema = {};
    m_editedScheme.clear();
    editor->markUnsaved(false);
    loadSchemeNames(downloadSchemes);
    m_day->loadSchoolCalendar(); // its scheme names are checked against the list just read

    if (sListView2->count() == 0) {
        editor->setEnabled(false);
        Q_EMIT noSchedules(QStringLiteral("Список звонков пуст"));
        Q_EMIT stripTextShown(true);
        editor->clear();
        return;
    }

    Q_EMIT schedulesRun();
    int j = 0;
    if (!tek_spis.isEmpty()) {
        const auto found
            = sListView2->findItems(tek_spis, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!found.isEmpty())
            j = sListView2->row(found.last());
    }
    shem_num = j + 1;
    sListView2->setCurrentRow(j);
    const QString name = sListView2->item(j)->text();
    // A scheme that cannot be read is reported; the list still comes up and the tick runs.
    reportingErrors([&] { ListView2Click(); });
    editor->setEnabled(true);
    m_day->loadSchemeInForce(name);
    start_prog = 1;
    star_status = 0;
    if (!tek_spis.isEmpty() && name == tek_spis && inForce == tek_spis) {
        star_status = statusActedUpon;
        start_prog = silentStart;
    }
    m_day->tickTimer->start();
}

void TForm3::SaveSpisokLocal()
{
    std::array<QString, 4> texts;
    for (int i = 0; i < 4; ++i)
        texts[i] = *messages[i] = messageOrDefault(i, *messages[i]);
    TextFile::writeLines(schemeListPath(), schemeListLines(texts, schemeNames()));
}

QStringList TForm3::schemeNames() const
{
    return schemeList->names();
}

void TForm3::LoadShema(const QString &im)
{
    if (!isUsableSchemeName(im) || !QFile::exists(schemeFilePath(im)))
        return;
    shema = shemaFromSchemeLines(TextFile::readLines(schemeFilePath(im), kLessonRows));
}

void TForm3::CreateNewShema(const QString &im)
{
    if (isUsableSchemeName(im))
        TextFile::writeLines(schemeFilePath(im), blankSchemeLines());
}

void TForm3::SaveShemaFile(const QString &im)
{
    normaliseShema(shema);
    if (isUsableSchemeName(im))
        TextFile::writeLines(schemeFilePath(im), schemeFileLines(shema));
}

void TForm3::ListView2Click()
{
    const QListWidgetItem *selected = sListView2->currentItem();
    schemeList->followCurrentScheme();
    if (!selected)
        return;
    const QString name = selected->text();
    if (!askToSaveEdits()) {
        schemeList->selectScheme(
            m_editedScheme); // the edits stay on screen, with their scheme highlighted
        return;
    }
    loadIntoEditor(name);
}

void TForm3::loadIntoEditor(const QString &name)
{
    const HandlersPaused paused(combo_vibor);
    editor->grid.denradbut[editor->editorWeekday()]->setChecked(true);
    shema = shemaFromSchemeLines(blankSchemeLines()); // a scheme without a file shows blank
    m_editedScheme = name;
    editor->markUnsaved(false);
    LoadShema(name);
    editor->LoadDen(editor->editorWeekday());
}

bool TForm3::askToSaveEdits()
{
    if (!editor->isUnsaved() || m_editedScheme.isEmpty() || m_question)
        return true;
    const QString name = m_editedScheme;
    const QString answer = Dial(QStringLiteral("Сохранить изменения в схеме «%1»?").arg(name));
    if (!editor->isUnsaved() || m_editedScheme != name)
        return true; // the list was reloaded meanwhile: nothing of those edits is left to save
    if (answer != QStringLiteral("Да")) {
        // Dropped on every weekday: the editor shows the scheme as its file has it.
        reportingErrors([this] { loadIntoEditor(m_editedScheme); });
        return true;
    }
    return reportingErrors([this] { saveEditedScheme(); });
}

void TForm3::saveEditedScheme()
{
    editor->gridIntoShema(editor->editorWeekday());
    SaveShemaFile(m_editedScheme);
    editor->markUnsaved(false);
}

void TForm3::ComboEnabl()
{
    // Read-only as in server mode while the lock keeps the window from changes.
    editor->setEditable(Switch == 0 || m_readOnly, sListView2->count() == 0);
}

void TForm3::Pereschet_num_ur()
{
    editor->numberRows(nul_ur);
}
