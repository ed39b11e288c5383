#include "app/admin_commands.h"
#include "app/all_windows.h"
#include "app/bells_application.h"
#include "core/common/process_end.h"
#include "core/shell/session_platform.h"
#include "ui/common/error_report.h"
#include "ui/shell/qt_media_player.h"

namespace {

int run(int argc, char **argv)
{
#ifndef Q_OS_WIN
    // A Wayland session's Xwayland, so the strip can be placed and kept on top there too.
    const QByteArray platform = sessionPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
#endif
    BellsApplication app(argc, argv);
    // Start-up failures are reported like those of any handler; the message loop runs regardless.
    reportingErrors([] { createAllWindows(makeQtMediaPlayer, StartUp::Run); });
    const int code = app.exec();
    destroyAllWindows();
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    // The administrator's commands end here, without a window.
    if (const std::optional<int> code = runAdminCommand(argc, argv))
        return endProcess(*code);
    // The windows, the settings file and the application are closed by now.
    return endProcess(run(argc, argv));
}
