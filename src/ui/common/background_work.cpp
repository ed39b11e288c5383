/*
 * Runs one job at a time on a new QThread and calls its completion on the owner's thread.
 */
#include "ui/common/background_work.h"

#include "core/server/curl_api.h"

#include <QThread>

BackgroundWork::~BackgroundWork()
{
    if (m_thread) {
        // Destruction blocks until the running work ends.
        m_thread->wait();
        delete m_thread;
    }
}

bool BackgroundWork::run(std::function<void()> work, std::function<void()> done)
{
    if (busy())
        return false;
    curlApi(); // the library loaded here, never first on the work's thread
    m_thread = QThread::create(std::move(work));
    // The connection has this object as its context, so the lambda runs on this object's thread.
    // m_thread is cleared before done(), which lets done start new work.
    connect(m_thread, &QThread::finished, this, [this, done = std::move(done)] {
        m_thread->deleteLater();
        m_thread = nullptr;
        Q_EMIT busyChanged(false);
        done();
    });
    Q_EMIT busyChanged(true);
    m_thread->start();
    return true;
}
