/*
 * Runs the side panel, a frameless, always-on-top column of three picture buttons that slides out
 * from the left edge of the strip's screen and back. A mouse move over a button starts Timer1,
 * whose frames step the motion and reshape the window. A step may start Timer2, which slides the
 * panel back after a second. Every event that may change placement calls placeSoon, which gathers
 * them through the zero-interval Timer3 into one pass. That pass reshapes, raises, shows or hides
 * the panel, and puts it back at rest unless it is moving.
 */
#include "ui/shell/side_panel.h"

#include "core/common/globals.h"
#include "core/settings/settings_model.h"
#include "ui/common/error_report.h"
#include "ui/common/named_control.h"
#include "ui/common/picture_button.h"
#include "ui/common/pictures.h"
#include "ui/common/window_placement.h"
#include "ui/shell/desktop_watch.h"
#include "ui/shell/strip_screen.h"
#include "ui/shell/window_shape.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kButtonWidth = 105;
constexpr int kButtonHeight = 100;
// One animation frame; nothing faster ever runs, and nothing at all while the panel rests.
constexpr int kFrameMs = 16;

} // namespace

TForm4::TForm4(SettingsModel *settings)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_settings(settings)
{
    // "Отображать боковую панель" shows or hides it at once.
    settings->whenChanged(Cell::SidePanelShown, this,
                          [this] { setVisible(m_settings->flag(Cell::SidePanelShown)); });
    makeDesktopOverlay(this);
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Информационная панель"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The order fixes each button's place: button i sits 100·i px down, so sImage1, sImage2 and
    // sImage3 are Timetable, Menu and Bells.
    const std::array<std::pair<PanelButton, const char *>, 3> buttons = {
        std::pair { PanelButton::Timetable, "Расписание уроков" },
        std::pair { PanelButton::Menu, "Меню" },
        std::pair { PanelButton::Bells, "Расписание звонков" },
    };
    std::array<PictureButton *, 3> made {};
    for (int i = 0; i < 3; ++i) {
        auto *button = new PictureButton(QString::fromUtf8(buttons[i].second), this);
        button->setObjectName(QStringLiteral("sImage%1").arg(i + 1));
        button->setPixmap(panelButtonPicture(buttons[i].first, devicePixelRatioF()));
        button->setGeometry(0, kButtonHeight * i, kButtonWidth, kButtonHeight);
        // A mouse move over any of the three buttons starts the slide.
        connect(button, &PictureButton::mouseMoved, this, &TForm4::sImage1MouseMove);
        made[i] = button;
    }
    sImage1 = made[0];
    sImage2 = made[1];
    sImage3 = made[2];
    connect(sImage1, &PictureButton::clicked, this, &TForm4::sImage1Click);
    connect(sImage2, &PictureButton::clicked, this, &TForm4::sImage2Click);
    connect(sImage3, &PictureButton::clicked, this, &TForm4::sImage3Click);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(kFrameMs);
    connect(Timer1, &QTimer::timeout, this, &TForm4::Timer1Timer);
    Timer2 = named(new QTimer(this), "Timer2");
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TForm4::Skrit);
    Timer3 = named(new QTimer(this), "Timer3");
    Timer3->setSingleShot(true);
    Timer3->setInterval(0);
    connect(Timer3, &QTimer::timeout, this, &TForm4::Timer3Timer);
    DesktopWatch *desktop = DesktopWatch::instance();
    connect(desktop, &DesktopWatch::changed, this, &TForm4::placeSoon);
    connect(desktop, &DesktopWatch::coveredOver, this, &TForm4::placeSoon);
    for (const SettingCell cell : { Cell::HideOverFullScreen, Cell::StripAlong, Cell::StripScreen })
        settings->whenChanged(cell, this, [this] { placeSoon(); });
    followScreens();

    resize(kButtonWidth, 3 * kButtonHeight);
    // Where this is false the panel never slides: it rests at x 0 and mouse moves are ignored.
    m_slides = programPlacesWindows();
    setVisible(m_settings->flag(Cell::SidePanelShown));
    // At rest the panel stands 97 px left of the screen's edge, so 8 px of the 105 px buttons
    // show. The 97 is also the reach handed to stepPanelMotion each frame.
    flx = -97;
    smes = 20;
    placeAtRest();
    mov = 0;
    placeSoon();
}

void TForm4::followScreens()
{
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, &TForm4::placeSoon);
        connect(screen, &QScreen::availableGeometryChanged, this, &TForm4::placeSoon);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    // A screen added later gets the same connections and causes a placement, since the strip's
    // screen may now be on it.
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
        watch(screen);
        placeSoon();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &TForm4::placeSoon);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &TForm4::placeSoon);
}

void TForm4::placeAtRest()
{
    // On the strip's screen, at its left edge.
    QScreen *screen = stripScreen(m_settings->text(Cell::StripScreen));
    if (screen)
        putOnScreen(this, screen);
    const QRect area = screen ? screen->geometry() : QRect();
    // Example: on a 1080 px screen at 0,0 with sliding on, the panel rests at (-97, 370), from 540
    // − 170.
    move(area.left() + (m_slides ? flx : 0), area.top() + area.height() / 2 - 170);
}

QRect TForm4::partOnItsScreen() const
{
    const QScreen *screen = stripScreen(m_settings->text(Cell::StripScreen));
    // The panel's own rectangle cut to its screen, in widget coordinates. At x −97 only x 97..104
    // remains, so the shape leaves out what hangs off the screen.
    return screen ? screen->geometry().translated(-pos()).intersected(rect()) : QRect();
}

void TForm4::sImage1MouseMove()
{
    if (mov != 0 || !m_slides)
        return; // a moving or open panel is never turned back by the mouse
    mov = 1;
    dx = 1;
    Timer1->start();
}

void TForm4::Skrit()
{
    // dx −1 slides the panel back. Stopping Timer2 ends the countdown, so Skrit does not run again
    // after a second.
    dx = -1;
    mov = 1;
    Timer1->start();
    Timer2->stop();
}

PanelMotion TForm4::motion() const
{
    return { mov, dx, sImage1->x(), sImage2->x(), sImage3->x(), width() };
}

void TForm4::applyMotion(const PanelMotion &m)
{
    mov = m.mov;
    sImage1->move(m.x1, sImage1->y());
    sImage2->move(m.x2, sImage2->y());
    sImage3->move(m.x3, sImage3->y());
    resize(m.width, height());
    reshape(); // the buttons' shape at every step of the slide
}

void TForm4::reshape()
{
    shapeToContent(this, DesktopWatch::instance()->compositing(), partOnItsScreen());
}

void TForm4::Timer1Timer()
{
    PanelMotion m = motion();
    const MotionTimers timers = stepPanelMotion(m, -flx, smes, kButtonWidth);
    applyMotion(m);
    // Both timers stop first, and startAutoHide is checked after, so a single step can end the
    // frames and still start the countdown.
    if (timers.stopAnimation) {
        Timer1->stop();
        Timer2->stop();
    }
    if (timers.startAutoHide)
        Timer2->start();
}

void TForm4::sImage1Click()
{
    if (openFromServer())
        Q_EMIT timetableWanted();
}

void TForm4::sImage2Click()
{
    if (openFromServer())
        Q_EMIT menuWanted();
}

bool TForm4::openFromServer()
{
    // A nonzero Switch goes with the "not connected to the server" notice. The user is told, the
    // panel stays, and no signal is emitted.
    if (Switch != 0) {
        informUser(QStringLiteral("Вы не подключены к серверу"));
        return false;
    }
    // The panel slides back before the caller opens the window it asked for.
    Skrit();
    return true;
}

void TForm4::sImage3Click()
{
    Skrit();
    Q_EMIT settingsWanted();
}

void TForm4::placeSoon()
{
    // While paused, requests are dropped, not queued. Resuming places once to catch up.
    if (!m_paused)
        Timer3->start();
}

void TForm4::pausePlacement(bool paused)
{
    m_paused = paused;
    if (paused)
        Timer3->stop();
    else
        placeSoon();
}

void TForm4::keepPlacing()
{
    // Either way exactly one placement pass follows: resuming places, otherwise a pass is
    // requested.
    if (m_paused)
        pausePlacement(false);
    else
        placeSoon();
}

void TForm4::Timer3Timer()
{
    Timer3->stop(); // when called directly (start-up, tests)
    reshape();
    raise();
    // A teacher's full-screen slides or video: the strip and the sliver give way, if asked to.
    const bool overFullScreen = m_settings->flag(Cell::HideOverFullScreen)
        && DesktopWatch::instance()->activeIsFullScreen();
    // Hidden when the setting is off, or over a full-screen window while HideOverFullScreen is on.
    // placed tells listeners whether it gave way.
    setVisible(m_settings->flag(Cell::SidePanelShown) && !overFullScreen);
    Q_EMIT placed(overFullScreen);
    // Only a panel with no slide and no countdown goes back to its rest spot. Otherwise the
    // animation keeps the position it has set.
    if (!Timer1->isActive() && !Timer2->isActive())
        placeAtRest();
}
