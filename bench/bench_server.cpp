// The program against the reference school server on loopback: a refresh (handshake, list and
// ten schemes), then a timetable of 40 classes by 8 lessons downloaded, parsed and drawn, the
// first time and again, and the free-rooms query on it. Medians, one line per figure.
#include "bench_school.h"
#include "block_watch.h"

#include "app/all_windows.h"
#include "app/bells_application.h"
#include "core/common/globals.h"
#include "core/server/http_fetch.h"
#include "core/server/server_link.h"
#include "core/timetable/free_rooms.h"
#include "core/timetable/timetable_grid.h"
#include "ui/settings/settings_window.h"
#include "ui/timetable/free_rooms_window.h"
#include "ui/timetable/timetable_window.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double msOf(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed() / 1e6;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && !clock.hasExpired(timeoutMs))
        runEvents(1);
    return done();
}

struct RefreshTimes
{
    double totalMs = 0; // connect and send, the server's answer, the downloads and the load
    double longestBlockMs = 0; // the longer of the two steps the program runs in one go
};

// One refresh with the reply taken as soon as it is there, without the link's 200 ms poll: the
// work of a refresh, apart from when the poll happens to look.
RefreshTimes timedRefresh()
{
    ServerLink *link = Form3->link;
    QElapsedTimer clock;
    clock.start();
    const double connect = msOf([link] { link->ServerConekt(); });
    link->Timer1->stop();
    QTcpSocket *socket = link->IdTCPClient1;
    while (socket->peek(64 * 1024).count('$') < 11 && socket->waitForReadyRead(2000)) { }
    const double downloads = msOf([link] { link->Timer1Timer(); });
    return { clock.nsecsElapsed() / 1e6, std::max(connect, downloads) };
}

void benchRefresh()
{
    Switch = 0;
    Form3->ServLockal(); // the first refresh, as the program makes it; loads libcurl
    if (!waitFor([] { return Form3->sListView2->count() == 10; })) {
        std::printf("server refresh: FAILED, the ten schemes were not loaded\n");
        return;
    }
    std::vector<double> totals, blocks;
    for (int i = 0; i < 20; ++i) {
        const RefreshTimes t = timedRefresh();
        totals.push_back(t.totalMs);
        blocks.push_back(t.longestBlockMs);
    }
    std::printf("server refresh (handshake, list, ten schemes): %.1f ms, longest block of the "
                "user interface %.1f ms (median of 20; worst block %.1f ms)\n",
                median(totals), median(blocks), *std::max_element(blocks.begin(), blocks.end()));

    // As the program runs it: the reply waits for the link's next poll, at most 200 ms.
    std::vector<double> polled, polledBlocks;
    for (int i = 0; i < 5; ++i) {
        BlockWatch watch;
        QElapsedTimer clock;
        clock.start();
        Form3->link->ServerConekt();
        waitFor([] { return !Form3->link->Timer1->isActive(); });
        polled.push_back(clock.nsecsElapsed() / 1e6);
        polledBlocks.push_back(watch.longestMs());
    }
    std::printf("server refresh with the 200 ms reply poll: %.0f ms from the link timer's tick "
                "to the schemes in force, longest block %.1f ms (median of 5)\n",
                median(polled), median(polledBlocks));
}

double timedTimetableLoad()
{
    return msOf([] {
        Form2->LoadRasp();
        Form2->repaint();
    });
}

void benchTimetable()
{
    const double first = timedTimetableLoad();
    if (kol_klas != 40 || kol_ur != 8) {
        std::printf("timetable: FAILED, %d classes by %d lessons loaded\n", kol_klas, kol_ur);
        return;
    }
    std::vector<double> again;
    for (int i = 0; i < 10; ++i)
        again.push_back(timedTimetableLoad());
    std::printf("timetable of 40 classes by 8 lessons (download, parse, draw): first %.1f ms "
                "(cells made), again %.1f ms (median of 10)\n",
                first, median(again));

    std::vector<double> clicks;
    for (int i = 0; i < 10; ++i)
        clicks.push_back(msOf([] {
            Form2->Image2Click();
            Form7->repaint();
        }));
    QList<QStringList> roomsByLesson;
    for (int i = 1; i <= kol_ur; ++i) {
        QStringList fields;
        for (int j = 1; j <= kol_klas; ++j)
            fields << rasp.kab[i][j]->text();
        roomsByLesson << fields;
    }
    const QStringList rooms = splitRoomList(
        ZaprosHTTP(serverFileUrl(QStringLiteral("raspisanie"), QStringLiteral("kab.ini"))));
    constexpr int kQueries = 1000;
    int sink = 0;
    const double queries = msOf([&] {
        for (int i = 0; i < kQueries; ++i)
            sink += findFreeRooms(rooms, roomsByLesson).columnWidth;
    });
    std::printf("free rooms of 70 rooms in that timetable: %.3f ms the search, %.1f ms the whole "
                "click with the room list's download and the window (median of 10)%s\n",
                queries / kQueries, median(clicks), sink > 0 ? "" : " ");
}

} // namespace

int main(int argc, char **argv)
{
    BellsApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    BenchProgram program;
    BenchSchool school(Form2->DateEdit1->text());
    program.useServer(school);
    benchRefresh();
    benchTimetable();
    return 0;
}
