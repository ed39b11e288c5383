/*
 * Flushes every C stream, then terminates the process at once with the code.
 */
#include "core/common/process_end.h"

#include <cstdio>
#include <windows.h>

int endProcess(int code)
{
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
    return code; // not reached
}
