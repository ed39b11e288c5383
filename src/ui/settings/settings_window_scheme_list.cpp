// The settings window's scheme list in local mode: adding a scheme, deleting one after asking,
// and moving one up or down, the list file written after every change.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/scheme_list.h"
#include "core/schedule/scheme_name.h"
#include "core/schedule/scheme_paths.h"
#include "ui/common/error_report.h"
#include "ui/editor/bell_editor.h"
#include "ui/settings/scheme_list_editor.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

void TForm3::wireSchemeListEditing()
{
    // Every change of the current scheme, by mouse, keys or a right click, loads it; a scheme
    // that cannot be read is reported and the list stays usable.
    connect(schemeList, &SchemeListEditor::currentChanged, this,
            [this] { reportingErrors([this] { ListView2Click(); }); });
    // Files are written: a failure is reported by the handler, in front of the user who acted.
    connect(schemeList, &SchemeListEditor::addWanted, this,
            reportingHandler([this] { Image4Click(); }));
    connect(schemeList, &SchemeListEditor::deleteWanted, this,
            reportingHandler([this] { E1Click(); }));
    connect(schemeList, &SchemeListEditor::moveWanted, this,
            [this](QAction *item) { reportingErrors([this, item] { MenuItem8Click(item); }); });
}

void TForm3::Image4Click()
{
    const QString name = schemeList->sEdit6->text().trimmed();
    const int count = sListView2->count();
    if (name.isEmpty() || count >= kMaxSchemes) {
        if (count == kMaxSchemes)
            informUser(QStringLiteral("Количество распианий должно быть не более 10"));
        return;
    }
    if (!isUsableSchemeName(name)) {
        informUser(QStringLiteral("Недопустимое имя расписания"));
        return;
    }
    if (!sListView2->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
        informUser(QStringLiteral("Такой расписание уже существует"));
        return;
    }
    if (!askToSaveEdits())
        return;
    sListView2->addItem(name);
    schemeList->selectScheme(name);
    SaveSpisokLocal();
    CreateNewShema(name);
    loadIntoEditor(name);
    schemeList->sEdit6->clear();
    schemeList->sEdit6->setFocus();
    editor->setEnabled(true);
    ComboEnabl();
}

void TForm3::E1Click()
{
    const QListWidgetItem *selected = sListView2->currentItem();
    if (!selected)
        return;
    // Only the name outlives the question: a refresh meanwhile rebuilds the list's items.
    const QString name = selected->text();
    if (Dial(QStringLiteral("Вы действительно хотите удалить расписание звонков\r\n") + name
             + QStringLiteral("?"))
        != QStringLiteral("Да"))
        return;
    selected = sListView2->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).value(0);
    if (!selected || dir_spis != QLatin1String("local"))
        return; // gone, or no longer a local scheme
    if (name == m_editedScheme) {
        m_editedScheme.clear(); // its edits go with it
        editor->markUnsaved(false);
    } else if (!askToSaveEdits()) {
        return;
    }
    m_day->tickTimer->stop();
    if (sListView2->count() == 1) {
        editor->setEnabled(false);
        editor->clear();
        Q_EMIT stripTextShown(false);
    }
    QFile::remove(schemeFilePath(name));
    {
        const QSignalBlocker quiet(sListView2);
        delete sListView2->takeItem(sListView2->row(selected));
    }
    shema = {};
    editor->clear();
    SaveSpisokLocal();
    if (sListView2->count() == 0) {
        m_editedScheme.clear();
        schemeList->followCurrentScheme();
        return;
    }
    schemeList->selectScheme(sListView2->item(0)->text());
    shem_num = 1;
    loadIntoEditor(sListView2->item(0)->text());
    m_day->startScheme(sListView2->item(0)->text());
}

void TForm3::MenuItem8Click(QAction *item)
{
    const int s = sListView2->currentRow();
    const int t = item->property("tag").toInt();
    if (s < 0 || s + t < 0 || s + t >= sListView2->count())
        return;
    // The scheme in force keeps its place in the widget: shem_num follows it. The editor keeps
    // what it holds, unsaved edits included: the moved scheme is still the one it edits.
    const int inForce = shem_num - 1;
    {
        const QSignalBlocker quiet(sListView2);
        QListWidgetItem *moved = sListView2->takeItem(s);
        sListView2->insertItem(s + t, moved);
        sListView2->setCurrentRow(s + t);
    }
    schemeList->followCurrentScheme();
    if (inForce == s)
        shem_num = s + t + 1;
    else if (inForce == s + t)
        shem_num = s + 1;
    SaveSpisokLocal();
    ComboEnabl();
}
