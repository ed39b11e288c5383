/*
 * Builds the bell time grid at fixed positions on its parent, with the per-box rules beside it.
 * Each list holds a blank " " item at index 0 and then its column's numbers, so an item's index is
 * one more than its place in bellGridColumnItems. The end-time columns start disabled;
 * setBellGridEditable later applies isBellBoxEditable to every box. numberBellGridRows renames the
 * rows when lessons are counted from another number.
 */
#include "ui/editor/bell_grid.h"

#include "core/common/globals.h"
#include "core/schedule/weekday.h"
#include "ui/common/list_name.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

QStringList numbers(int from, int to, int step, int width)
{
    QStringList items;
    // `width` pads with zeros only up to that many digits: width 2 gives "00", "05" .. "55", and
    // width 1 leaves "5" and "10" as they are.
    for (int n = from; n <= to; n += step)
        items << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    return items;
}

} // namespace

QStringList bellGridColumnItems(int column)
{
    // Hours in columns 1 and 3 run 0..23 in steps of 1. Minutes in 2 and 4 run 00..55, lengths in
    // 5 run 15..55, and any other column runs 5..55, all in steps of 5.
    switch (column) {
    case 1:
    case 3:
        return numbers(0, 23, 1, 1);
    case 2:
    case 4:
        return numbers(0, 55, 5, 2);
    case 5:
        return numbers(15, 55, 5, 1);
    default:
        return numbers(5, 55, 5, 1);
    }
}

namespace {

constexpr int kListWidth = 50;
constexpr int kListHeight = 22;
constexpr int kStripTop = 20; // below the box's title
constexpr int kStripHeight = 40;

// What a screen reader says of a list: "1 урок, начало, часы" ... "10 урок, перемена".
QString listName(int lesson, int column)
{
    // Indexed by column 1..6; entry 0 stays empty so the column number indexes the list directly.
    static const char *const names[] = { "",
                                         "начало, часы",
                                         "начало, минуты",
                                         "окончание, часы",
                                         "окончание, минуты",
                                         "длительность",
                                         "перемена" };
    return QStringLiteral("%1 урок, %2").arg(lesson).arg(QString::fromUtf8(names[column]));
}

// The headings over the grid: "Начало" and "Окончание" with "час." and "мин." under them,
// "Длит." and "Перемена".
QWidget *buildHeadings(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("Rectangle16"));
    strip->setGeometry(0, kStripTop, parent->width(), kStripHeight);
    const auto heading = [strip](const QString &text, int left, int width, int top) {
        auto *label = new QLabel(text, strip);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(left, top, width, 18);
    };
    // Shares the lists' left edges: column 1 at 30, 3 at 150, 6 at 330. The two-column headings
    // span 50 + 10 + 50 = 110.
    const auto columnLeft = [](int column) { return (kListWidth + 10) * column - 30; };
    heading(QStringLiteral("Начало"), columnLeft(1), 110, 0);
    heading(QStringLiteral("Окончание"), columnLeft(3), 110, 0);
    heading(QStringLiteral("Длит."), columnLeft(5), kListWidth, 0);
    heading(QStringLiteral("Перемена"), columnLeft(6) - 5, kListWidth + 10, 0);
    for (int column = 1; column <= 4; ++column)
        heading(column % 2 ? QStringLiteral("час.") : QStringLiteral("мин."), columnLeft(column),
                kListWidth, 20);
    return strip;
}

} // namespace

BellGrid buildBellGrid(QWidget *parent)
{
    BellGrid grid;
    grid.Rectangle16 = buildHeadings(parent);
    // Held while the lists are filled and set to index 0, so none of this reaches the editor's
    // change handler as an edit.
    const HandlersPaused paused(combo_vibor);
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column) {
            auto *list = new QComboBox(parent);
            list->setObjectName(QStringLiteral("comb_%1_%2").arg(row).arg(column));
            nameList(list, listName(row, column));
            list->setFixedSize(kListWidth, kListHeight);
            list->addItem(QStringLiteral(" "));
            list->addItems(bellGridColumnItems(column));
            // End hour and end minute start disabled until setBellGridEditable decides.
            list->setEnabled(column != 3 && column != 4);
            list->setCurrentIndex(0);
            // Row 1 sits below the 40-high heading strip, which itself starts 20 down, so y = 60.
            // Each later row is 22 + 5 lower, putting row 10 at 60 + 9 * 27 = 303.
            const int y = row == 1
                ? grid.Rectangle16->height() + kStripTop
                : grid.comb[row - 1][column]->y() + grid.comb[row - 1][column]->height() + 5;
            list->move((kListWidth + 10) * column - 30, y);
            grid.comb[row][column] = list;
        }
        auto *number = new QLabel(QString::number(row), parent);
        number->setObjectName(QStringLiteral("labnom_%1").arg(row));
        number->setFixedWidth(20);
        number->setAlignment(Qt::AlignCenter);
        number->move(8, grid.comb[row][1]->y() + 5);
        grid.labnom[row] = number;
    }

    for (int day = 1; day <= kWeekdays; ++day) {
        auto *button = new QRadioButton(parent);
        button->setObjectName(QStringLiteral("denradbut_%1").arg(day));
        button->setProperty("day", day); // the weekday it stands for; never shown
        button->setAccessibleName(DenNed(day));
        button->setFixedWidth(20);
        // Buttons start at the first list's x = 30 and step by 50, so day 7 is at 330, 30 below
        // the last row number.
        const int left = day == 1 ? grid.comb[1][1]->x() : grid.denradbut[day - 1]->x() + 50;
        button->move(left, grid.labnom[kLessonRows]->y() + 30);
        grid.denradbut[day] = button;
        auto *label = new QLabel(DenNedShort(day), parent);
        label->setObjectName(QStringLiteral("denradlab_%1").arg(day));
        label->setProperty("day", day);
        label->setFixedWidth(20);
        label->setAlignment(Qt::AlignCenter);
        label->move(left, button->y() + 17);
        grid.denradlab[day] = label;
    }
    return grid;
}

void setBellGridBlank(const BellGrid &grid)
{
    const HandlersPaused paused(combo_vibor);
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            grid.comb[row][column]->setCurrentIndex(0);
    }
}

bool isBellBoxEditable(bool serverMode, bool listEmpty, int row, int column)
{
    // For example, (1, 1) and (4, 6) are editable, while (2, 1) and (1, 3) are not.
    if (serverMode || listEmpty)
        return false;
    if (column >= 5)
        return true;
    return row == 1 && column <= 2;
}

void setBellGridEditable(const BellGrid &grid, bool serverMode, bool listEmpty)
{
    for (int row = 1; row <= kLessonRows; ++row) {
        for (int column = 1; column <= kGridColumns; ++column)
            grid.comb[row][column]->setEnabled(
                isBellBoxEditable(serverMode, listEmpty, row, column));
    }
}

void numberBellGridRows(const BellGrid &grid, int nulUr)
{
    for (int row = 1; row <= kLessonRows; ++row) {
        // With nulUr 1, row 1 shows "0" and is read as "0 урок", so the label and the list names
        // shift together.
        grid.labnom[row]->setText(QString::number(row - nulUr));
        for (int column = 1; column <= kGridColumns; ++column)
            nameList(grid.comb[row][column], listName(row - nulUr, column));
    }
}
