#include "app/bells_application.h"

#include "ui/common/error_report.h"

#include <QEvent>

BellsApplication::BellsApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The strip and the side panel are tool windows: closing the last ordinary window (the
    // settings, a message) must not end a program that runs all day.
    setQuitOnLastWindowClosed(false);
}

namespace {

// Events that carry the user's own action: what they lead to fails in front of the user.
bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

bool BellsApplication::notify(QObject *receiver, QEvent *event)
{
    const UserAction action(isUserInput(event));
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCaughtError();
    }
    return false;
}
