// Windows: the shell tells whether a presentation, a full-screen program or a game runs.
#include "ui/shell/full_screen.h"

#include <windows.h>
#include <shellapi.h>

bool activeWindowIsFullScreen()
{
    QUERY_USER_NOTIFICATION_STATE state {};
    if (SHQueryUserNotificationState(&state) != S_OK)
        return false;
    return state == QUNS_BUSY || state == QUNS_RUNNING_D3D_FULL_SCREEN
        || state == QUNS_PRESENTATION_MODE;
}
