/*
 * Scans a menu page's markup for table and cell tags, and rejects the page before layout once
 * tables nest deeper than kDeepestTables or the summed cost passes kLargestCost. tagAt matches a
 * tag name without regard to case, and the name must end there, so "<thead>" is not counted as a
 * "th" cell. Only the opening "<" of each tag is looked at: attributes, text and everything else
 * are skipped.
 */
#include "timetable/menu_page_bounds.h"

namespace {

// Whether `html` has the tag `name` (lower case, without "<") starting at `at`, just after "<".
bool tagAt(const QString &html, qsizetype at, QLatin1StringView name)
{
    if (html.size() - at < name.size()
        || QStringView(html).mid(at, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    // A name that ends the text still counts as a tag.
    if (at + name.size() == html.size())
        return true;
    const QChar next = html.at(at + name.size());
    return next.isSpace() || next == QLatin1Char('>') || next == QLatin1Char('/');
}

} // namespace

QString MenuPageBounds::problem(const QString &html)
{
    int depth = 0;
    int deepest = 0;
    qint64 cost = 0;
    // Unclosed tables nest as the layout nests them; a stray end tag closes nothing.
    for (qsizetype at = html.indexOf(QLatin1Char('<')); at >= 0 && at + 1 < html.size();
         at = html.indexOf(QLatin1Char('<'), at + 1)) {
        const qsizetype name = at + 1;
        if (tagAt(html, name, QLatin1StringView("table"))) {
            deepest = qMax(deepest, ++depth);
            // Each table costs 2 to the power of its depth, so three nested tables cost 2 + 4 + 8
            // = 14. Past kDeepestTables the cost is set beyond the limit at once, which also keeps
            // the shift small.
            cost += depth > kDeepestTables ? kLargestCost + 1 : qint64(1) << depth;
        } else if (tagAt(html, name, QLatin1StringView("/table"))) {
            depth = qMax(0, depth - 1);
        } else if (tagAt(html, name, QLatin1StringView("td"))
                   || tagAt(html, name, QLatin1StringView("th"))) {
            ++cost;
        }
        // Checked after every tag, so the scan stops at the first tag that crosses a bound.
        if (deepest > kDeepestTables || cost > kLargestCost)
            return QStringLiteral("Страница меню слишком сложна, чтобы её показать: в ней "
                                  "слишком много таблиц или они вложены слишком глубоко.");
    }
    return QString();
}
