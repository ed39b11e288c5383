// The school's defaults for a new data folder: school.ini, a UTF-8 file the administrator puts
// beside bells.exe (Windows) or at /etc/bells/school.ini (Linux), read when the program makes the
// settings of a data folder that had none. An existing folder is never changed by it.
//   [server]
//   address=10.0.0.5
//   port=47001          ; the handshake port
//   mode=server         ; or local
//   [lock]
//   password=pbkdf2-sha256$ITERATIONS$SALT$HASH
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct SchoolDefaults
{
    bool found = false; // the file was there and could be read
    QString address;
    QString port;
    QString mode; // "server" or "local"; empty when the file does not say
    QString lockPassword; // the hash line, as written
    QStringList problems; // "строка 3: «port=abc» — ...", one for each line not taken
};

// A school.ini is a few lines; anything far larger is no such file.
inline constexpr qint64 kSchoolIniMaxBytes = 64 * 1024;

// The section a line of school.ini opens ("server" for "[Server] ; comment"), lower case; none
// when the line opens none.
std::optional<QString> schoolIniSection(const QString &line);

SchoolDefaults parseSchoolIni(const QByteArray &bytes);
// Nothing found when the file is missing or cannot be read.
SchoolDefaults readSchoolIni(const QString &path);
// Where this computer's school.ini is: beside the program on Windows, /etc/bells on Linux; the
// file BELLS_SCHOOL_INI names when it is set.
QString schoolIniPath();

// What `bells --school-ini` prints: where the program looked, what it read and what it did not.
QString describeSchoolDefaults(const SchoolDefaults &defaults, const QString &path);

// The mark the launchers leave in a data folder they have just made from the example data, which
// brings its own settings file: the first start there takes the school's defaults.
inline const QString kFirstStartMark = QStringLiteral("first-start");
// Whether this start is a data folder's first: its settings file was just made, or the mark is
// there. The mark is removed, so only one start takes the defaults.
bool takeFirstStart(const QString &dataFolder, bool settingsMadeNow);

// Writes the defaults into the settings just made for a new data folder; what the user must be
// told (the lines not taken), empty when there is nothing to say.
QString applySchoolDefaults(const SchoolDefaults &defaults, const QString &path);
