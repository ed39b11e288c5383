// Showing the settings window in its two sizes: full with every setting, compact with only the
// bell schedule box.
#include "ui/settings/settings_window.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/settings/admin_lock.h"
#include "ui/common/window_placement.h"
#include "ui/editor/bell_editor.h"
#include "ui/settings/scheme_list_editor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// A window already on screen asks about unsaved edits first; when askToSaveEdits returns false, as
// a failed save makes it, the window stays as it was.
void TForm3::showSettings(int skrit)
{
    if (isVisible() && !askToSaveEdits())
        return;
    // The list highlights the scheme in force, in the editor unless it holds it already.
    const QString inForce = m_day->schemeNameInForce();
    if (!inForce.isEmpty() && inForce != editedScheme()) {
        const auto found = sListView2->findItems(inForce, Qt::MatchExactly);
        if (!found.isEmpty())
            sListView2->setCurrentItem(found.first());
    }
    editor->Image8->hide();
    const bool full = skrit == 0;
    // The full window is never read-only here; the compact one is read-only while the lock holds.
    setReadOnly(!full && m_lock->isLocked());
    if (full)
        setFixedSize(950, 782);
    else
        setFixedSize(650, 490);
    for (QWidget *control :
         std::initializer_list<QWidget *> { editor->Rectangle9, CheckBox6, schemeList->sEdit6,
                                            schemeList->Image4, sGroupBox2, Rct_prochee })
        control->setVisible(full);
    // Image8 shows only in the full window and only when Switch is not 0.
    editor->Image8->setVisible(full && Switch != 0);
    showLinkState();

    // dayOfWeek runs from 1 for Monday to 7 for Sunday and indexes denradbut directly: on a
    // Wednesday, denradbut[3] is checked.
    const int today = Clock::now().date().dayOfWeek();
    editor->Label1->setText(QString::number(today));
    editor->grid.denradbut[today]->setChecked(true);
    {
        // The day is loaded into the grid with combo_vibor paused, so no handler takes the filling
        // for a user's change.
        const HandlersPaused paused(combo_vibor);
        editor->LoadDen(today);
    }
    editor->showToday(today);

    Q_EMIT aboutToShow();
    centreOnScreen(this);
    show();
    raise();
    activateWindow();
}
