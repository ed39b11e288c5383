// The settings window's bell schedule box: the scheme list with its tools and the box "Время"
// with the bell time grid, the weekday buttons and the editor's buttons.
#include "ui/settings/settings_window.h"

#include "core/schedule/day_runner.h"
#include "ui/common/error_report.h"
#include "ui/common/named_control.h"
#include "ui/common/pictures.h"
#include "ui/editor/bell_editor.h"
#include "ui/schedule/calendar_window.h"

#include <QCheckBox>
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

QGroupBox *TForm3::buildBellScheduleBox()
{
    auto *box = named(new QGroupBox(QStringLiteral("Расписание звонков")), "sGroupBox5");
    CheckBox6
        = named(new QCheckBox(QStringLiteral("Проигрывать схемы по порядку"), box), "CheckBox6");
    auto *listCaption = new QLabel(QStringLiteral("Схемы звонков"), box);
    sListView2 = named(new QListWidget(box), "sListView2");
    sListView2->setAccessibleName(listCaption->text());
    sListView2->setFixedWidth(200);
    // Every change of the current scheme, by mouse, keys or a right click, loads it; a scheme
    // that cannot be read is reported and the list stays usable.
    connect(sListView2, &QListWidget::currentItemChanged, this,
            [this] { reportingErrors([this] { ListView2Click(); }); });
    PopupMenu3 = named(new QMenu(sListView2), "PopupMenu3");
    MenuItem8 = named(PopupMenu3->addAction(QStringLiteral("↑ выше")), "MenuItem8");
    MenuItem8->setProperty("tag", -1);
    MenuItem9 = named(PopupMenu3->addAction(QStringLiteral("↓ ниже")), "MenuItem9");
    MenuItem9->setProperty("tag", 1);
    E1 = named(PopupMenu3->addAction(QStringLiteral("Удалить")), "E1");
    connect(sListView2, &QListWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        PopupMenu3->popup(sListView2->viewport()->mapToGlobal(at));
    });
    sEdit6 = named(new QLineEdit(box), "sEdit6");
    sEdit6->setAccessibleName(QStringLiteral("Название новой схемы"));
    sEdit6->setPlaceholderText(QStringLiteral("Новая схема"));
    Image4 = named(new QToolButton(box), "Image4");
    Image4->setText(QStringLiteral("Добавить"));
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(sEdit6, 1);
    addRow->addWidget(Image4);
    calendarButton = named(new QPushButton(QStringLiteral("Календарь"), box), "calendarButton");
    calendarButton->setToolTip(QStringLiteral("Каникулы, праздники и дни с другими звонками"));
    calendarWindow = new CalendarWindow([this] { return schemeNames(); }, this);
    connect(calendarButton, &QPushButton::clicked, calendarWindow, &CalendarWindow::showCalendar);
    // What the window writes counts at once: the strip reads the calendar again.
    connect(calendarWindow, &CalendarWindow::calendarWritten, this,
            [this] { m_day->loadSchoolCalendar(); });
    auto *listColumn = new QVBoxLayout;
    listColumn->addWidget(CheckBox6);
    listColumn->addWidget(listCaption);
    listColumn->addWidget(sListView2, 1);
    listColumn->addLayout(addRow);
    listColumn->addWidget(calendarButton);

    editor = new BellEditor(box);

    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(listColumn);
    layout->addWidget(editor, 0, Qt::AlignTop);
    return box;
}
