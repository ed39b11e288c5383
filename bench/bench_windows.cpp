// The program's memory after start-up and after opening every window once (settings, timetable,
// free rooms, canteen menu) against the reference school server, beside the bare Qt program;
// whether the web engine's libraries are mapped before the first menu; how long the menu takes
// to show, the first time and again after its view was given up; and the memory once the menu's
// window has been closed and its view given up. One line per figure.
#include "bench_school.h"
#include "process_memory.h"

#include "app/all_windows.h"
#include "app/bells_application.h"
#include "ui/shell/time_widget.h"
#include "ui/timetable/timetable_window.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

namespace {

const QByteArray kWebEngine = QByteArrayLiteral("libQt6WebEngineCore");

long bareProgramResidentKiB(const QString &program)
{
    std::vector<long> values;
    for (int i = 0; i < 5; ++i) {
        QProcess bare;
        bare.start(program, {});
        bare.waitForFinished(10000);
        const QByteArray output = bare.readAllStandardOutput();
        const qsizetype at = output.indexOf("resident ");
        if (at >= 0)
            values.push_back(output.mid(at + 9).split('\n').first().toLong());
    }
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

double ratio(long a, long b)
{
    return b > 0 ? double(a) / b : 0.0;
}

// Milliseconds from the click to the page loaded in the view (as the page process reports it;
// the text view has its page at once).
qint64 menuShowMilliseconds()
{
    QElapsedTimer clock;
    clock.start();
    Form1->ClickMenu();
    QWidget *view = Form2->findChild<QWidget *>(QStringLiteral("WebBrowser1"));
    const int loaded = view ? view->property("loadedPages").toInt() : 0;
    while (view && view->property("loadedPages").toInt() == loaded && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return clock.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    BellsApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_windows BARE_PROGRAM\n");
        return 2;
    }
    const long bare = bareProgramResidentKiB(QString::fromLocal8Bit(argv[1]));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    BenchProgram program;
    runEvents(1000);
    const long started = residentKiB();
    BenchSchool school(Form2->DateEdit1->text());
    program.useServer(school);

    Form1->TrayDblClick(); // the full settings window
    runEvents(300);
    Form1->ClickRasp();
    runEvents(300);
    Form2->Image2Click(); // free rooms
    runEvents(300);
    const bool webBeforeMenu = libraryMapped(kWebEngine);
    const long beforeMenu = residentKiB();
    const qint64 firstShow = menuShowMilliseconds();
    runEvents(4000); // the engine starts its helper processes and draws the page
    const long all = residentKiB();
    const long helpers = descendantsResidentKiB(QCoreApplication::applicationPid());

    // The window closed; its view given up a second later rather than the program's minute.
    Form2->setMenuReleaseDelay(1000);
    Form2->close();
    runEvents(6000);
    const long released = residentKiB();
    const long helpersReleased = descendantsResidentKiB(QCoreApplication::applicationPid());
    const qint64 againShow = menuShowMilliseconds();

    std::printf("resident memory after start-up: %ld KiB, bare program %ld KiB, ratio %.2f\n",
                started, bare, ratio(started, bare));
    std::printf("resident memory after opening settings, timetable and free rooms: %ld KiB, "
                "ratio %.2f\n",
                beforeMenu, ratio(beforeMenu, bare));
    std::printf("resident memory after opening every window, the menu too: %ld KiB, ratio %.2f; "
                "the web engine's helper processes %ld KiB more\n",
                all, ratio(all, bare), helpers);
    std::printf("web engine mapped before the first menu: %s; after it: %s\n",
                webBeforeMenu ? "yes" : "no", libraryMapped(kWebEngine) ? "yes" : "no");
    std::printf("menu shown %lld ms after the click the first time, %lld ms after its view was "
                "given up\n",
                static_cast<long long>(firstShow), static_cast<long long>(againShow));
    std::printf("resident memory once the menu's window was closed and its view given up: "
                "%ld KiB, %.2f of that before the menu; the web engine's helper processes "
                "%ld KiB\n",
                released, ratio(released, beforeMenu), helpersReleased);
    return 0;
}
