/*
 * Holds the program's lock file in $XDG_RUNTIME_DIR through QLockFile, taking it once when the
 * held state is built and releasing it when that state is destroyed; the object counts as existing
 * whenever the file does.
 */
#include "support/another_copy.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

QString singleInstanceLockFile()
{
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR"))
        .filePath(QStringLiteral("Zu_Radid_Ederoz.lock"));
}

struct AnotherCopy::Held
{
    QLockFile lock { singleInstanceLockFile() };
    bool locked = lock.tryLock();
};

AnotherCopy::AnotherCopy() : m_held(std::make_unique<Held>()) { }

AnotherCopy::~AnotherCopy() = default;

bool AnotherCopy::holds() const
{
    return m_held->locked;
}

bool singleInstanceObjectExists()
{
    // A file left behind by an ended copy counts as existing too.
    return QFile::exists(singleInstanceLockFile());
}
