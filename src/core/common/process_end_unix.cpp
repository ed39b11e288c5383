/*
 * There is nothing to tear down here: main returns the code as usual.
 */
#include "core/common/process_end.h"

int endProcess(int code)
{
    return code;
}
