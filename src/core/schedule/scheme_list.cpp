/*
 * Reads the list file by fixed line positions and writes it back, keeping only usable scheme
 * names.
 */
#include "core/schedule/scheme_list.h"

#include "core/schedule/scheme_name.h"

namespace {

constexpr int kFirstNameLine = 7;
const QString kSeparator = QStringLiteral("---");

} // namespace

SchemeList parseSchemeList(const QStringList &lines)
{
    SchemeList list;
    // Line positions 0, 1, 3 and 4 are read, which skips the separator lines.
    list.messages = { lines.value(0), lines.value(1), lines.value(3), lines.value(4) };
    // Only positions 6 to 15 are scanned; an unusable name is dropped, so later names move up.
    for (int i = kFirstNameLine - 1; i < kFirstNameLine - 1 + kMaxSchemes; ++i) {
        const QString name = lines.value(i);
        if (isUsableSchemeName(name))
            list.names << name;
    }
    return list;
}

QString messageOrDefault(int index, const QString &message)
{
    if (!message.isEmpty())
        return message;
    // Indices 0 and 1 fall back to the "lessons finished" text, and 2 and 3 to the "not yet begun"
    // text.
    return index < 2 ? QStringLiteral("Уроки закончились.")
                     : QStringLiteral("Уроки еще не начались. Ожидайте.");
}

QStringList schemeListLines(const std::array<QString, 4> &messages, const QStringList &names)
{
    return QStringList {
        messages[0], messages[1], kSeparator, messages[2], messages[3], kSeparator
    }
    + names;
}
