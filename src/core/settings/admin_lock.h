// The lock against pupils: while an administrator's password is set, the settings, the mode,
// the quiet day and the exit ask for it first. The password in force is the school's (its
// server's policy, in server mode) when it sets one, else this computer's own from the settings.
// A right answer opens the settings until their window closes; three wrong ones in a row make
// the next wait 30 seconds.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class SettingsModel;

class AdminLock : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWrongInARow = 3;
    static constexpr qint64 kWaitMs = 30000;

    AdminLock(SettingsModel *settings, QObject *parent);

    // The school's password line, in force over this computer's own while it says one: the
    // cached policy's in server mode. Set by the program; tests give their own.
    std::function<QString()> schoolPasswordLine;
    // A clock that never goes back, in milliseconds, for the wait after wrong answers.
    std::function<qint64()> monotonicMs;

    bool passwordSet() const; // a password is in force
    bool bySchool() const; // the one in force is the school's
    bool isLocked() const { return passwordSet() && !m_open; }

    enum class Answer { Right, Wrong, Wait };
    // Checks an answer; while the wait runs no answer is checked.
    Answer check(const QString &password);
    int secondsToWait() const; // 0 when an answer may be given

    // After a right answer: open until the settings window closes; then locked again.
    void keepOpen();
    void close();

    // This computer's own password. Whether `password` is it (true when none is set).
    bool isOwnPassword(const QString &password) const;
    bool hasOwnPassword() const;
    QString ownPasswordLine() const; // for school.ini and policy.ini; never the password
    // Sets it, or removes it with an empty one; false when it could not be stored.
    bool setOwnPassword(const QString &password);

Q_SIGNALS:
    void lockChanged(); // a password set or removed, or the lock opened or closed

private:
    QString lineInForce() const;

    SettingsModel *m_settings;
    bool m_open = false;
    int m_wrongInARow = 0;
    qint64 m_waitUntilMs = 0;
};
