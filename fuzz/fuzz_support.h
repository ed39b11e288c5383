// What every fuzz target shares: the invariant check, a scratch folder of its own, and the
// program's own file reader applied to the input's bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// A broken invariant is a finding like a crash: say which, then abort so the fuzzer keeps the
// input.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__,       \
                         __LINE__);                                                            \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

// A folder that lives as long as the process, on a memory file system where there is one.
QString fuzzFolder();

// The bytes as the program reads them from a file: written to the scratch folder, then read
// back with the program's reader, at most `maxLines` lines.
QStringList linesReadFromFile(const QByteArray &bytes, int maxLines);

// The input split at its first line feed: the first line, and everything after it.
struct TwoParts
{
    QByteArray first;
    QByteArray rest;
};
TwoParts splitAtFirstLine(const QByteArray &input);
