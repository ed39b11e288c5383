/*
 * Builds three group boxes for the settings window: the address and port fields, the mode knob,
 * and the link box with the school clock. loadServerAddress and storeServerAddress move the fields
 * between SettingsModel and ip_serv/port_serv, which also hold the last stored values, so an
 * unchanged store writes nothing. Releasing the knob becomes modeChosen, while PologSwitch only
 * places the knob after Switch has been set elsewhere. showLinkState fills the link box from
 * ServerLink's state.
 */
#include "ui/server/server_panel.h"

#include "core/common/globals.h"
#include "core/server/ip_address.h"
#include "core/server/link_status.h"
#include "core/server/server_link.h"
#include "core/settings/settings_model.h"
#include "ui/common/named_control.h"
#include "ui/server/mode_switch.h"
#include "ui/server/school_clock_box.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ServerPanel::ServerPanel(QWidget *box, SettingsModel *settings, ServerLink *link)
    : QObject(box), m_settings(settings), m_link(link)
{
    serverBox = new QGroupBox(QStringLiteral("Сервер"), box);
    sEdit2 = named(new QLineEdit(serverBox), "sEdit2");
    sEdit2->setAccessibleName(QStringLiteral("Адрес (IP)"));
    sEdit3 = named(new QLineEdit(serverBox), "sEdit3");
    sEdit3->setAccessibleName(QStringLiteral("Порт"));
    sEdit2->setMinimumWidth(120); // room for "255.255.255.255"
    auto *serverLayout = new QGridLayout(serverBox);
    serverLayout->addWidget(new QLabel(QStringLiteral("Адрес (IP)"), serverBox), 0, 0);
    serverLayout->addWidget(sEdit2, 0, 1);
    serverLayout->addWidget(new QLabel(QStringLiteral("Порт"), serverBox), 1, 0);
    serverLayout->addWidget(sEdit3, 1, 1);

    modeBox = new QGroupBox(QStringLiteral("Загружать расписание"), box);
    Rectangle21 = new ModeSwitch(modeBox);
    Rectangle21->setAccessibleName(QStringLiteral("Загружать расписание: с сервера или локально"));
    connect(Rectangle21, &ModeSwitch::released, this, &ServerPanel::knobReleased);
    auto *modeLayout = new QHBoxLayout(modeBox);
    modeLayout->addWidget(new QLabel(QStringLiteral("Сервер"), modeBox));
    modeLayout->addWidget(Rectangle21);
    modeLayout->addWidget(new QLabel(QStringLiteral("Локально"), modeBox));

    // Under "Прочее", where a sentence has room: the settings box has none to spare.
    Rct_link = named(new QGroupBox(QStringLiteral("Связь с сервером")), "Rct_link");
    LabelLink = named(new QLabel(Rct_link), "LabelLink");
    LabelLink->setTextFormat(Qt::PlainText);
    LabelLink->setWordWrap(true);
    schoolClock = new SchoolClockBox(settings, Rct_link);
    // Each measurement from the link goes straight to the clock box, which decides whether the
    // bells follow it.
    connect(link, &ServerLink::clockOffsetMeasured, schoolClock,
            &SchoolClockBox::setMeasuredOffset);
    auto *linkLayout = new QVBoxLayout(Rct_link);
    linkLayout->addWidget(LabelLink);
    linkLayout->addWidget(schoolClock);
    // Hidden until showLinkState finds words to show in the full window.
    Rct_link->hide();
}

void ServerPanel::loadServerAddress()
{
    const QString address = m_settings->text(Cell::ServerAddress);
    // An address IpRes rejects is shown blank rather than as stored.
    sEdit2->setText(IpRes(address) ? address : QString());
    ip_serv = sEdit2->text();

    const QString port = m_settings->text(Cell::ServerPort);
    bool isNumber = false;
    const int value = port.toInt(&isNumber);
    // The port is kept only if it parses as an integer other than -1: "8080" stays, while "abc",
    // an empty value or "-1" becomes blank.
    sEdit3->setText(isNumber && value != -1 ? port : QString());
    port_serv = sEdit3->text();
}

void ServerPanel::storeServerAddress()
{
    // Both cells are written when either field changed, and ip_serv/port_serv follow, so a second
    // call with the same text returns here.
    if (sEdit2->text() == ip_serv && sEdit3->text() == port_serv)
        return;
    m_settings->setText(Cell::ServerAddress, sEdit2->text());
    ip_serv = sEdit2->text();
    m_settings->setText(Cell::ServerPort, sEdit3->text());
    port_serv = sEdit3->text();
}

void ServerPanel::PologSwitch()
{
    QFrame *knob = Rectangle21->Circle1;
    // Switch 1 puts the knob at the right edge with a 2-pixel margin, anything else at x 2: a
    // width of 60 and a knob of 20 give x 38 or 2.
    knob->move(Switch == 1 ? Rectangle21->width() - knob->width() - 2 : 2, knob->y());
}

void ServerPanel::knobReleased(int x)
{
    // Only strictly past the middle means 1: with a width of 60, x 31 gives 1 and x 30 gives 0.
    Q_EMIT modeChosen(x > Rectangle21->width() / 2 ? 1 : 0);
}

void ServerPanel::showLinkState(bool schedulesOnDisk, bool fullWindow)
{
    const QString text
        = linkStatusText(m_link->state(), m_link->schedulesFrom(), Switch == 0 && schedulesOnDisk);
    LabelLink->setText(text);
    LabelLink->setAccessibleName(text);
    // An empty text hides the box even in the full window.
    Rct_link->setVisible(!text.isEmpty() && fullWindow);
}
