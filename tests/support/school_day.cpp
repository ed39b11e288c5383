/*
 * Builds a running school day over the current directory for a test. Globals are reset and pointed
 * at that directory, settings are opened and loaded, music and voice files are gathered, the
 * scheme list and its four messages are read, and the first scheme, if any, is started and ticked
 * once. Every player the day makes is a RecordingPlayer, so bells() and music() cast to it, and
 * runSecond() fixes the clock before each tick.
 */
#include "support/school_day.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/schedule/file_lister.h"
#include "core/schedule/quiet_day.h"
#include "core/schedule/scheme_list.h"
#include "core/schedule/scheme_paths.h"
#include "core/settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

QStringList filesUnder(const QString &relative)
{
    const QString folder = QDir::current().filePath(relative);
    QStringList files;
    GetAllFiles(folder, folder, files);
    return files;
}

} // namespace

// The factory makes every player of the day, which is what the casts in bells() and music() rely
// on.
SchoolDay::SchoolDay() : day(&settings, [] { return std::make_unique<RecordingPlayer>(); })
{
    resetGlobals();
    adr = QDir::currentPath();
    Switch = 1;
    dir_spis = QStringLiteral("local");
    openSettingsStore(adr);
    settings.whenChanged(Cell::ZeroLesson, &day,
                         [this] { nul_ur = settings.flag(Cell::ZeroLesson) ? 1 : 0; });
    settings.load();
    day.schemeNames = [this] { return schemes; };
    QObject::connect(&day, &DayRunner::shown, &day, [this](const QString &text) { strip = text; });

    day.sounds.music = filesUnder(QStringLiteral("music"));
    mus_pl2_num = -1;
    mus_pl2_kol = static_cast<int>(day.sounds.music.size());
    for (int event = 0; event < kBellEvents; ++event)
        day.sounds.voices[event] = filesUnder(voiceFolder(static_cast<BellEvent>(event)));

    // A missing scheme list reads as an empty one, which leaves schemes empty.
    const SchemeList list = parseSchemeList(
        QFile::exists(schemeListPath()) ? TextFile::readLines(schemeListPath()) : QStringList());
    QString *messages[] = { &zakonch1, &zakonch2, &zakonch3, &zakonch4 };
    for (int i = 0; i < 4; ++i)
        *messages[i] = messageOrDefault(i, list.messages[i]);
    schemes = list.names;
    day.loadSchoolCalendar();
    day.journalStartUp();
    day.quietDay->load(Clock::bellTime().date());
    // With no schemes, nothing is started and no tick runs.
    if (schemes.isEmpty())
        return;
    shem_num = 1;
    day.startScheme(schemes.first());
    day.tick();
}

SchoolDay::~SchoolDay()
{
    closeSettingsStore();
}

RecordingPlayer *SchoolDay::bells() const
{
    return static_cast<RecordingPlayer *>(day.bellPlayer());
}

RecordingPlayer *SchoolDay::music() const
{
    return static_cast<RecordingPlayer *>(day.musicPlayer());
}

void SchoolDay::runSecond(const QDateTime &now)
{
    Clock::setFixed(now);
    day.tick();
    // musicTick runs only while the music timer is active, after the regular tick.
    if (day.musicTimer->isActive())
        day.musicTick();
}
