// Windows: the taskbar (Shell_TrayWnd) holds the Start button ("Start") and the notification area
// ("TrayNotifyWnd") as child windows.
#include "ui/shell/taskbar_buttons.h"

#include <windows.h>

namespace {

PixelRect childRect(HWND taskbar, const wchar_t *className)
{
    HWND child = FindWindowExW(taskbar, nullptr, className, nullptr);
    RECT r;
    if (!child || !GetWindowRect(child, &r))
        return {};
    return { r.left, r.top, r.right, r.bottom };
}

} // namespace

TaskbarButtons taskbarButtons()
{
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (!taskbar)
        return {};
    return { childRect(taskbar, L"Start"), childRect(taskbar, L"TrayNotifyWnd") };
}
