#include "app/all_windows.h"
#include "app/bells_application.h"
#include "core/common/process_end.h"
#include "core/settings/password_hash.h"
#include "core/settings/school_defaults.h"
#include "core/settings/school_ini_server.h"
#include "ui/common/error_report.h"
#include "ui/shell/qt_media_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

int run(int argc, char **argv)
{
    BellsApplication app(argc, argv);
    // Start-up failures are reported like those of any handler; the message loop runs regardless.
    reportingErrors([] { createAllWindows(makeQtMediaPlayer, StartUp::Run); });
    const int code = app.exec();
    destroyAllWindows();
    return code;
}

// `bells --school-ini`: where the program looks for the school's defaults and what it reads
// there, for the administrator; no window.
int describeSchoolIni(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = schoolIniPath();
    std::fputs(describeSchoolDefaults(readSchoolIni(path), path).toLocal8Bit().constData(), stdout);
    return 0;
}

// The password as standard input brings it: UTF-8, or else in the console's own code page, as
// Windows' cmd passes what is typed in Cyrillic through a pipe.
QString passwordFromInput(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
#ifdef Q_OS_WIN
    const int length
        = MultiByteToWideChar(CP_OEMCP, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    std::wstring wide(size_t(qMax(length, 0)), L'\0');
    MultiByteToWideChar(CP_OEMCP, 0, bytes.constData(), int(bytes.size()), wide.data(), length);
    return QString::fromStdWString(wide);
#else
    return QString::fromLocal8Bit(bytes);
#endif
}

// `bells --password-hash`: the line for school.ini's [lock] password and policy.ini's password=
// from the password on the first line of standard input, which is never printed.
int printPasswordHash()
{
    std::string password;
    std::getline(std::cin, password);
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    if (password.empty()) {
        std::fputs("Введите пароль одной строкой на стандартный ввод, например:\n"
                   "  echo 'пароль' | bells --password-hash\n",
                   stderr);
        return 2;
    }
    const QString line = PasswordHash::make(passwordFromInput(QByteArray::fromStdString(password)));
    std::fputs((line + QLatin1Char('\n')).toLatin1().constData(), stdout);
    return 0;
}

// `bells --set-school-server ADDRESS [PORT]`: the school's server into school.ini, as the MSI
// package does from its SERVER and PORT properties.
int setSchoolServer(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = schoolIniPath();
    const QString problem
        = writeSchoolServer(path, QString::fromLocal8Bit(argv[2]),
                            argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    if (!problem.isEmpty()) {
        std::fputs((problem + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return 2;
    }
    std::fputs(describeSchoolDefaults(readSchoolIni(path), path).toLocal8Bit().constData(), stdout);
    return 0;
}

// `bells --remove-school-ini`: what the MSI package's uninstall does with the school.ini it wrote.
int removeSchoolIni(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = schoolIniPath();
    return !QFile::exists(path) || QFile::remove(path) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--school-ini") == 0)
        return endProcess(describeSchoolIni(argc, argv));
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--set-school-server") == 0)
        return endProcess(setSchoolServer(argc, argv));
    if (argc == 2 && std::strcmp(argv[1], "--remove-school-ini") == 0)
        return endProcess(removeSchoolIni(argc, argv));
    if (argc == 2 && std::strcmp(argv[1], "--password-hash") == 0)
        return endProcess(printPasswordHash());
    // The windows, the settings file and the application are closed by now.
    return endProcess(run(argc, argv));
}
