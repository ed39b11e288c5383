// Writes the school's server into school.ini, as the installers do from their command line
// (`bells --set-school-server ADDRESS PORT`): a [server] section with the address, the handshake
// port and server mode, in place of any there was; the file's other sections and comments stay.
#pragma once

#include <QString>

// What went wrong, in words for the administrator; empty when the file was written.
QString writeSchoolServer(const QString &path, const QString &address, const QString &port);
