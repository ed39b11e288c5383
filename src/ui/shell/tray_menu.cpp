// The tray icon of the time widget, its menu, and the windows the menu opens.
#include "ui/shell/time_widget.h"

#include "core/common/clock.h"
#include "core/common/data_folder.h"
#include "core/common/globals.h"
#include "core/schedule/quiet_day.h"
#include "ui/common/named_control.h"
#include "ui/common/pictures.h"
#include "ui/common/visibility_events.h"
#include "ui/shell/tray_kind.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// A desktop session that is still starting may have no tray yet: look again every 5 s for a
// minute; the program works without the icon meanwhile.
constexpr int kTrayRetryMs = 5000;
constexpr int kTrayTries = 12;

} // namespace

void TForm1::buildTray()
{
    TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    updateTrayToolTip();
    const QString logoFile = inDataFolder(QStringLiteral("logo.ico"));
    // Read only where there is one: asking for a missing file loads every image format plugin.
    const QIcon logo = QFileInfo(logoFile).isFile() ? QIcon(logoFile) : QIcon();
    m_trayIcon = logo.availableSizes().isEmpty() ? programIcon() : logo;
    TrayIcon->setIcon(m_trayIcon);
    QApplication::setWindowIcon(TrayIcon->icon());
    connect(TrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                const TrayActivation activation = reason == QSystemTrayIcon::DoubleClick
                    ? TrayActivation::Double
                    : reason == QSystemTrayIcon::Trigger ? TrayActivation::Single
                                                         : TrayActivation::Other;
                if (activationOpensSettings(activation, m_singleActivationTray))
                    TrayDblClick();
            });

    PopupVCL = named(new QMenu(this), "PopupVCL");
    connect(PopupVCL, &QMenu::aboutToShow, this, &TForm1::PopupVCLPopup);
    connect(PopupVCL, &QMenu::aboutToHide, this, &TForm1::PopupVCLClose);
    QMenu *bells = PopupVCL->addMenu(QStringLiteral("Звонки"));
    bells->menuAction()->setObjectName(QStringLiteral("N1"));
    const auto entry = [this](QMenu *menu, const QString &caption, const char *name) {
        QAction *action = named(menu->addAction(caption), name);
        connect(action, &QAction::triggered, this, &TForm1::MenuVCL);
        return action;
    };
    entry(bells, QStringLiteral("Настройка"), "N5");
    entry(bells, QStringLiteral("Обновить"), "N6");
    entry(bells, QStringLiteral("Календарь"), "N7");
    entry(bells, QStringLiteral("Журнал звонков"), "N8");
    // The school's computers, for the seat that publishes (local mode).
    computersEntry = named(bells->addAction(QStringLiteral("Компьютеры школы")), "computersEntry");
    connect(computersEntry, &QAction::triggered, this, &TForm1::computersWanted);
    quietDayEntry = named(bells->addAction(QuietDay::kName), "N9");
    quietDayEntry->setCheckable(true);
    // However the entry changes (a click, the keyboard, an accessibility action) it shows the
    // day as it is until the choice is made, which the lock may ask a password for first.
    connect(quietDayEntry, &QAction::toggled, this, [this](bool on) {
        quietDayChanged(m_day->quietDay->isOn(Clock::now().date()));
        Q_EMIT quietDayWanted(on);
    });
    connect(m_day->quietDay, &QuietDay::changed, this, &TForm1::quietDayChanged);
    mas_popup_men[2] = entry(PopupVCL, QStringLiteral("Расписание уроков"), "N2");
    mas_popup_men[3] = entry(PopupVCL, QStringLiteral("Меню"), "N3");
    mas_popup_men[4] = entry(PopupVCL, QStringLiteral("Выход"), "N4");
    TrayIcon->setContextMenu(PopupVCL);
    // Docking in the tray and asking the session bus what kind it is are round trips the strip's
    // first sight need not wait for.
    afterFirstFrame(this, [this] { showTrayIconWhenTrayExists(); });
}

void TForm1::setClockWords(const QString &words)
{
    m_clockWords = words;
    updateTrayToolTip();
}

void TForm1::quietDayChanged(bool on)
{
    {
        const QSignalBlocker entry(quietDayEntry);
        quietDayEntry->setChecked(on);
    }
    TrayIcon->setIcon(on ? crossedOut(m_trayIcon) : m_trayIcon);
    updateTrayToolTip();
}

void TForm1::showNotice(const QString &text)
{
    constexpr int kNoticeMs = 8000;
    TrayIcon->showMessage(QStringLiteral("Звенира \"Велмора\""), text, QSystemTrayIcon::Information,
                          kNoticeMs);
    Q_EMIT noticeShown(text);
}

void TForm1::updateTrayToolTip()
{
    QStringList lines { QStringLiteral("Звенира \"Велмора\"") };
    if (quietDayEntry && quietDayEntry->isChecked())
        lines << QStringLiteral("Без звонков сегодня: звонков и музыки нет до полуночи");
    if (!m_clockWords.isEmpty())
        lines << m_clockWords;
    TrayIcon->setToolTip(lines.join(QLatin1Char('\n')));
}

void TForm1::showTrayIconWhenTrayExists()
{
    if (QSystemTrayIcon::isSystemTrayAvailable() || ++m_trayTries >= kTrayTries) {
        m_singleActivationTray = trayReportsSingleActivationsOnly(); // as Qt decides at show
        TrayIcon->show();
        return;
    }
    QTimer::singleShot(kTrayRetryMs, this, &TForm1::showTrayIconWhenTrayExists);
}

void TForm1::MenuVCL()
{
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("N2"))
        ClickRasp();
    else if (name == QLatin1String("N3"))
        ClickMenu();
    else if (name == QLatin1String("N4"))
        Q_EMIT exitWanted();
    else if (name == QLatin1String("N5"))
        LoadOknoNastrojki(0);
    else if (name == QLatin1String("N6")) {
        tek_spis = m_day->schemeNameInForce(); // the list read again keeps the scheme in force
        Q_EMIT refreshWanted();
    } else if (name == QLatin1String("N7")) {
        Q_EMIT calendarWanted();
    } else if (name == QLatin1String("N8")) {
        openJournal();
    }
}

void TForm1::TrayDblClick()
{
    LoadOknoNastrojki(0);
}

void TForm1::PopupVCLPopup()
{
    Q_EMIT trayMenuOpen(true);
}

void TForm1::PopupVCLClose()
{
    Q_EMIT trayMenuOpen(false);
}

void TForm1::ClickRasp()
{
    Q_EMIT timetableWanted();
}

void TForm1::ClickMenu()
{
    Q_EMIT menuWanted();
}

bool TForm1::trayMenuShown() const
{
    return PopupVCL->isVisible();
}
