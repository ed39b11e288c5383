/*
 * Maps the C runtime descriptor to its Windows handle, then flushes that handle's buffers to the
 * disk.
 */
#include "core/common/disk_sync.h"

#include <io.h>
#include <windows.h>

bool syncToDisk(int descriptor)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
}
