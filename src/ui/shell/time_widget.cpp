/*
 * The strip over the taskbar: a label between two pairs of arrows, showing what the day runner
 * reports through showStatus and keeping its size, colour and place current. fitToText only grows
 * the strip during a day and, when it is visible, hands over to placeOverTaskbar, which moves it,
 * reshapes it and reads the background again after a move. followPlacement adds the decision to
 * show or hide, and stores overFullScreen, which showStatus checks before showing. Under "Авто"
 * the colour follows the screen under the strip once a minute; a fixed colour stops that timer.
 */
#include "ui/shell/time_widget.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/settings/autostart.h"
#include "core/settings/settings_model.h"
#include "core/shell/strip_placement.h"
#include "core/shell/text_colour.h"
#include "ui/common/window_placement.h"
#include "ui/shell/arrow_image.h"
#include "ui/shell/desktop_watch.h"
#include "ui/shell/outlined_label.h"
#include "ui/shell/screen_brightness.h"
#include "ui/shell/strip_screen.h"
#include "ui/shell/window_shape.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

TForm1::TForm1(DayRunner *day, SettingsModel *settings)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      Timer2(day->tickTimer), Timer1(day->musicTimer), MediaPlayer1(day->bellPlayer()),
      MediaPlayer2(day->musicPlayer()), m_day(day), m_settings(settings)
{
    makeDesktopOverlay(this);
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Время"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(302, 299);

    Label1 = new OutlinedLabel(QStringLiteral("Перейдите в настройки"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText); // scheme names and calendar texts come from servers
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: #FFFFFF"));

    // Both colour pairs sit in the layout at once, but showArrows keeps only the pair matching
    // m_white visible, so at most two arrows are visible.
    Image1 = new ArrowImage(ArrowImage::Left, QColor(0xFF, 0xFF, 0xFF), this);
    Image2 = new ArrowImage(ArrowImage::Right, QColor(0xFF, 0xFF, 0xFF), this);
    Image3 = new ArrowImage(ArrowImage::Left, QColor(0x02, 0x02, 0x02), this);
    Image4 = new ArrowImage(ArrowImage::Right, QColor(0x02, 0x02, 0x02), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3->setObjectName(QStringLiteral("Image3"));
    Image4->setObjectName(QStringLiteral("Image4"));
    // The arrows change the scheme the bells ring by: the lock may ask a password first.
    for (ArrowImage *left : { Image1, Image3 })
        connect(left, &ArrowImage::clicked, this, [this] { Q_EMIT schemeStepWanted(-1); });
    for (ArrowImage *right : { Image2, Image4 })
        connect(right, &ArrowImage::clicked, this, [this] { Q_EMIT schemeStepWanted(1); });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Image1);
    layout->addWidget(Image3);
    layout->addWidget(Label1, 1);
    layout->addWidget(Image2);
    layout->addWidget(Image4);

    connect(day, &DayRunner::shown, this, &TForm1::showStatus);
    m_backgroundTimer = new QTimer(this);
    m_backgroundTimer->setInterval(60 * 1000);
    connect(m_backgroundTimer, &QTimer::timeout, this, &TForm1::followBackground);
    settings->whenChanged(Cell::WhiteText, this, [this] { applyTextColour(); });
    settings->whenChanged(Cell::WidgetShown, this,
                          [this] { setVisible(m_settings->flag(Cell::WidgetShown)); });

    adr = QDir::currentPath();
    avtozagr = findStartupFolder();
    // Parked above and left of the desktop's origin until a placement puts it over the taskbar.
    move(-width(), -height());
    buildTray();
}

TForm1::~TForm1() = default;

void TForm1::showWithoutSchedules(const QString &text)
{
    hideArrows();
    m_day->rest(text);
}

void TForm1::showText(bool shown)
{
    if (!shown)
        hideArrows();
    Label1->setVisible(shown);
}

void TForm1::showEmptyList()
{
    hideArrows();
    static const QStringList linkTexts
        = { QStringLiteral("Ожидание подключения ..."),
            QStringLiteral("Не указаны данные сервера\r\nПроверьте настройки"),
            QStringLiteral("Ожидание подключения ...\r\nПроверьте настройки") };
    // The texts are matched exactly, including their \r\n breaks; any other wording is replaced by
    // the empty-list message.
    if (!linkTexts.contains(Label1->text()))
        m_day->rest(QStringLiteral("Список звонков пуст"));
    Label1->show();
}

void TForm1::offerServerEntries(bool offered)
{
    mas_popup_men[2]->setEnabled(offered);
    mas_popup_men[3]->setEnabled(offered);
    computersEntry->setVisible(!offered);
}

void TForm1::showStatus(const QString &text, DayRunner::Showing showing)
{
    // showStatus can show the strip but never hides it; hiding for another window, the setting or
    // a full-screen window is followPlacement's job.
    if (showing == DayRunner::Showing::Status && !behindOtherWindows()
        && m_settings->flag(Cell::WidgetShown) && !overFullScreen)
        show();
    if (text == Label1->text() && showing == m_showing)
        return; // the tick's usual case: nothing to draw, measure or shape
    m_showing = showing;
    // When only the showing changes and the text stays the same, the size is kept, and the reshape
    // below still runs for a status.
    if (text != Label1->text()) {
        Label1->setText(text);
        fitToText();
    }
    if (showing == DayRunner::Showing::Status)
        reshape(); // the new text's own shape, at once
}

void TForm1::reshape()
{
    shapeToContent(this, DesktopWatch::instance()->compositing());
}

void TForm1::hideArrows()
{
    for (ArrowImage *arrow : { Image1, Image2, Image3, Image4 })
        arrow->hide();
}

void TForm1::showArrows()
{
    Image1->setVisible(m_white);
    Image2->setVisible(m_white);
    Image3->setVisible(!m_white);
    Image4->setVisible(!m_white);
}

void TForm1::recolour(bool white)
{
    // Read before m_white changes, so the pair on view is swapped for the other: white arrows
    // shown and recolour(false) shows the black ones, while arrows hidden by hideArrows stay
    // hidden.
    const bool arrowsShown = Image1->isVisibleTo(this) || Image3->isVisibleTo(this);
    m_white = white;
    Label1->setStyleSheet(white ? QStringLiteral("color: #FFFFFF")
                                : QStringLiteral("color: #020202"));
    Label1->setOutline(white ? QColor(Qt::black) : QColor(Qt::white));
    if (arrowsShown)
        showArrows();
    if (isVisible())
        reshape();
}

void TForm1::setTextColour(bool white)
{
    recolour(white);
    showArrows();
}

void TForm1::applyTextColour()
{
    const TextColour chosen = textColourFromStored(m_settings->text(Cell::WhiteText));
    // With the timer stopped, followBackground does nothing, even when a placement calls it after
    // a move.
    if (chosen != TextColour::Auto) {
        m_backgroundTimer->stop();
        setTextColour(chosen == TextColour::White);
        return;
    }
    m_backgroundTimer->start();
    const std::optional<double> luminance = screenLuminance(this);
    // When the screen cannot be read, the current colour is kept, but setTextColour still shows
    // its arrows.
    setTextColour(luminance ? whiteReadsBetterOver(*luminance) : m_white);
}

void TForm1::followBackground()
{
    // placeOverTaskbar calls this after every move, so this check is what keeps a fixed colour
    // from being overridden.
    if (!m_backgroundTimer->isActive())
        return;
    const std::optional<double> luminance = screenLuminance(this);
    // Recolours only when the reading disagrees with the current colour, so an unchanged
    // background costs no reshape.
    if (luminance && whiteReadsBetterOver(*luminance) != m_white)
        recolour(!m_white);
}

void TForm1::placeOverTaskbar()
{
    QScreen *screen = stripScreen(m_settings->text(Cell::StripScreen));
    // With no screen at all, the strip stays where it was.
    if (!screen)
        return;
    putOnScreen(this, screen);
    // A new resolution, screen or taskbar is caught up with on the next placement.
    const QPoint place = stripTopLeft(surroundingsOf(screen), size(),
                                      stripPositionFromStored(m_settings->text(Cell::StripAlong)));
    const bool moved = place != pos();
    if (moved)
        move(place);
    // Shaped first: where the desktop cannot draw translucency the window is opaque outside its
    // shape, and what lies under it would read as the strip's own unpainted pixels.
    reshape();
    if (moved)
        followBackground(); // what lies under it now
    raise();
}

void TForm1::fitToText()
{
    constexpr QSize design(302, 40);
    constexpr int arrowsWidth = 2 * 15;
    constexpr int lineRoom = 4; // the outline on both sides of a glyph, and a pixel to spare
    const QDate today = Clock::now().date();
    // On a new day the size starts again from the design's, so yesterday's widest text no longer
    // keeps the strip wide.
    if (m_sizeDay != today) {
        m_sizeDay = today;
        m_sizeToday = design;
    }
    const QFontMetrics metrics(Label1->font());
    // Link texts break lines with \r\n, hence the optional \r. For example, lines of 180 and 250
    // px give textWidth 254, and two lines of 17 px give 38, raised to the design's 40.
    const QStringList lines = Label1->text().split(QRegularExpression(QStringLiteral("\\r?\\n")));
    int textWidth = 0;
    for (const QString &line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line) + lineRoom);
    const QScreen *screen = stripScreen(m_settings->text(Cell::StripScreen));
    // 0 stands for the width when there is no screen.
    const int screenWidth = screen ? screen->geometry().width() : 0;
    const QSize wanted(stripWidthFor(design.width(), textWidth, arrowsWidth, screenWidth),
                       std::max<int>(design.height(), lines.size() * metrics.height() + lineRoom));
    // Each dimension keeps its own maximum: 320 x 40 followed by 310 x 58 gives 320 x 58.
    m_sizeToday = m_sizeToday.expandedTo(wanted);
    if (size() == m_sizeToday)
        return;
    // A hidden strip keeps its centre, worked out with the new rect; a visible one gets its full
    // placement instead.
    const QPoint centre = geometry().center();
    resize(m_sizeToday);
    if (isVisible())
        placeOverTaskbar();
    else
        move(centre - rect().center());
}

void TForm1::followPlacement(bool overFullScreen)
{
    placeOverTaskbar();
    // Stored after the placement, so showStatus's next tick sees it and does not show the strip
    // over a full-screen window.
    this->overFullScreen = overFullScreen;
    const bool hidden
        = behindOtherWindows() || !m_settings->flag(Cell::WidgetShown) || overFullScreen;
    setVisible(!hidden);
    if (!hidden)
        raise();
}
