#include "core/schedule/day_runner.h"

#include "core/common/app_error.h"
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/schedule/clock_step.h"
#include "core/schedule/quiet_day.h"
#include "core/schedule/scheme_file.h"
#include "core/schedule/scheme_name.h"
#include "core/schedule/scheme_paths.h"
#include "core/schedule/tick_phase.h"
#include "core/schedule/warning_bell.h"
#include "core/settings/settings_model.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

DayRunner::DayRunner(SettingsModel *settings, const PlayerFactory &makePlayer, QObject *parent)
    : QObject(parent), tickTimer(new QTimer(this)), musicTimer(new QTimer(this)),
      quietDay(new QuietDay(settings, this)), m_settings(settings), m_bellPlayer(makePlayer()),
      m_musicPlayer(makePlayer())
{
    tickTimer->setObjectName(QStringLiteral("Timer2"));
    tickTimer->setInterval(kTickMs);
    tickTimer->setTimerType(Qt::PreciseTimer); // a coarse one may come up to 50 ms late
    connect(tickTimer, &QTimer::timeout, this, &DayRunner::tick);
    musicTimer->setObjectName(QStringLiteral("Timer1"));
    musicTimer->setInterval(7000);
    connect(musicTimer, &QTimer::timeout, this, &DayRunner::musicTick);
    connect(m_bellPlayer.get(), &MediaPlayer::failed, this, &DayRunner::bellPlaybackFailed);
    connect(m_musicPlayer.get(), &MediaPlayer::finished, this, &DayRunner::musicTrackEnded);
    connect(m_musicPlayer.get(), &MediaPlayer::failed, this, &DayRunner::musicTrackFailed);
    settings->whenChanged(Cell::MusicVolume, this, [this] {
        m_musicPlayer->setVolume(m_settings->number(Cell::MusicVolume) / 100.0);
    });
    // Switched off, the music stops at once, not at the music's next tick.
    settings->whenChanged(Cell::BreakMusic, this, [this] {
        if (!m_settings->flag(Cell::BreakMusic)
            && (musicTimer->isActive() || m_musicPlayer->isPlaying()))
            stopMusic();
    });
    connect(quietDay, &QuietDay::changed, this, &DayRunner::quietDayChanged);
    connect(quietDay, &QuietDay::notStored, this, &DayRunner::failure);
    stop_obnov_spis = 0;
    star_status = 0;
    start_prog = 1;
}

DayRunner::~DayRunner() = default;

bool DayRunner::reporting(const std::function<void()> &step)
{
    return catchingErrors(step, [this](const QString &message) { Q_EMIT failure(message); });
}

QString DayRunner::schemeNameInForce() const
{
    return schemeNames().value(shem_num - 1);
}

void DayRunner::keepToTheSecond(const QDateTime &moment)
{
    const int interval = nextTickInterval(moment.time().msec());
    if (tickTimer->isActive() && tickTimer->interval() != interval)
        tickTimer->setInterval(interval); // counts from now
}

void DayRunner::rest(const QString &text)
{
    tickTimer->stop();
    Q_EMIT shown(text, Showing::WithoutBells);
}

void DayRunner::tick()
{
    const QDateTime moment = Clock::bellTime();
    keepToTheSecond(moment);
    const bool firstStatus = start_prog == 1; // taken silently, the warning's too
    const std::optional<QTime> beforeStep = bellTimeBeforeStep(moment);
    quietDay->isOn(moment.date()); // a quiet day ends at midnight
    followSchoolCalendarFile(); // a calendar edited by hand or in its window counts at once
    const DayPlan plan = dayPlan(moment.date());
    m_calendarDay = plan.rule.has_value();
    // A day without bells, or a scheme without times: the name and why, nothing rings or plays.
    if (plan.noBells)
        journalDayWithoutBells(moment.date(), plan.rule->text);
    if (plan.noBells || plan.noTimes) {
        Q_EMIT shown(
            plan.name + QStringLiteral("\r\n")
                + (plan.noBells ? plan.rule->text : QStringLiteral("Нет файла расписания")),
            Showing::WithoutBells);
        if (musicTimer->isActive())
            stopMusic();
        return;
    }
    // The whole tick works on this copy: the end of the day may bring the next scheme's times
    // into zvon halfway through it.
    const Zvon times = *plan.times;
    const StatusInput input { times, plan.weekday, moment.time(), nul_ur, zakonch1, zakonch3 };
    StatusResult result = evaluateStatus(input);
    // A scheme that came into force at the end of today starts tomorrow: its later lessons
    // must not ring today.
    const bool dayEnded = m_dayEndedOn == moment.date();
    if (dayEnded && result.status != StatusNone)
        result = dayOverStatus(zakonch1);
    const QString text = plan.name + QStringLiteral("\r\n") + result.secondLine;
    if (result.status == StatusNone) {
        Q_EMIT shown(text, Showing::Waiting);
        return;
    }
    if (start_prog == 1) {
        star_status = result.status;
        start_prog = 0;
    }
    if (result.stopObnovSpis)
        stop_obnov_spis = *result.stopObnovSpis;

    Q_EMIT shown(text, Showing::Status);
    if (result.status != StatusBreak && musicTimer->isActive())
        stopMusic();
    if (beforeStep && !firstStatus && !dayEnded)
        ringSteppedOverBell(input, plan.name, moment, *beforeStep);
    actOnStateChange(result, plan.name, moment, !plan.rule);
    const std::optional<WarningDue> warning
        = dayEnded ? std::nullopt : warningDue(input, warningLeadMinutesOf(*m_settings));
    if (warning)
        ringOnce(BellEvent::Warning, warning->row, warning->at, plan.name, moment, firstStatus);
    // A quiet day's music was stopped when it was switched on; none starts while it lasts.
    if (result.status == StatusBreak && m_settings->flag(Cell::BreakMusic)
        && !quietDay->isOn(moment.date()) && !musicTimer->isActive())
        startMusic();
}

std::optional<QTime> DayRunner::bellTimeBeforeStep(const QDateTime &now)
{
    const qint64 offset = Clock::bellOffsetMs();
    const std::optional<qint64> previous = m_tickBellOffsetMs;
    m_tickBellOffsetMs = offset;
    if (!previous || offset <= *previous)
        return std::nullopt;
    const QDateTime before = now.addMSecs(*previous - offset);
    if (before.date() != now.date())
        return std::nullopt; // from yesterday: today's bells before now are all new
    return before.time();
}

void DayRunner::ringSteppedOverBell(const StatusInput &input, const QString &scheme,
                                    const QDateTime &now, QTime before)
{
    const std::optional<SteppedOverBell> bell
        = newestSteppedOverBell(input, warningLeadMinutesOf(*m_settings), before);
    if (!bell
        || !ringOnce(bell->event, bell->row, bell->at, scheme, now, false, kSteppedOverBellSeconds))
        return;
    journal(QStringLiteral("Звонок %1 дан с опозданием: время звонков перешло вперёд по часам "
                           "сервера (с %2)")
                .arg(bell->at.toString(QStringLiteral("HH:mm:ss")),
                     before.toString(QStringLiteral("HH:mm:ss"))));
}

void DayRunner::actOnStateChange(const StatusResult &result, const QString &scheme,
                                 const QDateTime &now, bool ordinaryDay)
{
    if (result.status == star_status)
        return;
    star_status = result.status;
    const auto ring
        = [&](BellEvent event) { ringOnce(event, result.row, result.since, scheme, now, false); };
    switch (result.status) {
    case StatusBeforeLessons:
        stop_obnov_spis = 0;
        break;
    case StatusLesson:
        ring(BellEvent::LessonStart);
        break;
    case StatusBreak:
        ring(BellEvent::Break);
        break;
    case StatusLessonsOver:
        stop_obnov_spis = 0;
        ring(BellEvent::LessonsOver);
        // A calendar day never advances.
        if (m_settings->flag(Cell::SchemesInOrder) && ordinaryDay) {
            stepScheme(1); // the next scheme comes into force, taken silently on the next tick
            m_dayEndedOn = now.date();
            m_dayEndedScheme = schemeNameInForce();
        }
        break;
    }
}

bool DayRunner::ringOnce(BellEvent event, int row, const std::optional<QTime> &at,
                         const QString &scheme, const QDateTime &now, bool silently, int lateness)
{
    if (!at || !m_rungToday.take({ now.date(), scheme, row, event }, *at, now, lateness))
        return false;
    if (silently)
        return true;
    BellJournal::Bell bell { now, scheme, row - nul_ur, BellJournal::eventName(event), {}, {} };
    if (!m_settings->flag(Cell::BellsOn)) {
        bell.outcome = BellJournal::kBellsOff;
    } else if (quietDay->isOn(now.date())) {
        bell.outcome = QuietDay::kName;
    } else {
        bell.file = playBell(event);
        bell.outcome = !bell.file.isEmpty() && QFileInfo::exists(bell.file) ? BellJournal::kPlays
                                                                            : BellJournal::kNoFile;
    }
    journalBell(bell);
    return true;
}

void DayRunner::stepScheme(int step)
{
    m_dayEndedOn = QDate(); // a scheme the user picks runs at once
    // A listed scheme without a file that loads is passed over: the position moves only to a
    // scheme whose times were read, so the strip never names one scheme over another's times.
    const QStringList names = schemeNames();
    const int count = static_cast<int>(names.size());
    for (int tried = 1; tried < count; ++tried) {
        const int position = ((shem_num - 1 + step * tried) % count + count) % count + 1;
        bool loaded = false;
        reporting([&] { loaded = loadScheme(names[position - 1]); });
        if (loaded) {
            shem_num = position;
            m_schemeFileMissing = false;
            return;
        }
    }
}

std::optional<Zvon> DayRunner::readSchemeTimes(const QString &name)
{
    if (!isUsableSchemeName(name) || !QFile::exists(schemeFilePath(name)))
        return std::nullopt;
    return zvonFromSchemeLines(TextFile::readLines(schemeFilePath(name), kLessonRows));
}

bool DayRunner::loadScheme(const QString &name)
{
    const std::optional<Zvon> times = readSchemeTimes(name);
    if (!times)
        return false;
    zvon = *times;
    start_prog = 1;
    return true;
}

bool DayRunner::loadSchemeInForce(const QString &name)
{
    bool loaded = false;
    reporting([&] { loaded = loadScheme(name); });
    m_schemeFileMissing = !loaded;
    return loaded;
}

void DayRunner::startScheme(const QString &name)
{
    // The scheme the day's end brought in, brought into force again (the settings window
    // closed, say), still starts tomorrow; any other runs at once.
    if (name != m_dayEndedScheme)
        m_dayEndedOn = QDate();
    loadSchemeInForce(name);
    start_prog = 1;
    star_status = 0;
    tickTimer->start();
}
