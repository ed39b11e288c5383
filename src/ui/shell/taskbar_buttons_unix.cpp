// Linux: a panel's launchers and tray are its own; the strip keeps to the work area's ends.
#include "ui/shell/taskbar_buttons.h"

TaskbarButtons taskbarButtons()
{
    return {};
}
