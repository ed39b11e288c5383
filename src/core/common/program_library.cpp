#include "core/common/program_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QLibrary *loadFirstLibrary(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        auto *library = new QLibrary(candidate);
        if (library->load())
            return library;
        delete library;
    }
    return nullptr;
}

QStringList programLibraryCandidates(const QString &name)
{
    const QString here = QCoreApplication::applicationDirPath();
    return { QDir(here).filePath(name), QDir(here).filePath(QStringLiteral("../") + name),
             QStringLiteral(BELLS_BUILD_DIR "/") + name };
}
