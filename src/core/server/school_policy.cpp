#include "core/server/school_policy.h"

#include "core/common/app_error.h"
#include "core/common/data_folder.h"
#include "core/common/text_file.h"
#include "core/settings/password_hash.h"

#include <QFile>
#include <QStringList>
#include <optional>

namespace {

constexpr int kMostLines = 100; // a policy is a few lines; the rest of a huge file is not read

// The value of the first password= line, as written; none without such a line.
std::optional<QString> passwordValue(const QString &content)
{
    const QStringList lines = content.split(QLatin1Char('\n')).mid(0, kMostLines);
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0 && line.left(equals).trimmed() == QLatin1String("password"))
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

} // namespace

namespace SchoolPolicy {

QString passwordLine(const QString &content)
{
    const std::optional<QString> value = passwordValue(content);
    return value && PasswordHash::isLine(*value) ? *value : QString();
}

QString problem(const QString &content)
{
    const std::optional<QString> value = passwordValue(content);
    if (!value || PasswordHash::isLine(*value))
        return QString();
    return QStringLiteral("В policy.ini на сервере строка password= — не строка пароля из «bells "
                          "--password-hash»: компьютеры не заблокированы паролем школы");
}

QString cachePath()
{
    return inDataFolder(QStringLiteral("server/") + kFile);
}

void saveCache(const QString &content)
{
    if (content.trimmed().isEmpty())
        QFile::remove(cachePath());
    else
        TextFile::writeText(cachePath(), content);
}

QString cachedPasswordLine()
{
    if (!QFile::exists(cachePath()))
        return QString();
    try {
        return passwordLine(TextFile::readLines(cachePath(), kMostLines).join(QLatin1Char('\n')));
    } catch (const AppError &) {
        return QString(); // an unreadable cache sets nothing; the next refresh writes it again
    }
}

} // namespace SchoolPolicy
