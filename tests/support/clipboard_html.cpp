/*
 * Reads the clipboard's HTML for a test: text/html directly, or on Windows the bytes between the
 * offsets given in the header of the "HTML Format" payload.
 */
#include "support/clipboard_html.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

namespace {

// Used only in the Windows branch below.
[[maybe_unused]] QString fragmentOf(const QByteArray &payload)
{
    const auto offset = [&payload](const char *name) {
        const QRegularExpression field(QLatin1String(name) + QStringLiteral(":(-?\\d+)"));
        // Only the payload's first 200 bytes are searched for the header's fields.
        const QRegularExpressionMatch match = field.match(QString::fromLatin1(payload.left(200)));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    const int start = offset("StartFragment");
    const int end = offset("EndFragment");
    // A missing field (-1), an end before the start, or an end past the payload gives an empty
    // string; StartFragment:120 with EndFragment:180 gives the 60 bytes from byte 120.
    if (start < 0 || end < start || end > payload.size())
        return QString();
    return QString::fromUtf8(payload.mid(start, end - start));
}

} // namespace

QString htmlOnClipboard()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return QString();
#ifdef Q_OS_WIN
    return fragmentOf(data->data(QStringLiteral("application/x-qt-windows-mime;value=\"HTML Format\"")));
#else
    return data->html();
#endif
}
