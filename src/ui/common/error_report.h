// How the program tells the user about a failure or a result without stopping: the error report
// that every handler's failure reaches, and the informing message. Neither waits for a click.
#pragma once

#include <QString>
#include <functional>

// Shows an error that ended a handler. One that comes of what the user just did (see
// UserAction) is shown every time; others each distinct message once per run, so a failure
// that a timer repeats does not stack up boxes while nobody is at the computer.
void reportError(const QString &message);

// Shows an error whatever was shown before: the caller knows it is a new failure.
void showError(const QString &message);

// The last error shown this run, for the computer's status on the school server; empty when none.
QString lastErrorShown();

// While one lives, the program is handling the user's own click or key: its errors are always
// shown, so a second failed attempt is never met with silence.
class UserAction
{
public:
    // With false, what runs meanwhile is the program's own work (a timer inside a wait).
    explicit UserAction(bool byUser = true);
    ~UserAction();
    UserAction(const UserAction &) = delete;
    UserAction &operator=(const UserAction &) = delete;

private:
    bool m_previous;
};

// Runs a step; a failure that leaves it is reported and the caller goes on. True when it ran
// to its end.
bool reportingErrors(const std::function<void()> &step);

// A signal handler that reports its own failure: Qt's event delivery is never unwound by it.
inline std::function<void()> reportingHandler(const std::function<void()> &step)
{
    return [step] { reportingErrors(step); };
}

// Inside a catch block: reports the exception being handled.
void reportCaughtError();

// Tells the user something that is not a failure (a repaired settings file, say).
void informUser(const QString &text);

// Tests: see what would be shown. nullptr gives back the message boxes; either call forgets the
// messages already reported.
using MessageSink = void (*)(const QString &message);
void setErrorReport(MessageSink sink);
void setInformReport(MessageSink sink);
