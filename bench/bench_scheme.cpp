/*
 * Builds the scheme shared by the benchmarks. Every cell is first set blank. Then, for days 1 to 7
 * and rows 1 to 10, six fields are written into that day's columns 6·day−5 to 6·day.
 */
#include "bench_scheme.h"

Shema fullWeekScheme()
{
    Shema s;
    for (auto &row : s)
        row.fill(QStringLiteral(" "));
    for (int day = 1; day <= 7; ++day) {
        for (int row = 1; row <= 10; ++row) {
            // Each row starts 55 minutes after the one before, counted from 8:00. For example, row
            // 3 starts at 590 min (9:50) and ends at 635 (10:35). Row 10 gets a blank break field.
            const int start = 8 * 60 + (row - 1) * 55;
            const QString fields[6]
                = { QString::number(start / 60),
                    QStringLiteral("%1").arg(start % 60, 2, 10, QLatin1Char('0')),
                    QString::number((start + 45) / 60),
                    QStringLiteral("%1").arg((start + 45) % 60, 2, 10, QLatin1Char('0')),
                    QStringLiteral("45"),
                    row < 10 ? QStringLiteral("10") : QStringLiteral(" ") };
            for (int f = 0; f < 6; ++f)
                s[row][6 * day - 6 + f + 1] = fields[f];
        }
    }
    return s;
}
