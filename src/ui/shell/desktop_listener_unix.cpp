// Linux: the X server tells of everything the strip follows. A compositing manager owns the
// selection _NET_WM_CM_S0 (XFixes reports each change of its owner); the window manager names the
// active window on the root window and keeps its states in _NET_WM_STATE (property changes); and
// the root window reports each window mapped or restacked among its children. Nothing is asked
// again until one of these arrives. On a Wayland display without X nothing can be told.
#include "ui/shell/desktop_listener.h"

#include "ui/shell/xcb_reply.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <xcb/xfixes.h>

namespace {

class XcbDesktopListener : public DesktopListener, public QAbstractNativeEventFilter
{
public:
    XcbDesktopListener(DesktopCalls calls, xcb_connection_t *connection);
    ~XcbDesktopListener() override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void listenToRoots();
    void readCompositing();
    void readActiveWindow();
    void readFullScreen();
    bool isRoot(xcb_window_t window) const;
    static bool isOurs(xcb_window_t window);
    // A window of another program mapped or restacked among a root's children: it may stand
    // above the program's own now.
    template<typename Notify> void tellIfAnotherProgramsChild(const Notify *notify)
    {
        if (isRoot(notify->event) && !isOurs(notify->window))
            m_calls.covered();
    }

    DesktopCalls m_calls;
    xcb_connection_t *m_connection;
    std::vector<xcb_window_t> m_roots; // the first one's is the screen the selection counts for
    xcb_atom_t m_compositor = XCB_ATOM_NONE;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    xcb_atom_t m_fullScreen = XCB_ATOM_NONE;
    uint8_t m_xfixesEvents = 0; // the first event number of XFixes; 0 without it
    xcb_window_t m_active = XCB_WINDOW_NONE; // whose state changes are listened to
};

XcbDesktopListener::XcbDesktopListener(DesktopCalls calls, xcb_connection_t *connection)
    : m_calls(std::move(calls)), m_connection(connection)
{
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it))
        m_roots.push_back(it.data->root);
    // Made if missing, so a compositor or window manager started later uses the same atoms.
    m_compositor = atomNamed(connection, "_NET_WM_CM_S0", false).value_or(XCB_ATOM_NONE);
    m_activeWindow = atomNamed(connection, "_NET_ACTIVE_WINDOW", false).value_or(XCB_ATOM_NONE);
    m_state = atomNamed(connection, "_NET_WM_STATE", false).value_or(XCB_ATOM_NONE);
    m_fullScreen = atomNamed(connection, "_NET_WM_STATE_FULLSCREEN", false).value_or(XCB_ATOM_NONE);
    listenToRoots();
    readCompositing();
    readActiveWindow();
    qApp->installNativeEventFilter(this);
}

XcbDesktopListener::~XcbDesktopListener()
{
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

void XcbDesktopListener::listenToRoots()
{
    const xcb_query_extension_reply_t *xfixes
        = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (xfixes && xfixes->present && m_compositor != XCB_ATOM_NONE && !m_roots.empty()) {
        // Asked once per connection before any other XFixes request (Qt has, but it costs little).
        std::free(xcb_xfixes_query_version_reply(
            m_connection, xcb_xfixes_query_version(m_connection, 5, 0), nullptr));
        m_xfixesEvents = xfixes->first_event;
        xcb_xfixes_select_selection_input(
            m_connection, m_roots.front(), m_compositor,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    // Added to what Qt listens to on the roots: an event mask is kept per client, and replacing
    // Qt's would take its own events away.
    for (const xcb_window_t root : m_roots) {
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, root), nullptr));
        const uint32_t mask = (attributes ? attributes->your_event_mask : 0)
            | XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
    }
    xcb_flush(m_connection);
}

void XcbDesktopListener::readCompositing()
{
    if (m_compositor == XCB_ATOM_NONE)
        return;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_compositor), nullptr));
    m_calls.compositing(owner && owner->owner != XCB_NONE);
}

void XcbDesktopListener::readActiveWindow()
{
    if (m_activeWindow == XCB_ATOM_NONE || m_roots.empty())
        return;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, m_roots.front(), m_activeWindow, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    xcb_window_t active = XCB_WINDOW_NONE;
    if (reply && xcb_get_property_value_length(reply.get()) >= 4)
        active = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    if (active != m_active) {
        // Another program's window is listened to while it is active; the program's own windows
        // keep the mask Qt gave them. Checked requests: the window may be gone already, which is
        // no error worth a line in the log.
        const uint32_t none = 0;
        const uint32_t properties = XCB_EVENT_MASK_PROPERTY_CHANGE;
        if (m_active != XCB_WINDOW_NONE && !isOurs(m_active))
            std::free(xcb_request_check(m_connection,
                                        xcb_change_window_attributes_checked(
                                            m_connection, m_active, XCB_CW_EVENT_MASK, &none)));
        m_active = active;
        if (m_active != XCB_WINDOW_NONE && !isOurs(m_active))
            std::free(xcb_request_check(m_connection,
                                        xcb_change_window_attributes_checked(m_connection, m_active,
                                                                             XCB_CW_EVENT_MASK,
                                                                             &properties)));
    }
    readFullScreen();
}

void XcbDesktopListener::readFullScreen()
{
    if (m_active == XCB_WINDOW_NONE || m_state == XCB_ATOM_NONE) {
        m_calls.fullScreen(false);
        return;
    }
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_active, m_state, XCB_ATOM_ATOM, 0, 32),
        nullptr));
    bool fullScreen = false;
    if (reply) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        fullScreen = std::find(atoms, atoms + count, m_fullScreen) != atoms + count;
    }
    m_calls.fullScreen(fullScreen);
}

bool XcbDesktopListener::isRoot(xcb_window_t window) const
{
    return std::find(m_roots.begin(), m_roots.end(), window) != m_roots.end();
}

bool XcbDesktopListener::isOurs(xcb_window_t window)
{
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [window](const QWindow *own) {
        return own->handle() && own->winId() == window;
    });
}

bool XcbDesktopListener::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (m_xfixesEvents != 0 && type == m_xfixesEvents + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
        if (notify->selection == m_compositor)
            m_calls.compositing(notify->owner != XCB_NONE);
        return false;
    }
    switch (type) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->atom == m_activeWindow && isRoot(notify->window))
            readActiveWindow();
        else if (notify->atom == m_state && notify->window == m_active)
            readFullScreen();
        break;
    }
    // Told by the root of its children, whose stacking the strip's place on top depends on.
    case XCB_MAP_NOTIFY:
        tellIfAnotherProgramsChild(reinterpret_cast<const xcb_map_notify_event_t *>(event));
        break;
    case XCB_CONFIGURE_NOTIFY:
        tellIfAnotherProgramsChild(reinterpret_cast<const xcb_configure_notify_event_t *>(event));
        break;
    case XCB_CIRCULATE_NOTIFY:
        tellIfAnotherProgramsChild(reinterpret_cast<const xcb_circulate_notify_event_t *>(event));
        break;
    default:
        break;
    }
    return false; // Qt handles every event as well
}

} // namespace

std::unique_ptr<DesktopListener> listenToDesktop(DesktopCalls calls)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return nullptr;
    return std::make_unique<XcbDesktopListener>(std::move(calls), connection);
}
