// Reading and writing the program's text files: Windows-1251, CR LF written, CR LF or LF read.
// Writes are atomic, so a crash or a full disk never leaves half a file. Failures throw AppError.
#pragma once

#include <QString>
#include <QStringList>

namespace TextFile {

// How a file's bytes stand for its text.
enum class Encoding { Cp1251, Utf8, Utf8WithBom };

// The file's lines without their line ends; a final line end does not add an empty line. At
// most `maxLines` lines are read (all when negative), each cut at 64 KiB, so a huge file costs
// no more than the lines a caller needs.
QStringList readLines(const QString &path, int maxLines = -1);

// The same for a file people may write by hand in an editor that saves UTF-8: read as UTF-8 when
// it starts with the UTF-8 byte order mark or all its letters beyond ASCII are valid UTF-8,
// otherwise in Windows-1251. `found`, when given, learns which it was, so a file written back
// keeps its own encoding.
QStringList readLinesCp1251OrUtf8(const QString &path, int maxLines = -1,
                                  Encoding *found = nullptr);

// Replaces the file with the lines, each followed by CR LF, in Windows-1251 unless told.
void writeLines(const QString &path, const QStringList &lines,
                Encoding encoding = Encoding::Cp1251);

// Replaces the file with the text, its line ends made CR LF, followed by one more CR LF.
void writeText(const QString &path, const QString &text);

} // namespace TextFile
