#include "ui/shell/time_widget.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/schedule/clock_step.h"
#include "core/schedule/scheme_file.h"
#include "core/schedule/scheme_name.h"
#include "core/schedule/scheme_paths.h"
#include "core/schedule/status_engine.h"
#include "core/schedule/warning_bell.h"
#include "core/settings/autostart.h"
#include "core/settings/settings_model.h"
#include "core/shell/strip_placement.h"
#include "ui/common/error_report.h"
#include "ui/common/window_placement.h"
#include "ui/settings/settings_window.h"
#include "ui/shell/arrow_image.h"
#include "ui/shell/compositing.h"
#include "ui/shell/quiet_day.h"
#include "ui/shell/window_shape.h"
#include "ui/timetable/timetable_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

TForm1 *Form1 = nullptr;

TForm1::TForm1(SettingsModel *settings, const PlayerFactory &makePlayer)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_settings(settings), m_bellPlayer(makePlayer()), m_musicPlayer(makePlayer())
{
    makeDesktopOverlay(this);
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Время"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(302, 299);

    Label1 = new QLabel(QStringLiteral("Перейдите в настройки"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText); // scheme names and calendar texts come from servers
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: #FFFFFF"));

    Image1 = new ArrowImage(ArrowImage::Left, QColor(0xFF, 0xFF, 0xFF), this);
    Image2 = new ArrowImage(ArrowImage::Right, QColor(0xFF, 0xFF, 0xFF), this);
    Image3 = new ArrowImage(ArrowImage::Left, QColor(0x02, 0x02, 0x02), this);
    Image4 = new ArrowImage(ArrowImage::Right, QColor(0x02, 0x02, 0x02), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3->setObjectName(QStringLiteral("Image3"));
    Image4->setObjectName(QStringLiteral("Image4"));
    connect(Image1, &ArrowImage::clicked, this, &TForm1::Image1Click);
    connect(Image3, &ArrowImage::clicked, this, &TForm1::Image1Click);
    connect(Image2, &ArrowImage::clicked, this, &TForm1::Image2Click);
    connect(Image4, &ArrowImage::clicked, this, &TForm1::Image2Click);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Image1);
    layout->addWidget(Image3);
    layout->addWidget(Label1, 1);
    layout->addWidget(Image2);
    layout->addWidget(Image4);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(7000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    MediaPlayer1 = m_bellPlayer.get();
    connect(MediaPlayer1, &MediaPlayer::failed, this, &TForm1::bellPlaybackFailed);
    MediaPlayer2 = m_musicPlayer.get();
    connect(MediaPlayer2, &MediaPlayer::finished, this, &TForm1::musicTrackEnded);
    connect(MediaPlayer2, &MediaPlayer::failed, this, &TForm1::musicTrackFailed);
    settings->whenChanged(Cell::WhiteText, this,
                          [this] { setTextColour(m_settings->flag(Cell::WhiteText)); });
    settings->whenChanged(Cell::WidgetShown, this,
                          [this] { setVisible(m_settings->flag(Cell::WidgetShown)); });
    settings->whenChanged(Cell::MusicVolume, this, [this] {
        MediaPlayer2->setVolume(m_settings->number(Cell::MusicVolume) / 100.0);
    });

    adr = QDir::currentPath();
    avtozagr = findStartupFolder();
    move(-width(), -height());
    buildTray();
    stop_obnov_spis = 0;
    star_status = 0;
    start_prog = 1;
}

TForm1::~TForm1() = default;

void TForm1::showWithoutSchedules(const QString &text)
{
    hideArrows();
    Timer2->stop();
    Label1->setText(text);
    Form2->Rectangle3->setProperty("tag", 0);
}

void TForm1::Timer2Timer()
{
    Soob();
}

QString TForm1::schemeNameInForce() const
{
    const QListWidgetItem *item = Form3->sListView2->item(shem_num - 1);
    return item ? item->text() : QString();
}

void TForm1::Soob()
{
    const QDateTime moment = Clock::bellTime();
    const bool firstStatus = start_prog == 1; // taken silently, the warning's too
    const std::optional<QTime> beforeStep = bellTimeBeforeStep(moment);
    quietDay->isOn(moment.date()); // a quiet day ends at midnight, its icon with it
    followSchoolCalendarFile(); // a calendar edited by hand or in its window counts at once
    const DayPlan plan = dayPlan(moment.date());
    m_calendarDay = plan.rule.has_value();
    // A day without bells, or a scheme without times: the name and why, nothing rings or plays.
    const bool noBells = plan.rule && plan.rule->kind == CalendarRule::Kind::NoBells;
    const bool noTimes = plan.rule && plan.rule->kind == CalendarRule::Kind::Scheme
        ? plan.times == nullptr
        : m_schemeFileMissing;
    if (noBells)
        journalDayWithoutBells(moment.date(), plan.rule->text);
    if (noBells || noTimes) {
        Label1->setText(plan.name + QStringLiteral("\r\n")
                        + (noBells ? plan.rule->text : QStringLiteral("Нет файла расписания")));
        Form2->Rectangle3->setProperty("tag", 0);
        if (Timer1->isActive())
            StopMusic();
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
    Form2->Rectangle3->setProperty("tag", 1);
    const QString text = plan.name + QStringLiteral("\r\n") + result.secondLine;
    if (result.status == StatusNone) {
        Label1->setText(text);
        return;
    }
    if (start_prog == 1) {
        star_status = result.status;
        start_prog = 0;
    }
    if (result.stopObnovSpis)
        stop_obnov_spis = *result.stopObnovSpis;

    if (!Form3->isVisible() && !Form2->isVisible() && m_settings->flag(Cell::WidgetShown)
        && !overFullScreen)
        show();
    Label1->setText(text);
    shapeToContent(this, compositingActive()); // the new text's own shape, at once
    Form2->Label3->setText(Label1->text());
    if (result.status != StatusBreak && Timer1->isActive())
        StopMusic();
    if (beforeStep && !firstStatus && !dayEnded)
        ringSteppedOverBell(input, plan.name, moment, *beforeStep);
    actOnStateChange(result, plan.name, moment, !plan.rule);
    const std::optional<WarningDue> warning
        = dayEnded ? std::nullopt : warningDue(input, warningLeadMinutesOf(*m_settings));
    if (warning)
        ringOnce(BellEvent::Warning, warning->row, warning->at, plan.name, moment, firstStatus);
    // A quiet day's music was stopped when it was switched on; none starts while it lasts.
    if (result.status == StatusBreak && m_settings->flag(Cell::BreakMusic)
        && !quietDay->isOn(moment.date()) && !Timer1->isActive())
        StartMusic();
}

std::optional<QTime> TForm1::bellTimeBeforeStep(const QDateTime &now)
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

void TForm1::ringSteppedOverBell(const StatusInput &input, const QString &scheme,
                                 const QDateTime &now, QTime before)
{
    const std::optional<SteppedOverBell> bell
        = newestSteppedOverBell(input, warningLeadMinutesOf(*m_settings), before);
    if (!bell
        || !ringOnce(bell->event, bell->row, bell->at, scheme, now, false,
                     kSteppedOverBellSeconds))
        return;
    journal(QStringLiteral("Звонок %1 дан с опозданием: время звонков перешло вперёд по часам "
                           "сервера (с %2)")
                .arg(bell->at.toString(QStringLiteral("HH:mm:ss")),
                     before.toString(QStringLiteral("HH:mm:ss"))));
}

void TForm1::actOnStateChange(const StatusResult &result, const QString &scheme,
                              const QDateTime &now, bool ordinaryDay)
{
    if (result.status == star_status)
        return;
    star_status = result.status;
    const auto ring = [&](BellEvent event) {
        ringOnce(event, result.row, result.since, scheme, now, false);
    };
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
            Image2Click(); // the next scheme comes into force, taken silently on the next tick
            m_dayEndedOn = now.date();
            m_dayEndedScheme = schemeNameInForce();
        }
        break;
    }
}

bool TForm1::ringOnce(BellEvent event, int row, const std::optional<QTime> &at,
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
        bell.outcome = quietDay->action->text();
    } else {
        bell.file = PlayBell(event);
        bell.outcome = !bell.file.isEmpty() && QFileInfo::exists(bell.file) ? BellJournal::kPlays
                                                                           : BellJournal::kNoFile;
    }
    journalBell(bell);
    return true;
}

void TForm1::Image1Click()
{
    stepToScheme(-1);
}

void TForm1::Image2Click()
{
    stepToScheme(1);
}

void TForm1::stepToScheme(int step)
{
    m_dayEndedOn = QDate(); // a scheme the user picks runs at once
    // A listed scheme without a file that loads is passed over: the position moves only to a
    // scheme whose times were read, so the strip never names one scheme over another's times.
    const int count = Form3->sListView2->count();
    for (int tried = 1; tried < count; ++tried) {
        const int position = ((shem_num - 1 + step * tried) % count + count) % count + 1;
        bool loaded = false;
        reportingErrors([&] { loaded = LoadFile(Form3->sListView2->item(position - 1)->text()); });
        if (loaded) {
            shem_num = position;
            m_schemeFileMissing = false;
            return;
        }
    }
}

std::optional<Zvon> TForm1::readSchemeTimes(const QString &name)
{
    if (!isUsableSchemeName(name) || !QFile::exists(schemeFilePath(name)))
        return std::nullopt;
    return zvonFromSchemeLines(TextFile::readLines(schemeFilePath(name), kLessonRows));
}

bool TForm1::LoadFile(const QString &im)
{
    const std::optional<Zvon> times = readSchemeTimes(im);
    if (!times)
        return false;
    zvon = *times;
    start_prog = 1;
    return true;
}

bool TForm1::loadSchemeInForce(const QString &im)
{
    bool loaded = false;
    reportingErrors([&] { loaded = LoadFile(im); });
    m_schemeFileMissing = !loaded;
    return loaded;
}

void TForm1::startScheme(const QString &im)
{
    // The scheme the day's end brought in, brought into force again (the settings window
    // closed, say), still starts tomorrow; any other runs at once.
    if (im != m_dayEndedScheme)
        m_dayEndedOn = QDate();
    loadSchemeInForce(im);
    start_prog = 1;
    star_status = 0;
    Timer2->start();
}

void TForm1::hideArrows()
{
    for (ArrowImage *arrow : { Image1, Image2, Image3, Image4 })
        arrow->hide();
}

void TForm1::showArrows(bool whiteText)
{
    Image1->setVisible(whiteText);
    Image2->setVisible(whiteText);
    Image3->setVisible(!whiteText);
    Image4->setVisible(!whiteText);
}

void TForm1::setTextColour(bool white)
{
    hideArrows();
    Label1->setStyleSheet(white ? QStringLiteral("color: #FFFFFF")
                                : QStringLiteral("color: #020202"));
    showArrows(white);
}

void TForm1::placeOverTaskbar()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Centred over the primary screen's taskbar, at the bottom unless the taskbar stands along
    // the top; a new resolution, primary screen or taskbar is caught up with on the next
    // placement.
    const QRect area = screen->geometry();
    move(stripTopLeft(area, horizontalTaskbar(area, screen->availableGeometry()), size()));
    shapeToContent(this, compositingActive());
    raise();
}
