// Windows: the notification area reports double clicks.
#include "ui/shell/tray_kind.h"

bool trayReportsSingleActivationsOnly()
{
    return false;
}
