// The one error type of the program: a file that cannot be read or written, with a Russian
// message naming the path. It ends the current handler and reaches the application's report.
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Inside a catch block: what the exception being handled says to the user.
QString caughtErrorMessage();

// Runs a step; a failure that leaves it is handed to `failed` with its message and the caller
// goes on. True when the step ran to its end.
bool catchingErrors(const std::function<void()> &step,
                    const std::function<void(const QString &message)> &failed);
