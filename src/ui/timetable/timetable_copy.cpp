// The timetable window's copy icon: the timetable on screen as a table on the clipboard.
#include "ui/timetable/timetable_window.h"

#include "core/common/globals.h"
#include "core/timetable/html_clipboard.h"
#include "core/timetable/timetable_grid.h"
#include "ui/common/table_clipboard.h"

#include <QLabel>

void TForm2::Image9Click()
{
    QList<QStringList> first;
    QList<QStringList> second;
    for (int i = 0; i <= kol_ur && i < rasp.ur.size(); ++i) {
        QStringList top;
        QStringList bottom;
        for (int j = 0; j <= kol_klas && j < rasp.ur[i].size(); ++j) {
            top << rasp.ur[i][j]->text();
            bottom << (rasp.kab[i][j] ? rasp.kab[i][j]->text() : QString());
        }
        first << top;
        second << bottom;
    }
    copyTableToClipboard(timetableTable(first, second));
}
