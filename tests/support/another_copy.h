// The program's one-copy object ("Zu_Radid_Ederoz") as a test sees it: held by the test as
// another running copy would hold it, and whether a copy holds it now. On Linux the lock file in
// $XDG_RUNTIME_DIR, on Windows the named event.
#pragma once

#include <QString>
#include <memory>

class AnotherCopy
{
public:
    AnotherCopy();
    ~AnotherCopy();
    AnotherCopy(const AnotherCopy &) = delete;
    AnotherCopy &operator=(const AnotherCopy &) = delete;
    bool holds() const;

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};

bool singleInstanceObjectExists();

#ifndef Q_OS_WIN
QString singleInstanceLockFile(); // a copy's lock file, in $XDG_RUNTIME_DIR
#endif
