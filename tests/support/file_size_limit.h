// A full disk for one test: while it lives, no file of the process may grow beyond `bytes`, so a
// write fails part of the way through, as it does when the disk fills up. The file-size signal
// is ignored meanwhile, so the write reports the failure instead of ending the process. Windows
// has no such limit for a process: there works() is false and the test says so and skips.
#pragma once

#include <QtGlobal>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool works() const { return m_works; }

private:
    bool m_works = false;
    quint64 m_previousSoft = 0;
    quint64 m_previousHard = 0;
    void (*m_previousHandler)(int) = nullptr;
};
