/*
 * Converts between Windows-1251 bytes and Qt text by table. Bytes below 0x80 stand for themselves,
 * 0x80..0xBF come from a 64-entry table, and 0xC0..0xFF follow in order from U+0410. Encoding uses
 * a reverse hash built from the same mapping, so decode and encode agree on every byte.
 */
#include "core/common/cp1251.h"

#include <QHash>
#include <array>

namespace {

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order. 0x98 is unassigned
// and decodes to U+0098, as the platform converters do.
constexpr std::array<char16_t, 64> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

char16_t codePointOf(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xC0)
        return upperHalf[byte - 0x80];
    // For example, byte 0xC5 gives 0x0410 + (0xC5 - 0xC0) = U+0415.
    return char16_t(0x0410 + (byte - 0xC0));
}

const QHash<char16_t, char> &byteOfCodePoint()
{
    // Built on first use and only read after that; it covers all 128 upper bytes, because lower
    // ones never reach a lookup.
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 0x80; b <= 0xFF; ++b)
            t.insert(codePointOf(static_cast<unsigned char>(b)), static_cast<char>(b));
        return t;
    }();
    return table;
}

} // namespace

QString Cp1251::decode(const QByteArray &bytes)
{
    // One byte always gives one UTF-16 unit, so the string is sized once and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes)
        *out++ = QChar(codePointOf(static_cast<unsigned char>(c)));
    return text;
}

bool Cp1251::canEncode(const QString &text)
{
    const auto &table = byteOfCodePoint();
    for (const QChar c : text) {
        // ASCII always encodes; only units from 0x80 up need a table entry, and a surrogate never
        // has one.
        if (c.unicode() >= 0x80 && !table.contains(c.unicode()))
            return false;
    }
    return true;
}

QByteArray Cp1251::encode(const QString &text)
{
    const auto &table = byteOfCodePoint();
    QByteArray bytes;
    // Each unit gives at most one byte, so the text's length is enough room.
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        // A character outside the basic plane is one '?', not one per surrogate.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        // A surrogate is never in the table, so a high surrogate looks up '?', and a pair yields
        // one byte.
        bytes.append(table.value(u, '?'));
    }
    return bytes;
}
