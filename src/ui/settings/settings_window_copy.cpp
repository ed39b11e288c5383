// The settings window's copy icon: the bell times of the editor as a table on the clipboard.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/timetable/html_clipboard.h"
#include "ui/common/table_clipboard.h"

#include <QComboBox>

void TForm3::StrToClipboard(const QString &html)
{
    copyTableToClipboard(html);
}

void TForm3::Image9Click()
{
    QList<QStringList> rows;
    for (int row = 1; row <= kLessonRows; ++row) {
        QStringList values;
        for (int column = 1; column <= kGridColumns; ++column)
            values << grid.comb[row][column]->currentText();
        rows << values;
    }
    StrToClipboard(bellTimesTable(rows));
}
