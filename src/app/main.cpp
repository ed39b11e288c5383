#include "app/all_windows.h"
#include "app/bells_application.h"
#include "core/common/process_end.h"
#include "core/settings/school_defaults.h"
#include "ui/common/error_report.h"
#include "ui/shell/qt_media_player.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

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

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--school-ini") == 0)
        return endProcess(describeSchoolIni(argc, argv));
    // The windows, the settings file and the application are closed by now.
    return endProcess(run(argc, argv));
}
