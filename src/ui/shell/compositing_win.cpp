// Windows: the desktop window manager composes every window.
#include "ui/shell/compositing.h"

bool compositingActive()
{
    return true;
}
