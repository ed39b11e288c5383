/*
 * Reads and writes files byte for byte with QFile; writeUtf8 also makes the parent folder first.
 */
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeUtf8(const QString &path, const QString &text)
{
    return QDir().mkpath(QFileInfo(path).path()) && writeBytes(path, text.toUtf8());
}
