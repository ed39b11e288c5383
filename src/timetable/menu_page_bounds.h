// What a menu page may ask of a text view that lays it out on the program's own thread: nested
// tables cost time that doubles with each level (measured: 14 levels 0.5 s, 20 levels 11 s),
// and every cell costs its share, so a page beyond these bounds is not laid out at all and the
// bells never wait for it.
#pragma once

#include <QString>

namespace MenuPageBounds {

constexpr int kDeepestTables = 8; // 8 levels: about 16 ms here
// The page's cost: each cell 1, each table 2 to the power of its depth (the outermost 2).
constexpr qint64 kLargestCost = 4000; // 1,000 rows of four cells: about 0.3 s here

// Why the page is beyond the bounds, in Russian for the user; empty when it may be laid out.
// Only markup counts: a picture in a data: address of any size costs nothing here.
QString problem(const QString &html);

} // namespace MenuPageBounds
