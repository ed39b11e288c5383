#include "ui/shell/time_widget.h"

#include "core/common/globals.h"
#include "core/settings/autostart.h"
#include "core/settings/settings_model.h"
#include "core/shell/strip_placement.h"
#include "ui/common/window_placement.h"
#include "ui/shell/arrow_image.h"
#include "ui/shell/compositing.h"
#include "ui/shell/window_shape.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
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
    settings->whenChanged(Cell::WhiteText, this,
                          [this] { setTextColour(m_settings->flag(Cell::WhiteText)); });
    settings->whenChanged(Cell::WidgetShown, this,
                          [this] { setVisible(m_settings->flag(Cell::WidgetShown)); });

    adr = QDir::currentPath();
    avtozagr = findStartupFolder();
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
    if (showing == DayRunner::Showing::Status && !behindOtherWindows()
        && m_settings->flag(Cell::WidgetShown) && !overFullScreen)
        show();
    Label1->setText(text);
    if (showing == DayRunner::Showing::Status)
        shapeToContent(this, compositingActive()); // the new text's own shape, at once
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

void TForm1::followPlacement(bool overFullScreen)
{
    placeOverTaskbar();
    this->overFullScreen = overFullScreen;
    const bool hidden
        = behindOtherWindows() || !m_settings->flag(Cell::WidgetShown) || overFullScreen;
    setVisible(!hidden);
    if (!hidden)
        raise();
}
