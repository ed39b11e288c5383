#include "support/app_loop.h"

#include <QCoreApplication>
#include <QTimer>

int runLoopWith(const std::function<void()> &step, int ms)
{
    QObject scope; // no timer of this run outlives it
    // The loop's time counts from the step's end: a slow step (under Wine) must not be cut
    // short by it.
    QTimer::singleShot(0, &scope, [&scope, &step, ms] {
        step();
        QTimer::singleShot(ms, &scope, [] { QCoreApplication::exit(kStillRunning); });
    });
    return QCoreApplication::exec();
}
