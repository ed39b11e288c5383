#include "core/common/text_file.h"

#include "core/common/app_error.h"
#include "core/common/cp1251.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

constexpr qint64 kMaxLineBytes = 64 * 1024;

void dropCarriageReturns(QStringList &lines)
{
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
}

AppError readError(const QString &path)
{
    return AppError(
        QStringLiteral("Не удалось прочитать файл %1").arg(QDir::toNativeSeparators(path)));
}

// The rest of a line longer than the reader keeps.
void skipRestOfLine(QFile &file)
{
    while (!file.atEnd() && !file.readLine(kMaxLineBytes).endsWith('\n')) { }
}

// The file's lines as bytes, without their line feeds.
QList<QByteArray> readByteLines(const QString &path, int maxLines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw readError(path);
    QList<QByteArray> lines;
    while ((maxLines < 0 || lines.size() < maxLines) && !file.atEnd()) {
        QByteArray line = file.readLine(kMaxLineBytes);
        if (line.isEmpty() && file.error() != QFileDevice::NoError)
            throw readError(path);
        if (line.endsWith('\n'))
            line.chop(1);
        else
            skipRestOfLine(file);
        lines << line;
    }
    return lines;
}

// UTF-8 when the file says so with its byte order mark (taken off the first line), or when it
// has letters beyond ASCII and all of them are valid UTF-8 (Cyrillic in Windows-1251 practically
// never is).
TextFile::Encoding encodingOf(QList<QByteArray> &lines)
{
    using TextFile::Encoding;
    if (!lines.isEmpty() && lines.first().startsWith("\xEF\xBB\xBF")) {
        lines.first().remove(0, 3);
        return Encoding::Utf8WithBom;
    }
    bool beyondAscii = false;
    for (const QByteArray &line : lines) {
        for (const char byte : line)
            beyondAscii = beyondAscii || static_cast<unsigned char>(byte) >= 0x80;
    }
    if (!beyondAscii)
        return Encoding::Cp1251;
    // Each line ends in its line feed here, so a sequence cut off at a line's end is an error too.
    QStringDecoder utf8(QStringConverter::Utf8);
    for (const QByteArray &line : lines)
        const QString decoded = utf8.decode(line + '\n'); // decode() converts only into a QString
    return utf8.hasError() ? Encoding::Cp1251 : Encoding::Utf8;
}

} // namespace

QStringList TextFile::readLines(const QString &path, int maxLines)
{
    QStringList lines;
    for (const QByteArray &line : readByteLines(path, maxLines))
        lines << Cp1251::decode(line);
    dropCarriageReturns(lines);
    return lines;
}

QStringList TextFile::readLinesCp1251OrUtf8(const QString &path, int maxLines, Encoding *found)
{
    QList<QByteArray> bytes = readByteLines(path, maxLines);
    const Encoding encoding = encodingOf(bytes);
    if (found)
        *found = encoding;
    const bool utf8 = encoding != Encoding::Cp1251;
    QStringList lines;
    for (const QByteArray &line : bytes)
        lines << (utf8 ? QString::fromUtf8(line) : Cp1251::decode(line));
    dropCarriageReturns(lines);
    return lines;
}

void TextFile::writeLines(const QString &path, const QStringList &lines, Encoding encoding)
{
    QByteArray bytes = encoding == Encoding::Utf8WithBom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString &line : lines)
        bytes += (encoding == Encoding::Cp1251 ? Cp1251::encode(line) : line.toUtf8()) + "\r\n";
    // Unbuffered: a buffered QSaveFile meets a full disk only when commit() flushes, and commits
    // the cut file as if it were whole; unbuffered, the write itself comes up short.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.commit())
        throw AppError(
            QStringLiteral("Не удалось записать файл %1").arg(QDir::toNativeSeparators(path)));
}

void TextFile::writeText(const QString &path, const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    dropCarriageReturns(lines);
    writeLines(path, lines);
}
