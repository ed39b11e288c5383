// The administrator's password as it is kept: PBKDF2-HMAC-SHA256 with a random salt, written as
// one line "pbkdf2-sha256$ITERATIONS$SALT$HASH" (salt and hash in base64), never the password.
// The same line goes into the settings, into school.ini and into the server's policy.ini.
#pragma once

#include <QByteArray>
#include <QString>

namespace PasswordHash {

inline constexpr int kIterations = 100000;
// A line may ask for more work, up to this: a check costs about a second and a half at most,
// whatever a policy file asks.
inline constexpr int kMostIterations = 1000000;
inline constexpr int kSaltBytes = 16;

// A new line for the password, with a fresh salt from the system's random source.
QString make(const QString &password);
// The line for the password with this salt and count: the same input gives the same line.
QString makeWith(const QString &password, const QByteArray &salt, int iterations);
// Whether the text is a line this program can check a password against.
bool isLine(const QString &text);
// Whether the password is the one the line was made from; false for a line that is no hash.
bool matches(const QString &line, const QString &password);

} // namespace PasswordHash
