/*
 * Builds the HTML table texts for the clipboard and wraps UTF-8 bytes in the "HTML Format" header.
 * Both tables share one opening tag and pass every cell through cell(). plainTextOfTable turns a
 * table's line breaks, cell ends and row ends into spaces, tabs and line ends, then drops the
 * tags.
 */
#include "core/timetable/html_clipboard.h"

#include <QRegularExpression>

namespace {

const QString kTableStart
    = QStringLiteral("<table border=\"1\" style=\"border-collapse: collapse;\">");
const QString kTableEnd = QStringLiteral("</table>");
// The bytes before the HTML: 13 + 14 + 12 + 22 for the first four lines, then 12 for
// "EndFragment:", six digits and CR LF, making 81. This holds only while the total fits in six
// digits.
constexpr qsizetype kHeaderBytes = 81;

QString cell(const QString &content)
{
    return QStringLiteral("<td>") + content + QStringLiteral("</td>");
}

// A time cell from an hour and a minute box: a single space when both are unset.
QString timeCell(const QString &hour, const QString &minute)
{
    const QString time = hour + QLatin1Char(':') + minute;
    // Hour and minute boxes that each hold a single space join to " : ".
    return cell(time == QLatin1String(" : ") ? QStringLiteral(" ") : time);
}

QString valueCell(const QString &text)
{
    return cell(text.isEmpty() ? QStringLiteral(" ") : text);
}

} // namespace

QByteArray FormatHTMLClipboardHeader(const QByteArray &html)
{
    // EndFragment counts the header, the HTML and the trailing CR LF. Example: 100 bytes of HTML
    // give 183, written as 000183.
    const qsizetype total = kHeaderBytes + html.size() + 2;
    QByteArray payload = "Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:000081\r\n"
                         "EndFragment:"
        + QByteArray::number(total).rightJustified(6, '0') + "\r\n";
    return payload + html + "\r\n";
}

QString bellTimesTable(const QList<QStringList> &rows)
{
    QString html = kTableStart
        + QStringLiteral("<tr><td>№</td><td>Начало</td><td>Окончание</td><td>Длительность</td>"
                         "<td>Перемена</td></tr>");
    for (int i = 0; i < rows.size(); ++i) {
        // Each row must hold at least six texts, because c[0] to c[5] are read without a check.
        const QStringList &c = rows[i]; // columns 1..6 at 0..5
        html += QStringLiteral("<tr>") + cell(QString::number(i + 1)) + timeCell(c[0], c[1])
            + timeCell(c[2], c[3]) + valueCell(c[4]) + valueCell(c[5]) + QStringLiteral("</tr>");
    }
    return html + kTableEnd;
}

QString timetableTable(const QList<QStringList> &first, const QList<QStringList> &second)
{
    QString html = kTableStart;
    for (int i = 0; i < first.size(); ++i) {
        html += QStringLiteral("<tr>");
        for (int j = 0; j < first[i].size(); ++j) {
            const bool header = i == 0 || j == 0;
            const QString top = header
                ? QStringLiteral("<b>") + first[i][j] + QStringLiteral("</b>")
                : first[i][j];
            // `second` may be shorter than `first`; value() gives an empty room text for a missing
            // row or column.
            const QString bottom = header ? QString() : second.value(i).value(j);
            html += cell(top + QStringLiteral("<br>") + bottom);
        }
        html += QStringLiteral("</tr>");
    }
    return html + kTableEnd;
}

QString plainTextOfTable(const QString &html)
{
    QString text = html;
    text.replace(QStringLiteral("<br>"), QStringLiteral(" "));
    text.replace(QStringLiteral("</td>"), QStringLiteral("\t"));
    text.replace(QStringLiteral("</tr>"), QStringLiteral("\n"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.remove(tag);
    // Drops the tab left after each row's last cell. Example: "<tr><td>1</td><td>2</td></tr>"
    // becomes "1\t2\n".
    text.replace(QStringLiteral("\t\n"), QStringLiteral("\n"));
    return text;
}
