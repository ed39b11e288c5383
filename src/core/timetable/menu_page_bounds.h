// What a menu page may ask of a text view that lays it out on the program's own thread. Nested
// tables cost time that doubles with each level (measured with Qt 6.4: 14 levels 0.5 s, 20
// levels 11 s), nested lists and blocks time that grows with the square of their depth (5,000
// unclosed lists 3.5 s), and every cell, tag and letter its share. A page beyond these bounds is
// not laid out at all, so the bells never wait for it; a canteen's menu is far inside them.
#pragma once

#include <QString>

namespace MenuPageBounds {

constexpr int kDeepestTables = 8; // 8 levels: about 16 ms here
// The tables' cost: each cell 1, each table 2 to the power of its depth (the outermost 2).
constexpr qint64 kLargestTableCost = 4000; // 1,000 rows of four cells: about 0.3 s here
constexpr int kDeepestElements = 1000; // unclosed lists: about 50 ms here
constexpr int kMostTags = 20000; // about 0.1 s here
constexpr qsizetype kLargestMarkup = 512 * 1024; // letters and tags: about 0.35 s here

// Why the page is beyond the bounds, in Russian for the user; empty when it may be laid out.
// A picture in a data: address costs nothing here, whatever its size.
QString problem(const QString &html);

} // namespace MenuPageBounds
