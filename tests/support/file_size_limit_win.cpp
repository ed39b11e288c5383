// Windows limits no file's size for a process: the test that needs a full disk skips.
#include "support/file_size_limit.h"

FileSizeLimit::FileSizeLimit(qint64) { }

FileSizeLimit::~FileSizeLimit() = default;
