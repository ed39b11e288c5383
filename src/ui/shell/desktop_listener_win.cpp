// Windows: the desktop window manager composes every window, and the shell tells the rest. A
// hidden window of the program's own registers as an application bar, which the shell tells when
// a full-screen program comes or goes (ABN_FULLSCREENAPP), and as a shell hook, which it tells
// when another window is created or activated.
#include "ui/shell/desktop_listener.h"

#include <windows.h>

#include <shellapi.h> // after windows.h, whose types it uses

namespace {

constexpr UINT kAppBarMessage = WM_APP + 17;
constexpr wchar_t kClassName[] = L"BellsDesktopWatch";

bool shellSaysFullScreen()
{
    QUERY_USER_NOTIFICATION_STATE state {};
    if (SHQueryUserNotificationState(&state) != S_OK)
        return false;
    return state == QUNS_BUSY || state == QUNS_RUNNING_D3D_FULL_SCREEN
        || state == QUNS_PRESENTATION_MODE;
}

class ShellDesktopListener : public DesktopListener
{
public:
    explicit ShellDesktopListener(DesktopCalls calls);
    ~ShellDesktopListener() override;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    DesktopCalls m_calls;
    HWND m_window = nullptr;
    UINT m_shellHookMessage = 0;
    bool m_appBar = false;
};

ShellDesktopListener::ShellDesktopListener(DesktopCalls calls) : m_calls(std::move(calls))
{
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = &ShellDesktopListener::windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass); // fails harmlessly when already registered
    m_window = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                               nullptr, windowClass.hInstance, nullptr);
    m_calls.compositing(true);
    m_calls.fullScreen(shellSaysFullScreen());
    if (!m_window)
        return;
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    APPBARDATA bar {};
    bar.cbSize = sizeof bar;
    bar.hWnd = m_window;
    bar.uCallbackMessage = kAppBarMessage;
    m_appBar = SHAppBarMessage(ABM_NEW, &bar) != 0;
    m_shellHookMessage = RegisterWindowMessageW(L"SHELLHOOK");
    RegisterShellHookWindow(m_window);
}

ShellDesktopListener::~ShellDesktopListener()
{
    if (!m_window)
        return;
    if (m_appBar) {
        APPBARDATA bar {};
        bar.cbSize = sizeof bar;
        bar.hWnd = m_window;
        SHAppBarMessage(ABM_REMOVE, &bar);
    }
    DeregisterShellHookWindow(m_window);
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
}

LRESULT CALLBACK ShellDesktopListener::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                                       LPARAM lParam)
{
    auto *native
        = reinterpret_cast<ShellDesktopListener *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (native && message == kAppBarMessage) {
        if (wParam == ABN_FULLSCREENAPP)
            native->m_calls.fullScreen(lParam != 0 || shellSaysFullScreen());
        else if (wParam == ABN_POSCHANGED) // the taskbar moved or changed its size
            native->m_calls.covered();
        return 0;
    }
    if (native && message != 0 && message == native->m_shellHookMessage) {
        switch (wParam & 0x7fff) {
        case HSHELL_WINDOWCREATED:
        case HSHELL_WINDOWACTIVATED:
            native->m_calls.fullScreen(shellSaysFullScreen());
            native->m_calls.covered();
            break;
        default:
            break;
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

std::unique_ptr<DesktopListener> listenToDesktop(DesktopCalls calls)
{
    return std::make_unique<ShellDesktopListener>(std::move(calls));
}
