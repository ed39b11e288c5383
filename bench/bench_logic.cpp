// The status evaluation of one tick and the load of one scheme file, per call: the work the
// program does every second and at every scheme change. One line per figure.
#include "bench_scheme.h"
#include "core/common/text_file.h"
#include "core/schedule/scheme_file.h"
#include "core/schedule/status_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Zvon zvon = zvonFromSchemeLines(schemeFileLines(fullWeekScheme()));
    constexpr int kTicks = 200000;
    QElapsedTimer clock;
    clock.start();
    int sink = 0;
    for (int i = 0; i < kTicks; ++i) {
        const QTime now = QTime(8, 0).addSecs(i % (10 * 3600));
        sink
            += evaluateStatus({ zvon, 1 + i % 7, now, 0, QStringLiteral("a"), QStringLiteral("b") })
                   .status;
    }
    std::printf("status evaluation: %.2f us per tick\n", clock.nsecsElapsed() / 1000.0 / kTicks);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Основное.ini"));
    Shema blank;
    for (auto &row : blank)
        row.fill(QStringLiteral(" "));
    TextFile::writeLines(file, schemeFileLines(blank));
    constexpr int kLoads = 5000;
    clock.restart();
    for (int i = 0; i < kLoads; ++i)
        sink += zvonFromSchemeLines(TextFile::readLines(file, kLessonRows))[1][1].size();
    std::printf("scheme file load: %.1f us per load\n", clock.nsecsElapsed() / 1000.0 / kLoads);
    return sink < 0 ? 1 : 0;
}
