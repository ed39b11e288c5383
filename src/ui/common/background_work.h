// Work that may wait on a slow server, run on a thread of its own so the bells ring on meanwhile:
// one piece at a time, its result shown on the window's thread when it is done. The work is
// bounded by its requests' deadlines; ending the owner waits for it.
#pragma once

#include <QObject>
#include <functional>

class QThread;

class BackgroundWork : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundWork(QObject *parent) : QObject(parent) { }
    ~BackgroundWork() override;

    bool busy() const { return m_thread != nullptr; }
    // Runs `work` away, then `done` here; false, running nothing, while other work runs.
    bool run(std::function<void()> work, std::function<void()> done);

Q_SIGNALS:
    void busyChanged(bool busy);

private:
    QThread *m_thread = nullptr;
};
