// The settings window's bell time editor: its operations on the component, and saving the
// scheme it holds.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/schedule/bell_grid_logic.h"
#include "core/schedule/day_runner.h"
#include "ui/common/error_report.h"
#include "ui/editor/bell_editor.h"
#include "ui/settings/scheme_list_editor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

void TForm3::wireBellEditor()
{
    connect(editor, &BellEditor::saveWanted, this, reportingHandler([this] { Rectangle9Click(); }));
}

void TForm3::sCombChange()
{
    editor->sCombChange();
}

void TForm3::LoadDen(int den)
{
    editor->LoadDen(den);
}

void TForm3::DenClick(int k)
{
    editor->DenClick(k);
}

void TForm3::Image8Click()
{
    editor->Image8Click();
}

void TForm3::MenuItem1Click(QAction *item)
{
    editor->MenuItem1Click(item);
}

void TForm3::Rectangle9Click()
{
    // The scheme the grid holds, whichever item the list highlights meanwhile.
    if (m_editedScheme.isEmpty() || sListView2->count() == 0)
        return;
    const QString name = m_editedScheme;
    saveEditedScheme();
    shem_num = 1;
    schemeList->selectScheme(name);
    loadIntoEditor(name); // read back from the file just written
    m_day->startScheme(sListView2->item(0)->text());
    informUser(QStringLiteral("Данные сохранены"));
}
