// The canteen menu of the chosen date: the school server's HTML page in the web view, or the
// empty state when the server says there is no menu.
#include "ui/common/window_placement.h"
#include "ui/timetable/timetable_window.h"

#include "core/common/globals.h"
#include "core/server/http_fetch.h"
#include "ui/common/error_report.h"
#include "ui/timetable/menu_view.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLayout>
#include <QTimer>

void TForm2::LoadMenu()
{
    m_menuRelease->stop();
    setWindowTitle(QStringLiteral("Меню ") + organizac);
    m_loadedDate = DateEdit1->text();
    const QString body = ZaprosHTTP(
        serverFileUrl(QStringLiteral("menu"), DateEdit1->text() + QStringLiteral(".ini")));
    if (body == kDownloadError) {
        hide();
        informUser(QStringLiteral("Сервер временно недоступен"));
        return;
    }
    if (body.contains(QStringLiteral("На всех экранах смартфонов"))) {
        showEmptyState(Rct_menu);
        ComboBox1->setFocus();
    } else {
        if (!TextInWeb(body)) {
            hide();
            informUser(QStringLiteral("Меню не может быть показано: не найден модуль "
                                       "просмотра веб-страниц"));
            return;
        }
        Rct_menu->show();
        Rct_osh->hide();
        resize(480, 700);
        centreOnScreen(this);
    }
    show();
    raise();
}

bool TForm2::TextInWeb(const QString &text)
{
    if (!m_menuView) {
        m_menuView.reset(m_makeMenuView(Rct_menu));
        if (m_menuView)
            Rct_menu->layout()->addWidget(m_menuView->widget());
    }
    if (m_menuView)
        m_menuView->setPage(text);
    return m_menuView != nullptr;
}

// The web engine holds about 180 MB in the program and its helper processes while a view
// exists; given up a minute after the window goes, the next menu makes it again within a second.
void TForm2::hideEvent(QHideEvent *event)
{
    if (m_menuView)
        m_menuRelease->start();
    QWidget::hideEvent(event);
}

void TForm2::releaseMenuView()
{
    if (!isVisible() || !Rct_menu->isVisible())
        m_menuView.reset();
}

void TForm2::setMenuReleaseDelay(int milliseconds)
{
    m_menuRelease->setInterval(milliseconds);
}

void TForm2::setMenuViewFactory(MenuView *(*make)(QWidget *parent))
{
    m_menuView.reset();
    m_makeMenuView = make;
}
