// The program's start-up on a data folder, for the comparison: prints "ready" once the strip is
// shown with its first status and the event loop has run (as the bare program does), the time
// from creating the windows until then, and its memory.
#include "app/all_windows.h"
#include "app/bells_application.h"
#include "process_memory.h"
#include "ui/shell/qt_media_player.h"
#include "ui/shell/time_widget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_startup DATA_FOLDER\n");
        return 2;
    }
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    QElapsedTimer clock;
    clock.start();
    BellsApplication app(argc, argv);
    createAllWindows(makeQtMediaPlayer, StartUp::Run);
    const bool shown = Form1->isVisible() && Form1->Label1->text().contains(QStringLiteral("\r\n"));
    QTimer::singleShot(0, [&] {
        std::printf("ready\nstart-up until the first status: %lld ms%s\n", clock.elapsed(),
                    shown ? "" : " (no status shown)");
        std::printf("resident %ld\n", residentKiB());
        std::fflush(stdout);
        QCoreApplication::exit(shown ? 0 : 1);
    });
    return app.exec();
}
