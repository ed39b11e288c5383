// The settings window's server part: address and port fields, the server/local switch, applying
// a mode, and the cache that stores downloaded files in the server folder.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/scheme_name.h"
#include "core/schedule/scheme_paths.h"
#include "core/server/server_link.h"
#include "core/settings/settings_model.h"
#include "ui/common/error_report.h"
#include "ui/common/named_control.h"
#include "ui/server/school_clock_box.h"
#include "ui/settings/mode_switch.h"
#include "ui/shell/time_widget.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

void TForm3::buildServerBox(QGridLayout *settings)
{
    QWidget *box = sGroupBox2;
    auto *serverBox = new QGroupBox(QStringLiteral("Сервер"), box);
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

    auto *modeBox = new QGroupBox(QStringLiteral("Загружать расписание"), box);
    Rectangle21 = new ModeSwitch(modeBox);
    Rectangle21->setAccessibleName(QStringLiteral("Загружать расписание: с сервера или локально"));
    connect(Rectangle21, &ModeSwitch::released, this, &TForm3::Rectangle21MouseUp);
    auto *modeLayout = new QHBoxLayout(modeBox);
    modeLayout->addWidget(new QLabel(QStringLiteral("Сервер"), modeBox));
    modeLayout->addWidget(Rectangle21);
    modeLayout->addWidget(new QLabel(QStringLiteral("Локально"), modeBox));

    connect(link, &ServerLink::stateChanged, this, &TForm3::showLinkState);
    // What a refresh brings goes into the server folder's cache, the list read at once.
    connect(link, &ServerLink::calendarDownloaded, this, [this](const QString &content) {
        reportingErrors([&] { saveCalendarCache(content); });
    });
    connect(link, &ServerLink::listDownloaded, this,
            [this](const QString &content) { SaveWeb(content, QStringLiteral("spisok")); });
    settings->addWidget(serverBox, 0, 3);
    settings->addWidget(modeBox, 1, 3);
}

void TForm3::Rectangle21MouseUp(int x)
{
    // Unsaved edits are asked about while everything still runs: the bells ring on behind the
    // question however long nobody answers, and only the answer stops the tick to apply the mode.
    askToSaveEdits();
    Switch = x > Rectangle21->width() / 2 ? 1 : 0;
    PologSwitch();
    DejstvSwitch();
}

void TForm3::PologSwitch()
{
    QFrame *knob = Rectangle21->Circle1;
    knob->move(Switch == 1 ? Rectangle21->width() - knob->width() - 2 : 2, knob->y());
}

QGroupBox *TForm3::buildLinkBox()
{
    // Under "Прочее", where a sentence has room: the settings box has none to spare.
    auto *box = named(new QGroupBox(QStringLiteral("Связь с сервером")), "Rct_link");
    box->setFixedWidth(Rct_prochee->width());
    LabelLink = named(new QLabel(box), "LabelLink");
    LabelLink->setTextFormat(Qt::PlainText);
    LabelLink->setWordWrap(true);
    schoolClock = new SchoolClockBox(m_settings, box);
    connect(link, &ServerLink::clockOffsetMeasured, schoolClock,
            &SchoolClockBox::setMeasuredOffset);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(LabelLink);
    layout->addWidget(schoolClock);
    box->hide();
    return box;
}

void TForm3::showLinkState()
{
    const QString text = linkStatusText(link->state(), link->schedulesFrom(),
                                        Switch == 0 && sListView2->count() > 0);
    LabelLink->setText(text);
    LabelLink->setAccessibleName(text);
    // In server mode, in the full window only, with the other settings.
    Rct_link->setVisible(!text.isEmpty() && Rct_prochee->isVisibleTo(this));
}

void TForm3::DejstvSwitch()
{
    // A mode that cannot be stored (a read-only data folder) is reported, and still applied:
    // the schedule must run either way.
    reportingErrors([this] { m_settings->setNumber(Cell::LocalMode, Switch); });
    m_day->journal(Switch == 0 ? QStringLiteral("Режим «Сервер»")
                               : QStringLiteral("Режим «Локально»"));
    m_day->tickTimer->stop();
    link->Timer2->stop();
    tek_spis.clear(); // a scheme of the other mode's list means nothing here
    ServLockal();
    Pereschet_num_ur();
}

void TForm3::enableSchemeEditing(bool enabled)
{
    for (QWidget *tool : std::initializer_list<QWidget *> { sEdit6, Image8, Image4, Rectangle9 })
        tool->setEnabled(enabled);
    Image8->setVisible(enabled);
    sListView2->setContextMenuPolicy(enabled ? Qt::CustomContextMenu : Qt::NoContextMenu);
    Q_EMIT schemeEditingOffered(enabled);
}

void TForm3::ServLockal()
{
    // The list is read again below, and the editor with it. The switch and closing the window
    // have asked already, before they stopped anything; this asks only when a caller did not.
    askToSaveEdits();
    schoolClock->apply(); // the server's time only in server mode
    m_day->tickTimer->stop();
    link->Timer2->stop();
    if (Switch != 0) {
        // Also while the server is closing: a reply polled later must never reach local/.
        link->TCPDis();
        link->setState(LinkState::Local);
        dir_spis = QStringLiteral("local");
        enableSchemeEditing(true);
        LoadSpisok();
    } else {
        dir_spis = QStringLiteral("server");
        enableSchemeEditing(false);
        // The schedules cached by earlier refreshes ring at once, whatever the server does; a
        // refresh replaces them when it succeeds.
        LoadSpisok();
        const QFileInfo cachedList(schemeListPath());
        link->setSchedulesFrom(cachedList.isFile() ? cachedList.lastModified() : QDateTime());
        if (sListView2->count() == 0) {
            Q_EMIT noSchedules(QStringLiteral("Ожидание подключения ..."));
        }
        link->ServerConekt();
    }
    ComboEnabl();
}

void TForm3::saveCalendarCache(const QString &content)
{
    if (dir_spis != QLatin1String("server"))
        return;
    if (content.trimmed().isEmpty())
        QFile::remove(schoolCalendarPath());
    else
        TextFile::writeText(schoolCalendarPath(), content);
}

void TForm3::SaveWeb(const QString &content, const QString &name)
{
    if (dir_spis != QLatin1String("server"))
        return; // downloads go to the cache only, never over the user's local schemes
    if (name == QLatin1String("spisok")) {
        // A list that cannot be stored leaves the cached one, which is loaded all the same.
        reportingErrors([&] { TextFile::writeText(schemeListPath(), content); });
        LoadSpisok(true);
    } else if (isUsableSchemeName(name)) {
        TextFile::writeText(schemeFilePath(name), content);
    }
}
