/*
 * Makes a QLabel act as a clickable button. On the first construction in the process, it registers
 * an accessibility factory so that screen readers meet a push button that can be pressed. The
 * interface's press action emits the same clicked signal as a left-button release over the label.
 */
#include "ui/common/picture_button.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// What a screen reader meets: a push button with its name that can be pressed, not a picture.
class PictureButtonInterface : public QAccessibleWidget
{
public:
    explicit PictureButtonInterface(PictureButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &name) override
    {
        // A press from a screen reader does nothing while the button is disabled.
        if (name == pressAction() && widget()->isEnabled())
            Q_EMIT static_cast<PictureButton *>(widget())->clicked();
    }
};

QAccessibleInterface *pictureButtonInterface(const QString &className, QObject *object)
{
    // Matches on the class name string and returns nullptr for any other class, which leaves that
    // class to Qt's other factories.
    if (className == QLatin1String("PictureButton") && object && object->isWidgetType())
        return new PictureButtonInterface(static_cast<PictureButton *>(object));
    return nullptr;
}

} // namespace

PictureButton::PictureButton(const QString &accessibleName, QWidget *parent) : QLabel(parent)
{
    // A function-local static makes the installation run only once, on the first construction.
    static const bool interfaceInstalled = [] {
        QAccessible::installFactory(pictureButtonInterface);
        return true;
    }();
    Q_UNUSED(interfaceInstalled);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only when the button is released over the label, so dragging off before
    // releasing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    // Entering also reports movement, so the mouse arriving over the button is reported before any
    // move event.
    Q_EMIT mouseMoved();
    QLabel::enterEvent(event);
}
