/*
 * Keeps the desktop's compositing and full-screen states and turns the platform listener's reports
 * into Qt signals. The listener made in the constructor calls the two setters, which emit changed
 * only on a real change. It also calls noteCovered, whose single-shot timer turns a run of reports
 * into one coveredOver.
 */
#include "ui/shell/desktop_watch.h"

#include "ui/shell/desktop_listener.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// Long enough to gather a dragged window's restacks into one, short enough that nothing is seen
// standing over the strip.
constexpr int kCoveredBurstMs = 30;

} // namespace

DesktopWatch *DesktopWatch::instance()
{
    // Made at the first call, parented to the application object as it is then.
    static DesktopWatch *watch = new DesktopWatch(QCoreApplication::instance());
    return watch;
}

void DesktopWatch::setCompositing(bool on)
{
    if (m_compositing == on)
        return;
    m_compositing = on;
    Q_EMIT changed();
}

void DesktopWatch::setFullScreen(bool on)
{
    if (m_fullScreen == on)
        return;
    m_fullScreen = on;
    Q_EMIT changed();
}

void DesktopWatch::noteCovered()
{
    // A report while the timer runs does not restart it, so coveredOver comes at most 30 ms after
    // the first report, even while a drag keeps reporting.
    if (!m_coveredBurst->isActive())
        m_coveredBurst->start();
}

DesktopWatch::DesktopWatch(QObject *parent) : QObject(parent), m_coveredBurst(new QTimer(this))
{
    m_coveredBurst->setSingleShot(true);
    m_coveredBurst->setInterval(kCoveredBurstMs);
    connect(m_coveredBurst, &QTimer::timeout, this, &DesktopWatch::coveredOver);
    m_listener
        = listenToDesktop({ [this](bool on) { setCompositing(on); },
                            [this](bool on) { setFullScreen(on); }, [this] { noteCovered(); } });
}

DesktopWatch::~DesktopWatch() = default;
