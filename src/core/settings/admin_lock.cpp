/*
 * Decides whether an administrator's password is in force and checks answers against it. The
 * school's line wins over this computer's own whenever it is non-empty. Wrong answers are counted,
 * and the third in a row starts a wait measured on monotonicMs. The open state is switched by
 * keepOpen and close, and lockChanged is emitted only on a real change or when the stored password
 * changes.
 */
#include "core/settings/admin_lock.h"

#include "core/common/app_error.h"
#include "core/settings/password_hash.h"
#include "core/settings/settings_model.h"

#include <QElapsedTimer>

namespace {

// The timer starts on the first call, so times are counted from the first use, not from program
// start; it is the default monotonicMs.
qint64 sinceStartMs()
{
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

AdminLock::AdminLock(SettingsModel *settings, QObject *parent)
    : QObject(parent), schoolPasswordLine([] { return QString(); }), monotonicMs(sinceStartMs),
      m_settings(settings)
{
    // Setting or removing the own password changes passwordSet, so listeners are told.
    m_settings->whenChanged(Cell::AdminPassword, this, [this] { Q_EMIT lockChanged(); });
}

QString AdminLock::lineInForce() const
{
    const QString school = schoolPasswordLine();
    return school.isEmpty() ? ownPasswordLine() : school;
}

bool AdminLock::passwordSet() const
{
    return !lineInForce().isEmpty();
}

bool AdminLock::bySchool() const
{
    return !schoolPasswordLine().isEmpty();
}

AdminLock::Answer AdminLock::check(const QString &password)
{
    // During the wait the answer is neither checked nor counted.
    if (secondsToWait() > 0)
        return Answer::Wait;
    if (PasswordHash::matches(lineInForce(), password)) {
        m_wrongInARow = 0;
        return Answer::Right;
    }
    // The run restarts after the third wrong answer: a third wrong one at 10000 ms sets the wait
    // to end at 40000 ms, and the count begins again from zero.
    if (++m_wrongInARow >= kWrongInARow) {
        m_wrongInARow = 0;
        m_waitUntilMs = monotonicMs() + kWaitMs;
    }
    return Answer::Wrong;
}

int AdminLock::secondsToWait() const
{
    const qint64 left = m_waitUntilMs - monotonicMs();
    // Rounds up, so any wait still running shows at least 1: 29001 ms left gives 30, and 1 ms
    // gives 1.
    return left > 0 ? int((left + 999) / 1000) : 0;
}

void AdminLock::keepOpen()
{
    if (m_open)
        return;
    m_open = true;
    Q_EMIT lockChanged();
}

void AdminLock::close()
{
    if (!m_open)
        return;
    m_open = false;
    Q_EMIT lockChanged();
}

bool AdminLock::hasOwnPassword() const
{
    return !ownPasswordLine().isEmpty();
}

QString AdminLock::ownPasswordLine() const
{
    return m_settings->text(Cell::AdminPassword);
}

bool AdminLock::isOwnPassword(const QString &password) const
{
    return !hasOwnPassword() || PasswordHash::matches(ownPasswordLine(), password);
}

bool AdminLock::setOwnPassword(const QString &password)
{
    // An empty password stores an empty line, which removes the own password.
    const QString line = password.isEmpty() ? QString() : PasswordHash::make(password);
    try {
        m_settings->setText(Cell::AdminPassword, line);
    } catch (const AppError &) {
        return false;
    }
    // True only when the cell reads back exactly the line that was stored.
    return m_settings->text(Cell::AdminPassword) == line;
}
