/*
 * Hands the platform writer three forms of one table: a header built from the UTF-8 bytes, those
 * bytes, and plain text.
 */
#include "ui/common/table_clipboard.h"

#include "core/timetable/html_clipboard.h"
#include "ui/common/html_clipboard_platform.h"

void copyTableToClipboard(const QString &html)
{
    const QByteArray utf8 = html.toUtf8();
    writeHtmlClipboard(FormatHTMLClipboardHeader(utf8).toStdString(), utf8.toStdString(),
                       plainTextOfTable(html).toStdString());
}
