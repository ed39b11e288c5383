// A full disk for one test: while it lives, no file of the process may grow beyond `bytes`, so a
// write fails part of the way through, as it does when the disk fills up. The file-size signal
// is ignored meanwhile, so the write reports the failure instead of ending the process.
#pragma once

#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};
