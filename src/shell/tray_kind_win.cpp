// Windows: the notification area reports double clicks.
#include "shell/tray_kind.h"

bool trayReportsSingleActivationsOnly()
{
    return false;
}
