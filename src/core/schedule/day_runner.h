// The school day, once a second: the scheme in force and its times, the day's plan with the
// school calendar, the status the strip shows, which bell rings and which warning, the break
// music, the end-of-day advance to the next scheme, the quiet day and the journal of bells.
// It reads the settings model and the program's clock and says by signals what to show; the
// strip shows it.
#pragma once

#include "core/common/schedule_arrays.h"
#include "core/schedule/bell_choice.h"
#include "core/schedule/bell_journal.h"
#include "core/schedule/media_player.h"
#include "core/schedule/rung_today.h"
#include "core/schedule/school_calendar.h"
#include "core/schedule/status_engine.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QuietDay;
class SettingsModel;

// The sound files found under the data folder, full paths: the break music and each event's
// voice files, item for item as the settings window lists them.
struct SoundFiles
{
    QStringList music;
    std::array<QStringList, kBellEvents> voices; // by BellEvent
};

class DayRunner : public QObject
{
    Q_OBJECT
public:
    // What the strip is told to show with its text.
    enum class Showing {
        WithoutBells, // no schedule runs: a day without bells, a scheme without times, no list
        Waiting, // a scheme runs, with no status to show yet
        Status, // a status of the school day: the strip is shown with it
    };
    Q_ENUM(Showing)

    DayRunner(SettingsModel *settings, const PlayerFactory &makePlayer, QObject *parent = nullptr);
    ~DayRunner() override;

    // The schemes of the list in order; whoever holds the list sets it.
    std::function<QStringList()> schemeNames = [] { return QStringList(); };
    SoundFiles sounds;
    QTimer *const tickTimer; // one second; its timeout is tick()
    QTimer *const musicTimer; // the break music's tick
    QuietDay *const quietDay;
    MediaPlayer *bellPlayer() const { return m_bellPlayer.get(); }
    MediaPlayer *musicPlayer() const { return m_musicPlayer.get(); }

    // The second's work: the plan of the day, its status shown, its bells rung, music started
    // or stopped.
    void tick();
    // Reads scheme `name` into zvon; false, with zvon as it was, when it has no file.
    bool loadScheme(const QString &name);
    // Brings scheme `name` into force. One without a file that loads runs no times: the strip
    // names it over "Нет файла расписания" and nothing rings. False in that case.
    bool loadSchemeInForce(const QString &name);
    // Brings scheme `name` into force and starts the tick; its first status is taken silently.
    void startScheme(const QString &name);
    // Steps through the list's schemes (-1 back, 1 on), passing over those without a file.
    void stepScheme(int step);
    // No schedules to run: the tick rests and the strip says why.
    void rest(const QString &text);
    // The list item at position shem_num: the scheme the strip names; empty when there is none.
    QString schemeNameInForce() const;

    // Plays the event's bell; the file handed to the player, empty when there was none.
    QString playBell(BellEvent event);
    void startMusic();
    void stopMusic();
    void musicTick();

    // The last bell's line as the journal wrote it; empty before the first bell of this run.
    QString lastBellLine() const;

    // A line of the journal of bells, stamped with the bells' time.
    void journal(const QString &text);
    // The journal's line of a start of the program: its mode and data folder.
    void journalStartUp();

    // Today's bells as the strip runs them: the scheme's name and, lesson by lesson, the start,
    // end and break of the day's weekday (none on a day without bells or without a file). A
    // refresh from the server that changes them is told to the school.
    struct TodaysBells
    {
        QString name;
        QStringList times;
        bool operator==(const TodaysBells &) const = default;
    };
    TodaysBells todaysBells();
    // Around a refresh from the server: today's bells noted before it; after it, when they
    // changed, the journal's line "Расписание изменено сервером: NAME" and `bellsChangedByServer`.
    // A refresh without schedules running before it (the first one) tells nothing.
    void noteBellsBeforeRefresh();
    void tellRefreshChanges();

    // Reads the mode folder's calendar.ini against the list; its bad lines are reported.
    void loadSchoolCalendar();
    // Reads calendar.ini again when it was written, removed or made since it was last read.
    void followSchoolCalendarFile();

Q_SIGNALS:
    void shown(const QString &text, DayRunner::Showing showing);
    // A file could not be read or written; the day goes on.
    void failure(const QString &message);
    void bellsChangedByServer(const QString &scheme);
    // The calendar's bad lines, once for each change of the file or of what is wrong in it.
    void calendarProblems(const QString &message);

private:
    // The tick's timer set again where this tick came too far into its second.
    void keepToTheSecond(const QDateTime &moment);
    // What a day runs: the scheme named on the strip, its times (nullptr when its file is
    // missing), the weekday whose times ring, and the calendar's rule of the day, if any.
    struct DayPlan
    {
        QString name;
        const Zvon *times;
        int weekday;
        std::optional<CalendarRule> rule;
        bool noBells = false; // the calendar makes it a day without bells
        bool noTimes = false; // the scheme of the day has no file: nothing rings
    };
    DayPlan dayPlan(const QDate &day);
    // The times of scheme `name` from its file; nothing when it has no file. Throws when the
    // file cannot be read.
    static std::optional<Zvon> readSchemeTimes(const QString &name);
    bool reporting(const std::function<void()> &step);
    void actOnStateChange(const StatusResult &result, const QString &scheme, const QDateTime &now,
                          bool ordinaryDay);
    // Plays the bell of `event` for lesson `row` of `scheme`, due `at`, unless it has rung today
    // or its moment is not now, `lateness` seconds at most (see RungToday). `silently` counts it
    // as rung without a sound. True when it was taken.
    bool ringOnce(BellEvent event, int row, const std::optional<QTime> &at, const QString &scheme,
                  const QDateTime &now, bool silently, int lateness = kBellLatenessSeconds);
    // The bells' time before the school's clock stepped forward since the last tick; nothing
    // when it did not.
    std::optional<QTime> bellTimeBeforeStep(const QDateTime &now);
    // The newest bell a forward step of the school's clock jumped over rings, late, and the
    // journal says why.
    void ringSteppedOverBell(const StatusInput &input, const QString &scheme, const QDateTime &now,
                             QTime before);
    void quietDayChanged(bool on);
    void playNextTrack();
    void musicTrackEnded();
    void musicTrackFailed();
    void startNextTrackOfBreak();
    void journalBell(const BellJournal::Bell &bell);
    void journalMusic(const QString &file, const QString &outcome);
    void journalDayWithoutBells(const QDate &day, const QString &why);
    void bellPlaybackFailed();

    SettingsModel *m_settings;
    std::unique_ptr<MediaPlayer> m_bellPlayer;
    std::unique_ptr<MediaPlayer> m_musicPlayer;
    int m_failedTracks = 0;
    bool m_schemeFileMissing = false; // the scheme in force has no file: no times, no bells
    RungToday m_rungToday; // the bells of today that have rung
    BellJournal::Bell m_lastBell; // the last bell's journal entry, for a playback that fails
    QDate m_dayWithoutBellsJournaled; // a day without bells is written down once
    QList<CalendarRule> m_calendar; // the school calendar's rules; empty without calendar.ini
    QString m_calendarStamp; // the path, size and time of the calendar.ini read
    struct
    {
        QDate day;
        QString name;
        Zvon times;
        bool loaded = false;
    } m_dayScheme; // the scheme a calendar rule brings in for one day
    // The day whose end brought the next scheme into force: that scheme starts the next day.
    QDate m_dayEndedOn;
    QString m_dayEndedScheme; // the scheme it brought in; bringing it in again keeps the day's end
    bool m_calendarDay = false; // today's bells are a calendar rule's: no scheme follows them
    std::optional<qint64> m_tickBellOffsetMs; // the school's clock offset of the last tick
    QString m_calendarProblemsShown; // the calendar read and its problems last reported
    std::optional<TodaysBells> m_bellsBeforeRefresh;
};
