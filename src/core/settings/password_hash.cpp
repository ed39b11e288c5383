/*
 * Stores passwords as one line, scheme$iterations$salt$hash, with salt and hash in base64 and the
 * hash made by PBKDF2 with SHA-256. make draws a random salt, while makeWith takes a given salt
 * and iteration count. split checks every field before matches re-derives the hash and compares
 * it. A line that fails any check matches no password.
 */
#include "core/settings/password_hash.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <optional>

namespace {

const QLatin1String kScheme("pbkdf2-sha256");
constexpr int kHashBytes = 32;

struct Parts
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<Parts> split(const QString &line)
{
    const QStringList fields = line.trimmed().split(QLatin1Char('$'));
    // Base64 never contains '$', so a well-formed line splits into exactly four fields.
    if (fields.size() != 4 || fields.at(0) != kScheme)
        return std::nullopt;
    bool ok = false;
    Parts parts;
    parts.iterations = fields.at(1).toInt(&ok);
    // Counts below kIterations are refused along with counts above kMostIterations, so weak lines
    // and lines that would stall a check are both rejected.
    if (!ok || parts.iterations < PasswordHash::kIterations
        || parts.iterations > PasswordHash::kMostIterations)
        return std::nullopt;
    const auto decoded = [](const QString &field) {
        return QByteArray::fromBase64Encoding(field.toLatin1(),
                                              QByteArray::AbortOnBase64DecodingErrors);
    };
    const auto salt = decoded(fields.at(2));
    const auto hash = decoded(fields.at(3));
    // The salt needs at least 8 bytes and the hash exactly 32, the derived length.
    if (!salt || !hash || salt.decoded.size() < 8 || hash.decoded.size() != kHashBytes)
        return std::nullopt;
    parts.salt = salt.decoded;
    parts.hash = hash.decoded;
    return parts;
}

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    // The password is hashed as its UTF-8 bytes.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kHashBytes);
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Every byte pair is XORed and ORed into one value, so the time taken depends only on the
    // length.
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= char(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace

namespace PasswordHash {

QString makeWith(const QString &password, const QByteArray &salt, int iterations)
{
    // The salt and hash are filled in one arg call, so nothing in the first is taken for a
    // placeholder of the second.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(derive(password, salt, iterations).toBase64()));
}

QString make(const QString &password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // fillRange writes whole 32-bit words; kSaltBytes / 4 of them cover the buffer when kSaltBytes
    // is a multiple of four.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          kSaltBytes / sizeof(quint32));
    return makeWith(password, salt, kIterations);
}

bool isLine(const QString &text)
{
    return split(text).has_value();
}

bool matches(const QString &line, const QString &password)
{
    const std::optional<Parts> parts = split(line);
    // A malformed or empty line yields no parts, so the answer is false without deriving anything.
    return parts && sameBytes(derive(password, parts->salt, parts->iterations), parts->hash);
}

} // namespace PasswordHash
