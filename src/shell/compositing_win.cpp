// Windows: the desktop window manager composes every window.
#include "shell/compositing.h"

bool compositingActive()
{
    return true;
}
