#include "ui/common/window_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A top-level window of the program's own classes made straight from QWidget (Qt's own widgets,
// QDialog among them, have their roles; a Qt widget made without a parent is a window only until
// it is placed, and its interface, once made, is kept). Asked for the object's own class, before
// Qt's QWidget fallback is reached.
QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType() || className.startsWith(QLatin1Char('Q'))
        || object->metaObject()->superClass() != &QWidget::staticMetaObject
        || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void readWindowsAsWindows()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
