/*
 * Reads school.ini into a SchoolDefaults, prints a report of it and writes it into a new data
 * folder's settings. readSchoolIni checks the file's size and passes the bytes to parseSchoolIni.
 * parseSchoolIni tracks the current section through schoolIniSection and lets valueProblem check
 * and store each key. Every rejected line becomes one entry of problems, and the other lines are
 * still taken. applySchoolDefaults writes through writeSetting, so nothing is stored if it runs
 * while a SettingsLoading lives.
 */
#include "core/settings/school_defaults.h"

#include "core/server/ip_address.h"
#include "core/settings/password_hash.h"
#include "core/settings/settings_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Why a key's value is not taken; empty when it is.
QString valueProblem(const QString &section, const QString &key, const QString &value,
                     SchoolDefaults &defaults)
{
    // A key is matched only within its own section, so a line before any header, or under an
    // unknown one, ends in the last branch as unknown. A field is filled only after its check
    // passes, so a rejected value leaves the field empty and applySchoolDefaults skips it. A key
    // that is repeated keeps its last accepted value.
    if (section == QLatin1String("server") && key == QLatin1String("address")) {
        if (!IpRes(value))
            return QStringLiteral("адрес должен быть IP-адресом, например 10.0.0.5");
        defaults.address = value;
    } else if (section == QLatin1String("server") && key == QLatin1String("port")) {
        if (!isPortNumber(value))
            return QStringLiteral("порт должен быть числом от 1 до 65535");
        defaults.port = value;
    } else if (section == QLatin1String("server") && key == QLatin1String("mode")) {
        if (value != QLatin1String("server") && value != QLatin1String("local"))
            return QStringLiteral("режим — server или local");
        defaults.mode = value;
    } else if (section == QLatin1String("lock") && key == QLatin1String("password")) {
        // Only a line that PasswordHash::isLine accepts is kept, so a plain password in the file
        // is refused and never stored.
        if (!PasswordHash::isLine(value))
            return QStringLiteral("нужна строка пароля из «bells --password-hash», не сам пароль");
        defaults.lockPassword = value;
    } else {
        return QStringLiteral("неизвестный параметр");
    }
    return QString();
}

} // namespace

std::optional<QString> schoolIniSection(const QString &line)
{
    // Text after the first ';' is a comment, so "[Server] ; main" becomes "[Server]" and gives
    // "server". "[ ]" gives an empty name, which parseSchoolIni reports as an unknown section.
    const QString bare = line.section(QLatin1Char(';'), 0, 0).trimmed();
    if (!bare.startsWith(QLatin1Char('[')) || !bare.endsWith(QLatin1Char(']')))
        return std::nullopt;
    return bare.mid(1, bare.size() - 2).trimmed().toLower();
}

SchoolDefaults parseSchoolIni(const QByteArray &bytes)
{
    SchoolDefaults defaults;
    defaults.found = true;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).section(QLatin1Char(';'), 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QString problem;
        if (const std::optional<QString> opened = schoolIniSection(line)) {
            section = *opened;
            if (section != QLatin1String("server") && section != QLatin1String("lock"))
                problem = QStringLiteral("неизвестный раздел");
        } else if (!line.contains(QLatin1Char('='))) {
            problem = QStringLiteral("нет знака «=»");
        } else {
            // The key is the text before the first '=' and the value is everything after it, so
            // later '=' signs stay in the value. For "password=pbkdf2-sha256$N$AB==$CD==" the
            // value keeps its base64 padding.
            problem
                = valueProblem(section, line.section(QLatin1Char('='), 0, 0).trimmed().toLower(),
                               line.section(QLatin1Char('='), 1).trimmed(), defaults);
        }
        // Line numbers count from 1 over all split lines, blank and comment lines included, so
        // they match an editor. The quoted text is the raw line, cut to 80 characters.
        if (!problem.isEmpty())
            defaults.problems << QStringLiteral("строка %1: «%2» — %3")
                                     .arg(i + 1)
                                     .arg(lines.at(i).trimmed().left(80), problem);
    }
    return defaults;
}

SchoolDefaults readSchoolIni(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives found false, which applySchoolDefaults treats as nothing
    // to do.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file over kSchoolIniMaxBytes (65536 bytes) is not parsed at all. found is still true, so
    // the one problem is shown, but every field stays empty.
    if (file.size() > kSchoolIniMaxBytes) {
        SchoolDefaults tooLarge;
        tooLarge.found = true;
        tooLarge.problems << QStringLiteral("файл больше 64 КБ — не прочитан");
        return tooLarge;
    }
    return parseSchoolIni(file.readAll());
}

QString schoolIniPath()
{
    // Another file, for an administrator trying one out before putting it in place.
    const QString chosen = qEnvironmentVariable("BELLS_SCHOOL_INI");
    if (!chosen.isEmpty())
        return chosen;
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("school.ini"));
#else
    return QStringLiteral("/etc/bells/school.ini");
#endif
}

QString describeSchoolDefaults(const SchoolDefaults &defaults, const QString &path)
{
    QStringList lines { QStringLiteral("school.ini: %1").arg(QDir::toNativeSeparators(path)) };
    if (!defaults.found) {
        lines << QStringLiteral("файла нет: новые папки данных начинают с настроек программы");
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    const auto said = [](const QString &value) {
        return value.isEmpty() ? QStringLiteral("(не указано)") : value;
    };
    // The password line itself is never printed, only whether one was read.
    lines << QStringLiteral("[server] address = %1").arg(said(defaults.address))
          << QStringLiteral("[server] port = %1").arg(said(defaults.port))
          << QStringLiteral("[server] mode = %1").arg(said(defaults.mode))
          << QStringLiteral("[lock] password = %1")
                 .arg(defaults.lockPassword.isEmpty() ? QStringLiteral("(не указан)")
                                                      : QStringLiteral("задан"));
    for (const QString &problem : defaults.problems)
        lines << QStringLiteral("не прочитано: ") + problem;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString applySchoolDefaults(const SchoolDefaults &defaults, const QString &path)
{
    if (!defaults.found)
        return QString();
    // Each field is written only when the file gave an accepted value, so a setting the file
    // leaves out keeps what the new settings file holds.
    if (!defaults.address.isEmpty())
        writeSetting(Cell::ServerAddress, defaults.address);
    if (!defaults.port.isEmpty())
        writeSetting(Cell::ServerPort, defaults.port);
    // After parsing, mode is only "server" or "local", so "server" stores the flag as "0" and
    // "local" stores it as "1".
    if (!defaults.mode.isEmpty())
        writeFlag(Cell::LocalMode, defaults.mode == QLatin1String("local"));
    if (!defaults.lockPassword.isEmpty())
        writeSetting(Cell::AdminPassword, defaults.lockPassword);
    if (defaults.problems.isEmpty())
        return QString();
    return QStringLiteral("В файле %1 не прочитаны строки (остальные применены):\n%2")
        .arg(QDir::toNativeSeparators(path), defaults.problems.join(QLatin1Char('\n')));
}

bool takeFirstStart(const QString &dataFolder, bool settingsMadeNow)
{
    const QString mark = QDir(dataFolder).filePath(kFirstStartMark);
    const bool marked = QFileInfo(mark).isFile();
    // The mark is removed whenever it is found, even when settingsMadeNow alone already makes this
    // a first start.
    if (marked)
        QFile::remove(mark);
    return settingsMadeNow || marked;
}
