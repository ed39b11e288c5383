/*
 * Runs the administrator's command-line actions on school.ini and the password hash, without a
 * window. runAdminCommand first matches the arguments against the known commands and their counts,
 * and only then builds a QCoreApplication and hands over to one handler. The handler's return is
 * the exit code: 0 on success, 2 on a missing password or a failed server write, 1 when removal
 * fails.
 */
#include "app/admin_commands.h"

#include "app/console_text.h"
#include "core/settings/password_hash.h"
#include "core/settings/school_defaults.h"
#include "core/settings/school_ini_server.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>

namespace {

int describeSchoolIni()
{
    const QString path = schoolIniPath();
    printOut(describeSchoolDefaults(readSchoolIni(path), path));
    return 0;
}

// The installers' way to give every new data folder the school's server.
int setSchoolServer(const QString &address, const QString &port)
{
    const QString path = schoolIniPath();
    const QString problem = writeSchoolServer(path, address, port);
    if (!problem.isEmpty()) {
        printError(problem + QLatin1Char('\n'));
        return 2;
    }
    // Reads the file back, so the printout shows what was stored rather than the arguments given.
    printOut(describeSchoolDefaults(readSchoolIni(path), path));
    return 0;
}

int removeSchoolIni()
{
    const QString path = schoolIniPath();
    // A missing file counts as removed and gives 0; only a failed removal gives 1.
    return !QFile::exists(path) || QFile::remove(path) ? 0 : 1;
}

// The password itself is never printed.
int printPasswordHash()
{
    const QString password = readInputLine();
    if (password.isEmpty()) {
        printError(QStringLiteral("Введите пароль одной строкой на стандартный ввод, например:\n"
                                  "  echo 'пароль' | bells --password-hash\n"));
        return 2;
    }
    printOut(PasswordHash::make(password) + QLatin1Char('\n'));
    return 0;
}

bool is(const char *argument, const char *command)
{
    return std::strcmp(argument, command) == 0;
}

} // namespace

std::optional<int> runAdminCommand(int argc, char **argv)
{
    const bool plain = argc == 2;
    const char *command = argc > 1 ? argv[1] : "";
    // argc counts the program name: --set-school-server needs an address (argc 3) and takes an
    // optional port (argc 4). Any other shape, including extra arguments to the other commands,
    // gives nullopt and the program starts as usual.
    const bool known = (plain
                        && (is(command, "--school-ini") || is(command, "--remove-school-ini")
                            || is(command, "--password-hash")))
        || ((argc == 3 || argc == 4) && is(command, "--set-school-server"));
    if (!known)
        return std::nullopt;
    QCoreApplication app(argc, argv); // where the program is, for school.ini beside it
    if (is(command, "--school-ini"))
        return describeSchoolIni();
    if (is(command, "--remove-school-ini"))
        return removeSchoolIni();
    if (is(command, "--password-hash"))
        return printPasswordHash();
    const QStringList arguments = app.arguments();
    // The arguments are taken from the application as QStrings; value(3) is empty when no port was
    // given.
    return setSchoolServer(arguments.value(2), arguments.value(3));
}
