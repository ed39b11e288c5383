// Showing the settings window in its two sizes: full with every setting, compact with only the
// bell schedule box.
#include "ui/common/window_placement.h"
#include "ui/shell/time_widget.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/weekday.h"
#include "ui/settings/settings_window.h"
#include "ui/timetable/timetable_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

void TForm1::LoadOknoNastrojki(int skrit)
{
    // Refused saving leaves the window exactly as it is, in its current size.
    if (Form3->isVisible() && !Form3->askToSaveEdits())
        return;
    // The list highlights the scheme in force, in the editor unless it holds it already.
    const QString inForce = m_day->schemeNameInForce();
    // An empty name or a scheme already in the editor leaves the selection alone, so the edited
    // scheme stays current.
    if (!inForce.isEmpty() && inForce != Form3->editedScheme()) {
        const auto found = Form3->sListView2->findItems(inForce, Qt::MatchExactly);
        if (!found.isEmpty())
            Form3->sListView2->setCurrentItem(found.first());
    }
    Form3->ComboEnabl();
    Form3->Image8->hide();
    // 0 is full, and any other value gives the compact size.
    const bool full = skrit == 0;
    if (full)
        Form3->setFixedSize(950, 782);
    else
        Form3->setFixedSize(650, 490);
    for (QWidget *control :
         std::initializer_list<QWidget *> { Form3->Rectangle9, Form3->CheckBox6, Form3->sEdit6,
                                            Form3->Image4, Form3->sGroupBox2, Form3->Rct_prochee })
        control->setVisible(full);
    // Image8 needs both the full size and a nonzero Switch.
    Form3->Image8->setVisible(full && Switch != 0);
    Form3->showLinkState();

    // dayOfWeek runs from 1 for Monday to 7 for Sunday and indexes the radio buttons directly.
    const int today = Clock::now().date().dayOfWeek();
    Form3->Label1->setText(QString::number(today));
    Form3->grid.denradbut[today]->setChecked(true);
    {
        // The pause on combo_vibor lasts only while LoadDen fills the day; it ends before the
        // caption below is set.
        const HandlersPaused paused(combo_vibor);
        Form3->LoadDen(today);
    }
    Form3->sLabelFX1->setText(QStringLiteral("сегодня ") + DenNed(today));

    Form2->hide();
    centreOnScreen(Form3);
    Form3->show();
    Form3->raise();
    Form3->activateWindow();
}
