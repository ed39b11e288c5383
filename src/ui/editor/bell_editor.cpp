/*
 * Edits one weekday of the bell scheme at a time. The grid's boxes show that day's columns of
 * shema, and the hidden Label1 holds which day it is. Switching days first writes the grid back
 * into shema under the old day. A box changing while combo_vibor is 1 recalculates the whole grid
 * and marks the edits unsaved. Copying another weekday works on shema, then reloads the grid
 * without that guard, so the copied times are recalculated.
 */
#include "ui/editor/bell_editor.h"

#include "core/common/globals.h"
#include "core/schedule/bell_grid_logic.h"
#include "core/schedule/weekday.h"
#include "core/timetable/html_clipboard.h"
#include "ui/common/error_report.h"
#include "ui/common/named_control.h"
#include "ui/common/pictures.h"
#include "ui/common/table_clipboard.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

constexpr int kTimeBoxWidth = 400;
constexpr int kTimeBoxHeight = 440;

QString &field(int row, int day, int column)
{
    // Weekday `day` owns columns 6*day-5 .. 6*day of each row. Day 1 uses 1..6, and day 3, column
    // 2 is 18 - 6 + 2 = 14.
    return shema[row][6 * day - 6 + column];
}

// The last item of the box equal to `text`; a value not among them leaves the box as it is.
void selectText(QComboBox *box, const QString &text)
{
    // Searches from the end, so among duplicate items the last is chosen. A text the list lacks
    // leaves the current item as it is.
    for (int i = box->count() - 1; i >= 0; --i) {
        if (box->itemText(i) == text) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace

BellEditor::BellEditor(QWidget *parent) : QGroupBox(QStringLiteral("Время"), parent)
{
    setObjectName(QStringLiteral("sGroupBox6"));
    setFixedSize(kTimeBoxWidth, kTimeBoxHeight);
    grid = buildBellGrid(this);
    Label1 = named(new QLabel(this), "Label1");
    Label1->hide();
    sLabelFX1 = named(new QLabel(this), "sLabelFX1");
    // Set 20 below the weekday labels, with the buttons 24 lower, so the controls follow wherever
    // the grid ends.
    sLabelFX1->setGeometry(30, grid.denradlab[1]->y() + 20, 330, 18);
    const int buttonsTop = sLabelFX1->y() + 24;
    Rectangle9 = named(new QPushButton(QStringLiteral("Сохранить"), this), "Rectangle9");
    Rectangle9->setGeometry(30, buttonsTop, 90, 28);
    Image8 = named(new QToolButton(this), "Image8");
    Image8->setText(QStringLiteral("Копировать расписание за ..."));
    Image8->setToolTip(Image8->text());
    Image8->setGeometry(126, buttonsTop, 204, 28);
    PopupMenu4 = named(new QMenu(Image8), "PopupMenu4");
    const QStringList days
        = { "понедельник", "вторник", "среда", "черверг", "пятница", "суббота", "воскресенье" };
    // Each action carries its weekday 1..7 in groupIndex, which MenuItem1Click reads back.
    for (int day = 1; day <= 7; ++day)
        PopupMenu4->addAction(days[day - 1])->setProperty("groupIndex", day);
    Image9 = named(new QToolButton(this), "Image9");
    Image9->setText(QStringLiteral("Копировать в буфер обмена"));
    Image9->setToolTip(Image9->text());
    Image9->setGeometry(336, buttonsTop, 44, 28);
    Image9->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Image9->setIcon(copyIcon());
    connect(Image9, &QToolButton::clicked, this, &BellEditor::Image9Click);

    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            connect(grid.comb[row][column], &QComboBox::currentIndexChanged, this,
                    &BellEditor::sCombChange);
    }
    // However a weekday button becomes checked (a click, the keys, a screen reader), the grid
    // turns to that day; the program checking the day on show changes nothing.
    for (int day = 1; day <= kWeekdays; ++day)
        connect(grid.denradbut[day], &QRadioButton::toggled, this, [this, day](bool on) {
            // DenClick sets Label1 before checking the button, so the toggled that its own check
            // emits finds the day already shown and does not re-enter.
            if (on && day != editorWeekday())
                DenClick(day);
        });
    connect(Image8, &QToolButton::clicked, this, &BellEditor::Image8Click);
    for (QAction *item : PopupMenu4->actions())
        connect(item, &QAction::triggered, this, [this, item] { MenuItem1Click(item); });
    connect(Rectangle9, &QPushButton::clicked, this, &BellEditor::saveWanted);
}

int BellEditor::editorWeekday() const
{
    // Clamped to 1..7; empty or non-numeric text reads as 0 and so as weekday 1.
    return qBound(1, Label1->text().toInt(), kWeekdays);
}

void BellEditor::showToday(int today)
{
    Label1->setText(QString::number(today));
    sLabelFX1->setText(QStringLiteral("сегодня ") + DenNed(today));
}

void BellEditor::sCombChange()
{
    // Selections made while HandlersPaused holds combo_vibor stop here, so loads and refills do
    // not count as edits.
    if (combo_vibor != 1)
        return;
    GridValues values;
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            values[row][column] = grid.comb[row][column]->currentText();
    }
    // `values` is recalculated in place and then selected back into the boxes under the paused
    // flag, so the refill does not call this method again box by box.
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

void BellEditor::markUnsaved(bool unsaved)
{
    m_unsaved = unsaved;
    // The bold Save button is what shows the user that edits are pending; m_unsaved is what
    // isUnsaved reports.
    QFont font = Rectangle9->font();
    font.setBold(unsaved);
    Rectangle9->setFont(font);
}

void BellEditor::gridIntoShema(int day)
{
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            field(row, day, column) = grid.comb[row][column]->currentText();
    }
}

void BellEditor::LoadDen(int den)
{
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            selectText(grid.comb[row][column], field(row, den, column));
    }
}

void BellEditor::DenClick(int k)
{
    const HandlersPaused paused(combo_vibor);
    // The grid still shows the old day, so it is stored under that weekday before Label1 changes;
    // in the other order the edits would land on day k.
    gridIntoShema(editorWeekday());
    Label1->setText(QString::number(k));
    grid.denradbut[k]->setChecked(true);
    // Runs under the paused flag, so turning pages neither recalculates nor marks edits.
    LoadDen(k);
}

void BellEditor::Image8Click()
{
    // Where the design puts it: from the window, through the bell schedule box and this one.
    const QPoint at
        = window()->mapToGlobal(parentWidget()->pos() + pos() + Image8->pos()) + QPoint(10, -140);
    PopupMenu4->popup(at);
}

void BellEditor::MenuItem1Click(QAction *item)
{
    const int source = item->property("groupIndex").toInt();
    const int target = editorWeekday();
    // Copies within shema, not from the grid. Unsaved edits shown for the target day are replaced,
    // and a source equal to the target leaves shema as it was.
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            field(row, target, column) = field(row, source, column);
    }
    LoadDen(target); // unguarded: each box that changes recalculates the grid
}

void BellEditor::Image9Click()
{
    // Reads the boxes rather than shema, so the clipboard gets what is shown, unsaved edits
    // included.
    QList<QStringList> rows;
    for (int row = 1; row <= kLessonRows; ++row) {
        QStringList values;
        for (int column = 1; column <= kGridColumns; ++column)
            values << grid.comb[row][column]->currentText();
        rows << values;
    }
    copyTableToClipboard(bellTimesTable(rows));
}

void BellEditor::setEditable(bool serverMode, bool listEmpty)
{
    setBellGridEditable(grid, serverMode, listEmpty);
}

void BellEditor::numberRows(int nulUr)
{
    numberBellGridRows(grid, nulUr);
}

void BellEditor::clear()
{
    setBellGridBlank(grid);
}
