// The settings window's bell time editor: the grid's recalculation as the user chooses, the
// weekday pages, copying a weekday onto another, and saving the scheme.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/schedule/bell_grid_logic.h"
#include "core/schedule/day_runner.h"
#include "ui/common/error_report.h"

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

namespace {

QString &field(int row, int day, int column)
{
    return shema[row][6 * day - 6 + column];
}

// The last item of the box equal to `text`; a value not among them leaves the box as it is.
void selectText(QComboBox *box, const QString &text)
{
    for (int i = box->count() - 1; i >= 0; --i) {
        if (box->itemText(i) == text) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace

void TForm3::wireBellEditor()
{
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            connect(grid.comb[row][column], &QComboBox::currentIndexChanged, this,
                    &TForm3::sCombChange);
    }
    // However a weekday button becomes checked (a click, the keys, a screen reader), the grid
    // turns to that day; the program checking the day on show changes nothing.
    for (int day = 1; day <= kWeekdays; ++day)
        connect(grid.denradbut[day], &QRadioButton::toggled, this, [this, day](bool on) {
            if (on && day != editorWeekday())
                DenClick(day);
        });
    connect(Image8, &QToolButton::clicked, this, &TForm3::Image8Click);
    for (QAction *item : PopupMenu4->actions())
        connect(item, &QAction::triggered, this, [this, item] { MenuItem1Click(item); });
    connect(Rectangle9, &QPushButton::clicked, this,
            reportingHandler([this] { Rectangle9Click(); }));
}

int TForm3::editorWeekday() const
{
    return qBound(1, Label1->text().toInt(), kWeekdays);
}

void TForm3::sCombChange()
{
    if (combo_vibor != 1)
        return;
    GridValues values;
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            values[row][column] = grid.comb[row][column]->currentText();
    }
    recalculateBellGrid(values);
    {
        const HandlersPaused paused(combo_vibor);
        for (int row = 1; row <= kLessonRows; ++row) {
            for (int column = 1; column <= kGridColumns; ++column)
                selectText(grid.comb[row][column], values[row][column]);
        }
    }
    markUnsaved(true);
}

void TForm3::markUnsaved(bool unsaved)
{
    m_unsaved = unsaved;
    QFont font = Rectangle9->font();
    font.setBold(unsaved);
    Rectangle9->setFont(font);
}

void TForm3::gridIntoShema(int day)
{
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            field(row, day, column) = grid.comb[row][column]->currentText();
    }
}

void TForm3::LoadDen(int den)
{
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            selectText(grid.comb[row][column], field(row, den, column));
    }
}

void TForm3::DenClick(int k)
{
    const HandlersPaused paused(combo_vibor);
    gridIntoShema(editorWeekday());
    Label1->setText(QString::number(k));
    grid.denradbut[k]->setChecked(true);
    LoadDen(k);
}

void TForm3::Image8Click()
{
    const QPoint at
        = mapToGlobal(sGroupBox5->pos() + sGroupBox6->pos() + Image8->pos()) + QPoint(10, -140);
    PopupMenu4->popup(at);
}

void TForm3::MenuItem1Click(QAction *item)
{
    const int source = item->property("groupIndex").toInt();
    const int target = editorWeekday();
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            field(row, target, column) = field(row, source, column);
    }
    LoadDen(target); // unguarded: each box that changes recalculates the grid
}

void TForm3::Rectangle9Click()
{
    // The scheme the grid holds, whichever item the list highlights meanwhile.
    if (m_editedScheme.isEmpty() || sListView2->count() == 0)
        return;
    const QString name = m_editedScheme;
    saveEditedScheme();
    shem_num = 1;
    selectScheme(name);
    loadIntoEditor(name); // read back from the file just written
    m_day->startScheme(sListView2->item(0)->text());
    informUser(QStringLiteral("Данные сохранены"));
}
