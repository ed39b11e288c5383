/*
 * Holds the global timetable grid rasp and sizes its four parallel tables together, so plate,
 * lesson label, room label and teacher key share each [row][column] place.
 */
#include "core/timetable/timetable_grid.h"

TRasp rasp;

namespace {

// Shrinking drops rows and columns past the bounds; growing fills new places with empty, and
// places that stay keep what they held.
template<typename T> void resizeKeeping(QList<QList<T>> &table, int rows, int columns, T empty)
{
    table.resize(rows);
    for (QList<T> &row : table)
        row.resize(columns, empty);
}

} // namespace

void sizeTimetableGrid(TRasp &grid, int rows, int columns)
{
    resizeKeeping<CellPlate *>(grid.rct, rows, columns, nullptr);
    resizeKeeping<QLabel *>(grid.ur, rows, columns, nullptr);
    resizeKeeping<QLabel *>(grid.kab, rows, columns, nullptr);
    resizeKeeping<QString>(grid.uch, rows, columns, QString());
}
