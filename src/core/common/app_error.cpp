/*
 * Builds the program's error type and turns whatever exception is in flight into a message for the
 * user.
 */
#include "core/common/app_error.h"

AppError::AppError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString caughtErrorMessage()
{
    try {
        // Rethrows the exception being handled, so this must run inside a catch block; each kind
        // gets its own message.
        throw;
    } catch (const AppError &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("Непредвиденная ошибка");
    }
}

bool catchingErrors(const std::function<void()> &step,
                    const std::function<void(const QString &message)> &failed)
{
    try {
        step();
        return true;
    } catch (...) {
        failed(caughtErrorMessage());
    }
    return false;
}
