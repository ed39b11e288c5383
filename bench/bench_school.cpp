/*
 * Builds what the benchmarks run on. BenchSchool writes ten identical scheme files, the list
 * naming them, a timetable, a room list and a menu page under a temporary root. It then starts the
 * school server on that root with a single user and password. BenchProgram makes a fresh temporary
 * folder the current directory before creating every window. `useServer` then points the program's
 * server globals at a running BenchSchool's ports and credentials.
 */
#include "bench_school.h"

#include "bench_scheme.h"

#include "app/all_windows.h"
#include "core/common/globals.h"
#include "core/schedule/scheme_file.h"
#include "ui/shell/qt_media_player.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

const QString kUser = QStringLiteral("zvonok");
const QString kPassword = QStringLiteral("bench");
constexpr int kClasses = 40;
constexpr int kLessons = 8;

void writeUtf8(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

QString timetable()
{
    // The header gives 8 lessons and 40 classes. Next come the class names, each closed by "$":
    // class j is grade 5 + (j−1)/4, with the letters taken in turn, so j = 5 gives "6А". Then each
    // lesson holds 40 triples of subject, room 100–159 and teacher, and is closed by "|".
    QString text = QStringLiteral("rasp||Школа||%1||%2||").arg(kLessons).arg(kClasses);
    for (int j = 1; j <= kClasses; ++j)
        text += QStringLiteral("%1%2$")
                    .arg(5 + (j - 1) / 4)
                    .arg(QStringLiteral("АБВГ")[(j - 1) % 4]);
    text += QStringLiteral("||");
    for (int i = 1; i <= kLessons; ++i) {
        for (int j = 1; j <= kClasses; ++j)
            text += QStringLiteral("Предмет %1$%2$Учитель %3$")
                        .arg(i)
                        .arg(100 + (i * 7 + j * 3) % 60)
                        .arg((i + j) % 50);
        text += QLatin1Char('|');
    }
    return text;
}

QString roomList()
{
    QString text;
    // Rooms 100 to 169, seventy in all, each followed by "/".
    for (int room = 100; room < 170; ++room)
        text += QString::number(room) + QLatin1Char('/');
    return text;
}

} // namespace

BenchSchool::BenchSchool(const QString &date)
{
    QString list = QStringLiteral("Конец\nКонец 2\n---\nНачало\nНачало 2\n---\n");
    const QString scheme = schemeFileLines(fullWeekScheme()).join(QLatin1Char('\n'));
    // Each of the ten schemes gets its name in the list and its own file with the same content.
    for (int n = 1; n <= 10; ++n) {
        list += QStringLiteral("Схема %1\n").arg(n);
        writeUtf8(m_root.filePath(QStringLiteral("zvonok/Схема %1.ini").arg(n)), scheme);
    }
    writeUtf8(m_root.filePath(QStringLiteral("zvonok/spisok.ini")), list);
    writeUtf8(m_root.filePath(QStringLiteral("raspisanie/%1.ini2").arg(date)), timetable());
    writeUtf8(m_root.filePath(QStringLiteral("raspisanie/kab.ini")), roomList());
    writeUtf8(m_root.filePath(QStringLiteral("menu/%1.ini").arg(date)),
              QStringLiteral("<html><body><h1>Меню</h1><p>Завтрак: каша, чай.</p>"
                             "<p>Обед: суп, котлета, компот.</p></body></html>"));
    // The server is started only after every file is in place.
    m_server = std::make_unique<SchoolServerThread>(
        SchoolServerConfig { m_root.path(), kUser, kPassword });
}

BenchProgram::BenchProgram()
{
    // Every relative path the windows use from here on resolves inside the temporary folder.
    QDir::setCurrent(m_data.path());
    createAllWindows(makeQtMediaPlayer, StartUp::Run);
    makeFreeRoomsWindow(); // made after the strip's first frame; the benchmark goes on before
}

BenchProgram::~BenchProgram()
{
    destroyAllWindows();
}

void BenchProgram::useServer(const BenchSchool &school)
{
    // The same globals a handshake would set, here filled from the school's own ports.
    ip_serv = QStringLiteral("127.0.0.1");
    port_serv = QString::number(school.handshakePort());
    port_HTTP = QString::number(school.httpPort());
    login_HTTP = kUser;
    pas_HTTP = kPassword;
}

// A nested event loop that a single-shot timer quits after `ms`.
void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
