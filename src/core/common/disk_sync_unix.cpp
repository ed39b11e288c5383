/*
 * fsync blocks until the descriptor's written data reaches the disk; zero means success.
 */
#include "core/common/disk_sync.h"

#include <unistd.h>

bool syncToDisk(int descriptor)
{
    return ::fsync(descriptor) == 0;
}
