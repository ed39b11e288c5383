// Makes what was written to an open file reach the disk before going on, so a power cut cannot
// take it back. One function per platform: fsync on Linux, FlushFileBuffers on Windows.
#pragma once

// Waits until the file's written data is on the disk; `descriptor` is the C runtime's file
// descriptor (QFile::handle()), flushed by its caller. False when that failed.
bool syncToDisk(int descriptor);
