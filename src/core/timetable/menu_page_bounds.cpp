#include "core/timetable/menu_page_bounds.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Elements that never hold others, or whose end tag pages routinely leave out: they do not
// deepen the nesting counted here (a table's and a list's own tags do), nor do comments and
// declarations ("<!--", "<!DOCTYPE").
const QSet<QString> &flatElements()
{
    static const QSet<QString> names
        = { "area", "base",  "br",     "col",    "embed", "hr",    "img",   "input",   "link",
            "meta", "param", "source", "track",  "wbr",   "li",    "p",     "td",      "th",
            "tr",   "dd",    "dt",     "option", "tbody", "thead", "tfoot", "colgroup" };
    return names;
}

qsizetype dataAddressLength(const QString &html)
{
    static const QRegularExpression address(QStringLiteral("data:[^\"'\\s>)]*"),
                                            QRegularExpression::CaseInsensitiveOption);
    qsizetype length = 0;
    for (QRegularExpressionMatchIterator it = address.globalMatch(html); it.hasNext();)
        length += it.next().capturedLength();
    return length;
}

} // namespace

QString MenuPageBounds::problem(const QString &html)
{
    const QString tooComplex = QStringLiteral("Страница меню слишком сложна, чтобы её показать: в "
                                              "ней слишком много таблиц, строк или вложенных "
                                              "друг в друга частей.");
    if (html.size() > kLargestMarkup && html.size() - dataAddressLength(html) > kLargestMarkup)
        return tooComplex;
    int tables = 0; // open tables: unclosed ones nest as the layout nests them
    qint64 tableCost = 0;
    int depth = 0; // open elements of any kind that holds others
    int tags = 0;
    for (qsizetype at = html.indexOf(QLatin1Char('<')); at >= 0 && at + 1 < html.size();
         at = html.indexOf(QLatin1Char('<'), at + 1)) {
        const bool closing = html.at(at + 1) == QLatin1Char('/');
        qsizetype end = at + (closing ? 2 : 1);
        const qsizetype start = end;
        while (end < html.size() && end - start < 16
               && (html.at(end).isLetterOrNumber() || html.at(end) == QLatin1Char('!')
                   || html.at(end) == QLatin1Char('-')))
            ++end;
        const QString name = html.mid(start, end - start).toLower();
        if (name.isEmpty())
            continue; // a "<" in the text
        ++tags;
        if (name == QLatin1String("table")) {
            if (closing) {
                tables = qMax(0, tables - 1);
            } else {
                ++tables;
                tableCost += tables > kDeepestTables ? kLargestTableCost + 1 : qint64(1) << tables;
            }
        } else if (!closing && (name == QLatin1String("td") || name == QLatin1String("th"))) {
            ++tableCost;
        }
        if (!name.startsWith(QLatin1Char('!')) && !flatElements().contains(name))
            depth = closing ? qMax(0, depth - 1) : depth + 1;
        if (tables > kDeepestTables || tableCost > kLargestTableCost || depth > kDeepestElements
            || tags > kMostTags)
            return tooComplex;
    }
    return QString();
}
