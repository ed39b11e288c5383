// The timetable grid's cells: the factory that places each against the ones made before it,
// the column width, and the highlight of one teacher's lessons.
#include "ui/timetable/timetable_window.h"

#include "core/common/globals.h"
#include "core/settings/settings_model.h"
#include "core/timetable/timetable_grid.h"
#include "ui/timetable/cell_plate.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>

namespace {

const QColor kBlue(0xFF0061B0u);
const QColor kGrey(0xFF9E9E9Eu);
const QColor kRoomGrey(0xFF4B4B4Bu);
const QColor kGreen(0xFF008000u);
constexpr int kHeaderHeight = 18;
constexpr int kNumberWidth = 25;
constexpr int kMargin = 5;

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A pixelSize of 0 or less keeps the label's present size and changes only the weight.
void setFontOf(QLabel *label, int pixelSize, bool bold)
{
    QFont font = label->font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
}

// Normal or highlighted colours of a data cell.
void paintDataCell(CellPlate *cell, bool highlighted)
{
    cell->setColours(highlighted ? kGreen : Qt::white, kBlue);
    setTextColour(cell->ur, highlighted ? Qt::white : Qt::black);
    setTextColour(cell->kab, highlighted ? Qt::white : kRoomGrey);
}

// The cells grow the scroll area's content so the scroll bars reach them.
void growToHold(QWidget *area, const QWidget *cell)
{
    // The area only grows: the union with its present size never makes it smaller. fitCellArea is
    // what shrinks it.
    const QRect needed = cell->geometry().united(QRect(QPoint(0, 0), area->size()));
    if (needed.size() != area->size())
        area->resize(needed.size());
}

} // namespace

// A cell is placed against cells made before it. A header needs its left neighbour, a number cell
// the number cell above it, and a data cell both its column header and its row's number cell, so
// cells must be made in that order.
void TForm2::YachRaskCreate(int i, int j)
{
    const int w = columnWidth();
    h = 36;
    const bool dataCell = i >= 1 && j >= 1;
    auto *cell = new CellPlate(dataCell, cellArea());
    rasp.rct[i][j] = cell;
    cell->setColours(i == 0 ? kBlue : Qt::white, i == 0 ? kGrey : kBlue);
    if (j == 0) {
        // Neighbours overlap by one pixel so that touching strokes show as a single line. The
        // header spans y 5 to 22, so row 1 starts at 5 + 18 − 1 = 22.
        const int y = i == 0 ? kMargin : rasp.rct[i - 1][0]->y() + rasp.rct[i - 1][0]->height() - 1;
        cell->setGeometry(kMargin, y, kNumberWidth, i == 0 ? kHeaderHeight : h);
    } else if (i == 0) {
        const CellPlate *left = rasp.rct[0][j - 1];
        // With the number column at x 5 and width 25, column 1's header starts at 5 + 25 − 1 = 29.
        cell->setGeometry(left->x() + left->width() - 1, kMargin, w, kHeaderHeight);
    } else {
        cell->setGeometry(rasp.rct[0][j]->x(), rasp.rct[i][0]->y(), w, h);
        connect(cell, &CellPlate::clicked, this, &TForm2::RaspRctClick);
    }
    rasp.ur[i][j] = cell->ur;
    if (dataCell) {
        setFontOf(cell->ur, 13, false);
        setFontOf(cell->kab, 11, false);
        rasp.kab[i][j] = cell->kab;
        paintDataCell(cell, false);
    } else {
        // Header and number cells keep the label's own font size and are only made bold.
        setFontOf(cell->ur, 0, true);
        setTextColour(cell->ur, i == 0 ? Qt::white : Qt::black);
        if (i == 0 && j == 0)
            cell->ur->setText(QStringLiteral("№"));
        else if (j == 0)
            cell->ur->setText(QString::number(i));
    }
    // The cell's teacher list starts empty; ComboBox1Change searches it for the chosen name.
    rasp.uch[i][j].clear();
    cell->show();
    growToHold(cellArea(), cell);
}

int TForm2::columnWidth() const
{
    return m_settings->number(Cell::ColumnWidth);
}

void TForm2::ShirColon()
{
    const int w = columnWidth();
    // For example, 10 classes with a width of 100 make the window 10·100 + 45 = 1045 wide.
    resize(kol_klas * w + 45, height());
    for (int i = 0; i < rasp.rct.size(); ++i) {
        // Column 0 keeps its place. Headers are moved left to right so each one reads its left
        // neighbour's new position. Data cells in later rows then take their header's x, which is
        // already updated.
        for (int j = 1; j < rasp.rct[i].size(); ++j) {
            CellPlate *cell = rasp.rct[i][j];
            const int x = i == 0 ? rasp.rct[0][j - 1]->x() + rasp.rct[0][j - 1]->width() - 1
                                 : rasp.rct[0][j]->x();
            cell->setGeometry(x, cell->y(), w, cell->height());
        }
    }
    fitCellArea();
}

void TForm2::fitCellArea()
{
    if (rasp.rct.isEmpty())
        return;
    // The cells on show, not every cell ever made: a smaller school than the remembered grid
    // gets no scroll bars into blank space.
    const int rows = qBound(0, kol_ur, static_cast<int>(rasp.rct.size()) - 1);
    const int columns = qBound(0, kol_klas, static_cast<int>(rasp.rct[0].size()) - 1);
    // The top-left and bottom-right cells on show span the whole grid, since every cell is placed
    // against them.
    const QRect grid = rasp.rct[0][0]->geometry().united(rasp.rct[rows][columns]->geometry());
    cellArea()->resize(grid.right() + 1 + kMargin, grid.bottom() + 1 + kMargin);
}

// Clears the highlight from the data cells on show only, within the bounds of the grid that
// exists.
void TForm2::SbrosVidelen()
{
    for (int i = 1; i <= kol_ur && i < rasp.rct.size(); ++i) {
        for (int j = 1; j <= kol_klas && j < rasp.rct[i].size(); ++j)
            paintDataCell(rasp.rct[i][j], false);
    }
}

void TForm2::ComboBox1Change()
{
    if (combo_vibor != 1 || ComboBox1->currentIndex() < 0)
        return; // a list just emptied has no current item
    SbrosVidelen();
    if (ComboBox1->currentIndex() == 0)
        return; // "(не выбран)"
    // Commas on both sides make a name match only when it stands whole between commas in a cell's
    // list, so a name contained in a longer one does not match.
    const QString key = QLatin1Char(',') + ComboBox1->currentText() + QLatin1Char(',');
    for (int i = 1; i <= kol_ur && i < rasp.rct.size(); ++i) {
        for (int j = 1; j <= kol_klas && j < rasp.rct[i].size(); ++j) {
            if (rasp.uch[i][j].contains(key))
                paintDataCell(rasp.rct[i][j], true);
        }
    }
}

// A click clears the highlight and puts the combo back on its first item while HandlersPaused
// holds combo_vibor.
void TForm2::RaspRctClick()
{
    SbrosVidelen();
    const HandlersPaused paused(combo_vibor);
    ComboBox1->setCurrentIndex(0);
}
