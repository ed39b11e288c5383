/*
 * Holds the named event as a copy would: it is created auto-reset and signalled, a copy takes it
 * by waiting it to unsignalled, and the destructor signals it again only if this object took it.
 */
#include "support/another_copy.h"

#include <windows.h>

struct AnotherCopy::Held
{
    HANDLE event = CreateEventW(nullptr, FALSE, TRUE, L"Zu_Radid_Ederoz");
    // The 10 ms wait fails while another holder keeps the event unsignalled.
    bool taken = event && WaitForSingleObject(event, 10) == WAIT_OBJECT_0;
};

AnotherCopy::AnotherCopy() : m_held(std::make_unique<Held>()) { }

AnotherCopy::~AnotherCopy()
{
    if (m_held->taken)
        SetEvent(m_held->event);
    if (m_held->event)
        CloseHandle(m_held->event);
}

bool AnotherCopy::holds() const
{
    return m_held->taken;
}

bool singleInstanceObjectExists()
{
    HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, L"Zu_Radid_Ederoz");
    if (!event)
        return false;
    CloseHandle(event);
    return true;
}
