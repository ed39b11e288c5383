/*
 * Gives every fuzz target a scratch folder made once per process, a way to pass input bytes
 * through the program's own line reader via a real file, and a split of the input at its first
 * line feed.
 */
#include "fuzz_support.h"

#include "core/common/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString fuzzFolder()
{
    // Static, so the folder is made on the first call and every later input reuses the same path.
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/bells-fuzz-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/bells-fuzz-XXXXXX"));
    FUZZ_CHECK(folder.isValid());
    return folder.path();
}

QStringList linesReadFromFile(const QByteArray &bytes, int maxLines)
{
    const QString path = fuzzFolder() + QStringLiteral("/input.ini");
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    file.close();
    return TextFile::readLines(path, maxLines);
}

TwoParts splitAtFirstLine(const QByteArray &input)
{
    const qsizetype end = input.indexOf('\n');
    if (end < 0)
        return { input, {} };
    // For "a\nb\n", first is "a" and rest is "b\n"; with no line feed the whole input is first and
    // rest is empty.
    return { input.left(end), input.mid(end + 1) };
}
