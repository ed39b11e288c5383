// A district on one nginx: simulated classroom computers, each asking for the scheme list
// conditionally once a minute and, after a refresh, downloading the schemes and writing its
// status file, against Debian's nginx with the shipped site on loopback. Halfway through, a
// publish from one seat. Prints the requests a second, the 99th percentile of the answer time,
// the errors, and how long the publish took to reach every computer.
// bench_district [COMPUTERS [SECONDS]], 1,000 computers for 300 s by default.
#include "core/common/text_file.h"
#include "core/server/computer_status.h"
#include "core/server/http_fetch.h"
#include "core/server/http_put.h"
#include "core/server/list_watch.h"
#include "core/server/publisher.h"
#include "nginx_site.h"
#include "school_server_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One minute between a computer's polls. It also sets the spread of the start times and the
// earliest moment of the publish.
constexpr int kPollMs = 60 * 1000;
// The computers are split across eight threads by index, so computer i is run by thread i % 8.
constexpr int kThreads = 8;
// The reader's credentials serve every fetch and the status upload. The publisher's serve only the
// publish. All four are given to the nginx site.
const QString kReader = QStringLiteral("zvonok");
const QString kReaderPassword = QStringLiteral("read-1");
const QString kPublisher = QStringLiteral("zavuch");
const QString kPublisherPassword = QStringLiteral("publish-1");
// Both schemes are named in the list and downloaded on every refresh.
const QString kSchemes[] = { QStringLiteral("Основное"), QStringLiteral("Короткое") };

// Ten identical rows. Each row is the group "start:8:45:45:10:" repeated seven times, with the
// final colon chopped off. For example, "8:00" gives "8:00:8:45:45:10:…:8:00:8:45:45:10".
QStringList scheme(const QString &start)
{
    QStringList lines;
    for (int row = 1; row <= 10; ++row)
        lines << QStringLiteral("%1:8:45:45:10:").arg(start).repeated(7).chopped(1);
    return lines;
}

// The scheme list as it was first published. The two scheme names come last.
QStringList listLines()
{
    return QStringList { "Конец", "", "---", "Начало", "", "---", kSchemes[0], kSchemes[1] };
}

// `watch` keeps what the last list answer carried, so the next poll can be conditional.
// `refreshedMs` stays -1 until the computer's first full refresh.
struct Computer
{
    int number = 0;
    ListWatch watch;
    qint64 nextPollMs = 0; // on the run's clock
    qint64 refreshedMs = -1; // the last full refresh
};

// Shared by all eight threads. `add` takes the mutex, so concurrent requests append without
// racing. Every request is counted once, whether it succeeded or not.
struct Totals
{
    QMutex mutex;
    std::vector<double> answerMs;
    long requests = 0;
    long errors = 0;
    void add(double ms, bool ok)
    {
        QMutexLocker lock(&mutex);
        answerMs.push_back(ms);
        ++requests;
        errors += ok ? 0 : 1;
    }
};

class District
{
public:
    // Each computer's first poll falls at a random moment in [0, 60,000) ms. The vector is filled
    // here and never resized later, so the threads can hold references into it.
    District(quint16 port, int computers, Totals &totals) : m_totals(totals)
    {
        m_base = QStringLiteral("http://127.0.0.1:%1/zvonok/").arg(port);
        for (int i = 0; i < computers; ++i) {
            Computer computer;
            computer.number = i;
            // Started across the first minute, as the school's computers are switched on.
            computer.nextPollMs = QRandomGenerator::global()->bounded(kPollMs);
            m_computers.push_back(computer);
        }
    }

    // Runs every computer of thread `part` until `endMs` on `clock`.
    void run(int part, const QElapsedTimer &clock, qint64 endMs)
    {
        // Each pass polls every due computer of this part, then sleeps until the soonest next
        // poll, but at most 50 ms, so `endMs` is rechecked often. The schedule does not drift: a
        // computer due at 12,000 and polled at 12,030 is next due at 72,000.
        while (clock.elapsed() < endMs) {
            qint64 nextDue = endMs;
            // Part 3 takes computers 3, 11, 19 and so on. No two threads touch the same Computer,
            // so its fields need no lock.
            for (size_t i = part; i < m_computers.size(); i += kThreads) {
                Computer &computer = m_computers[i];
                if (computer.nextPollMs <= clock.elapsed()) {
                    poll(computer, clock);
                    computer.nextPollMs += kPollMs;
                }
                nextDue = std::min(nextDue, computer.nextPollMs);
            }
            const qint64 wait = nextDue - clock.elapsed();
            if (wait > 0)
                QThread::msleep(std::min<qint64>(wait, 50));
        }
    }

    std::vector<Computer> &computers() { return m_computers; }

private:
    // `absentIsFine`: a file the server may not have (the calendar) answered 404 is no error.
    RawReply timed(const std::function<RawReply()> &request, bool &ok, bool absentIsFine = false)
    {
        // Times one request and counts it in the totals. `ok` is true for 200 or 304, and for 404
        // only when `absentIsFine`. A request that got no reply at all is an error.
        QElapsedTimer answer;
        answer.start();
        const RawReply reply = request();
        ok = reply.replied
            && (reply.status == 200 || reply.status == 304
                || (absentIsFine && reply.status == 404));
        m_totals.add(answer.nsecsElapsed() / 1e6, ok);
        return reply;
    }

    void poll(Computer &computer, const QElapsedTimer &clock)
    {
        bool ok = false;
        // The list is asked for with the conditions of the last answer. When the watch sees no
        // change, this poll ends after that single request.
        const RawReply list = timed(
            [&] {
                return fetchRaw(m_base + "spisok.ini", kReader, kReaderPassword, {},
                                computer.watch.conditions());
            },
            ok);
        if (!computer.watch.changed(list))
            return;
        // The answer is remembered before the downloads, so the next poll is conditional against
        // it.
        computer.watch.remember(list);
        // The file names are Cyrillic, so they are percent-encoded into the URL.
        for (const QString &name : kSchemes) {
            timed(
                [&] {
                    return fetchRaw(m_base + QUrl::toPercentEncoding(name + ".ini"), kReader,
                                    kReaderPassword);
                },
                ok);
        }
        // The calendar is the one request whose 404 still counts as success.
        timed([&] { return fetchRaw(m_base + "calendar.ini", kReader, kReaderPassword); }, ok,
              true);
        // The computer's name is its number padded to four digits: computer 7 becomes "pc0007".
        ComputerStatus status;
        status.computer = QStringLiteral("pc%1").arg(computer.number, 4, 10, QLatin1Char('0'));
        status.mode = QStringLiteral("server");
        status.scheme = kSchemes[0];
        status.written = statusTime(QDateTime::currentDateTime());
        QElapsedTimer answer;
        answer.start();
        // The upload returns a PutResult rather than a RawReply, so it is timed here by hand. It
        // counts as success when `written()`.
        const PutResult put = httpPut(m_base + "status/" + status.computer + ".txt",
                                      statusFileBody(status), kReader, kReaderPassword);
        m_totals.add(answer.nsecsElapsed() / 1e6, put.written());
        // Stamped after the status upload, on the run's clock, so `main` can compare it with the
        // moment of the publish.
        computer.refreshedMs = clock.elapsed();
    }

    QString m_base;
    std::vector<Computer> m_computers;
    Totals &m_totals;
};

// Works on its own sorted copy. The index is size × share truncated, then clamped to the last
// element. For example, 1,000 values at 0.99 give index 990, and 50 values give index 49. An empty
// list gives 0.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(values.size() * share))];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // At least one computer and at least ten seconds. A non-numeric argument reads as 0 and is
    // raised to those floors.
    const int computers = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    const int seconds = argc > 2 ? std::max(10, atoi(argv[2])) : 300;
    NginxSite site(QStringLiteral("/usr/sbin/nginx"), QStringLiteral(BELLS_NGINX_SITE),
                   { kReader, kReaderPassword, kPublisher, kPublisherPassword });
    QString error;
    if (!site.start(error)) {
        std::fprintf(stderr, "bench_district: %s\n", qPrintable(error));
        return 1;
    }
    // The files as the first publish left them, and the handshake that names nginx's port.
    const QDir www(site.www());
    // The list and both schemes (from 8:00) are written straight into nginx's folder. The publish
    // later sends schemes from 8:05, so it changes the files.
    QFile list(www.filePath("zvonok/spisok.ini"));
    if (!list.open(QIODevice::WriteOnly) || list.write(uploadBody(listLines())) < 0)
        return 1;
    list.close();
    for (const QString &name : kSchemes) {
        QFile file(www.filePath("zvonok/" + name + ".ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write(uploadBody(scheme("8:00"))) < 0)
            return 1;
    }
    // A server that does only the handshake, naming nginx's port. The publish connects to its
    // handshake port.
    SchoolServerConfig handshake;
    handshake.handshakeOnly = true;
    handshake.httpPort = site.port();
    handshake.user = kReader;
    handshake.password = kReaderPassword;
    SchoolServerThread handshakeServer(handshake);

    Totals totals;
    // Built before the clock starts, so every computer's first poll is measured from the clock's
    // start.
    District district(site.port(), computers, totals);
    QElapsedTimer clock;
    clock.start();
    const qint64 endMs = qint64(seconds) * 1000;
    std::vector<QThread *> threads;
    for (int part = 0; part < kThreads; ++part) {
        // The threads capture `district`, `clock` and `endMs` by reference. All three outlive the
        // threads, because `main` waits for every thread below.
        threads.push_back(QThread::create([&, part] { district.run(part, clock, endMs); }));
        threads.back()->start();
    }

    // The publish, once every computer has had its first refresh and a minute has passed.
    const qint64 publishAtMs = std::max<qint64>(endMs / 2, kPollMs + 5000);
    QThread::msleep(std::max<qint64>(0, publishAtMs - clock.elapsed()));
    // The publishing seat's local copies, with schemes starting at 8:05.
    QTemporaryDir seat; // the publishing computer's local folder
    TextFile::writeLines(QDir(seat.path()).filePath("spisok.ini"), listLines());
    for (const QString &name : kSchemes)
        TextFile::writeLines(QDir(seat.path()).filePath(name + ".ini"), scheme("8:05"));
    // Taken before the publish starts, so each computer's delay includes the publish itself.
    const qint64 publishedMs = clock.elapsed();
    const PublishOutcome outcome = publishSchedules(
        { "127.0.0.1", QString::number(handshakeServer.server()->handshakePort()), kPublisher,
          kPublisherPassword },
        readLocalSchedules(seat.path()));
    // Each thread returns once the clock passes `endMs`. Then it is deleted.
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }

    // `refreshedMs` holds a computer's latest refresh. A computer counts as reached when that
    // refresh came at or after the publish, and its delay is that refresh's time minus
    // `publishedMs`.
    qint64 slowestMs = 0;
    int reached = 0;
    for (const Computer &computer : district.computers()) {
        if (computer.refreshedMs >= publishedMs) {
            ++reached;
            slowestMs = std::max(slowestMs, computer.refreshedMs - publishedMs);
        }
    }
    // Requests per second are taken over the whole time elapsed, including the wait for the
    // threads.
    const double elapsedS = clock.elapsed() / 1000.0;
    std::printf(
        "district: %d computers on one nginx for %d s: %.1f requests/s, answer p99 %.2f ms, "
        "errors %ld of %ld\n",
        computers, seconds, totals.requests / elapsedS, percentile(totals.answerMs, 0.99),
        totals.errors, totals.requests);
    std::printf("district: publish (%s) reached %d of %d computers, the last after %.1f s\n",
                outcome.published ? "ok" : qPrintable(outcome.message), reached, computers,
                slowestMs / 1000.0);
    // Succeeds only when no request failed and the publish went through.
    return totals.errors == 0 && outcome.published ? 0 : 1;
}
