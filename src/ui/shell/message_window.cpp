#include "ui/shell/message_window.h"

#include "ui/common/error_report.h"
#include "ui/common/named_control.h"
#include "ui/common/window_placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

TForm6 *informTarget = nullptr; // the message window the program's notices go to

} // namespace

TForm6::TForm6()
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Информация"));
    setFixedSize(237, 142);

    Rectangle1 = named(new QFrame(this), "Rectangle1");
    Rectangle1->setGeometry(rect());
    Rectangle1->setStyleSheet(QStringLiteral("#Rectangle1 { background: white; }"));
    Label1 = named(new QLabel(QStringLiteral("Сообщение"), Rectangle1), "Label1");
    Label1->setTextFormat(Qt::PlainText); // messages quote names and lines from servers
    Label1->setGeometry(8, 0, width() - 16, 104);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    LabError = named(new QLabel(QStringLiteral("0"), Rectangle1), "LabError");
    LabError->hide();
    Button1 = named(new QPushButton(QStringLiteral("Понятно"), Rectangle1), "Button1");
    Button1->setAccessibleName(Button1->text());
    Button1->adjustSize();
    Button1->move(80, 112);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm6::Timer1Timer);

    // From now on the program's notices come here.
    informTarget = this;
    setInformReport([](const QString &text) { informTarget->Soob(text, 0); });
}

TForm6::~TForm6()
{
    setInformReport(nullptr);
    informTarget = nullptr;
}

void TForm6::Soob(const QString &text, int er)
{
    LabError->setText(QString::number(er));
    Label1->setText(text);
    Label1->setAccessibleName(text); // a screen reader reads the message itself
    for (QWidget *window : std::as_const(windowsOnTop)) {
        if (window && window->isVisible())
            setStayOnTop(window, false);
    }
    centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void TForm6::Button1Click()
{
    FClose();
}

void TForm6::FClose()
{
    close();
}

// The second runs only while a message is on screen: hidden, the window has nothing to keep
// going, and a timer of a hidden window would wake the idle program every second.
void TForm6::showEvent(QShowEvent *event)
{
    Timer1->start();
    QWidget::showEvent(event);
}

void TForm6::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    QWidget::hideEvent(event);
}

void TForm6::closeEvent(QCloseEvent *event)
{
    for (QWidget *window : std::as_const(windowsOnTop)) {
        if (window)
            setStayOnTop(window, true);
    }
    if (LabError->text() == QLatin1String("1")) {
        QCoreApplication::exit(0);
        event->accept();
        return;
    }
    event->accept(); // hidden, kept for the next message
}
