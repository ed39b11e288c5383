#include "ui/common/visibility_events.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class VisibilityFilter : public QObject
{
public:
    VisibilityFilter(QWidget *window, QObject *context, std::function<void()> changed)
        : QObject(window), m_context(context), m_changed(std::move(changed))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
        if (watched == parent() && shownOrHidden && m_context)
            m_changed();
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_changed;
};

} // namespace

void whenShownOrHidden(QWidget *window, QObject *context, std::function<void()> changed)
{
    new VisibilityFilter(window, context, std::move(changed));
}
