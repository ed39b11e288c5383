// What the program does for the administrator on the command line, without a window:
//   bells --school-ini                          where school.ini is and what it says
//   bells --set-school-server ADDRESS [PORT]    the school's server written into school.ini
//   bells --remove-school-ini                   school.ini removed (the MSI's uninstall)
//   bells --password-hash                       the lock's line for a password on standard input
#pragma once

#include <optional>

// The exit code of the command the arguments name; none when they name no such command and the
// program is to start as usual.
std::optional<int> runAdminCommand(int argc, char **argv);
