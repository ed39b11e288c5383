/*
 * Provides two event filters, each a child of the window it watches, so each goes when that window
 * goes. VisibilityFilter calls its callback on every Show or Hide while its context lives.
 * FirstFrameFilter runs its callback once and then removes and deletes itself. Both return false,
 * so every event still reaches the window.
 */
#include "ui/common/visibility_events.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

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
        // m_context is a QPointer, which turns null once the context is destroyed; from then on
        // the callback is skipped.
        if (watched == parent() && shownOrHidden && m_context)
            m_changed();
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_changed;
};

// Waits for the window's first paint, and gives up waiting for it at the loop's first turn if
// the window is hidden then, or after a second.
class FirstFrameFilter : public QObject
{
public:
    FirstFrameFilter(QWidget *window, std::function<void()> then)
        : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
        // A window not yet visible at the loop's first turn will not paint soon, so nothing waits
        // for it.
        QTimer::singleShot(0, this, [this, window] {
            if (!window->isVisible())
                runOnce();
        });
        QTimer::singleShot(kLongestWaitMs, this, &FirstFrameFilter::runOnce);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, &FirstFrameFilter::runOnce); // once the paint is done
        return false;
    }

private:
    static constexpr int kLongestWaitMs = 1000;

    void runOnce()
    {
        // Each paint, the zero timer and the one-second timer can all reach here; only the first
        // call finds m_then set.
        if (!m_then)
            return;
        parent()->removeEventFilter(this);
        // m_then is cleared before `then` runs, so a call back into runOnce from inside it returns
        // at once. deleteLater keeps this object alive until `then` has finished.
        const std::function<void()> then = std::exchange(m_then, nullptr);
        deleteLater();
        then();
    }

    std::function<void()> m_then;
};

} // namespace

void whenShownOrHidden(QWidget *window, QObject *context, std::function<void()> changed)
{
    new VisibilityFilter(window, context, std::move(changed));
}

void afterFirstFrame(QWidget *window, std::function<void()> then)
{
    new FirstFrameFilter(window, std::move(then));
}
