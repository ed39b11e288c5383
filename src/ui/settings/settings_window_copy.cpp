// Copying as an HTML table to the clipboard: the settings window's one routine, and its copy icon
// for the bell times of the editor.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/timetable/html_clipboard.h"
#include "ui/common/html_clipboard_platform.h"

#include <QComboBox>

void TForm3::StrToClipboard(const QString &html)
{
    const QByteArray utf8 = html.toUtf8();
    writeHtmlClipboard(FormatHTMLClipboardHeader(utf8).toStdString(), utf8.toStdString(),
                       plainTextOfTable(html).toStdString());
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
