// The library of the menu's view where Qt has a web engine: a native area of the window in which
// the page process bells-menu-page (menu_page_main.cpp) shows its web view. The web engine never
// enters the program, and ending the process gives back all it took.
#include "core/common/program_library.h"
#include "plugins/menu/menu_page_protocol.h"
#include "ui/timetable/menu_view.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QWidget>

namespace {

QString pageProgram()
{
    for (const QString &candidate : programLibraryCandidates(QStringLiteral("bells-menu-page"))) {
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    }
    return QString();
}

// The area the page is shown in: tells the process its size, and the keys that move through a
// page when the area has the keyboard (the window keeps it: the page's own window is another
// process's).
class PageArea : public QWidget
{
public:
    PageArea(QWidget *parent, QProcess *process) : QWidget(parent), m_process(process)
    {
        setAttribute(Qt::WA_NativeWindow);
        setObjectName(QStringLiteral("WebBrowser1"));
        setFocusPolicy(Qt::StrongFocus);
        setProperty("loadedPages", 0);
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_process->write(MenuPage::sizeMessage(width(), height()));
        return QWidget::event(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        static const QList<int> moving = { Qt::Key_Up,     Qt::Key_Down, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                           Qt::Key_Space,  Qt::Key_Left, Qt::Key_Right };
        if (moving.contains(event->key()) && event->modifiers() == Qt::NoModifier)
            m_process->write(MenuPage::keyMessage(event->key()));
        else
            QWidget::keyPressEvent(event);
    }

private:
    QProcess *m_process;
};

class ProcessMenuView : public MenuView
{
public:
    explicit ProcessMenuView(QWidget *parent) : m_area(new PageArea(parent, &m_process))
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, m_area,
                         [this] { readSaid(); });
        start();
    }
    ~ProcessMenuView() override
    {
        m_process.closeWriteChannel(); // the process ends when its input closes
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
        delete m_area;
    }
    ProcessMenuView(const ProcessMenuView &) = delete;
    ProcessMenuView &operator=(const ProcessMenuView &) = delete;

    QWidget *widget() override { return m_area; }
    bool running() const { return m_process.state() == QProcess::Running && m_area; }
    void setPage(const QString &html) override
    {
        if (!m_area)
            return;
        // A page process that died (a crash, killed) is started anew, so the menu after it is
        // not blank.
        if (m_process.state() != QProcess::Running)
            start();
        m_process.write(MenuPage::sizeMessage(m_area->width(), m_area->height()));
        m_process.write(MenuPage::pageMessage(html));
    }

private:
    void start()
    {
        m_process.start(pageProgram(), { QString::number(quint64(m_area->winId())) });
        m_process.waitForStarted(5000);
        m_area->setProperty("pageProcess", m_process.processId()); // for tests
    }

    void readSaid()
    {
        while (m_area && m_process.canReadLine()) {
            const MenuPage::Said said = MenuPage::readLine(m_process.readLine().trimmed());
            // A screen reader names the view by the page's title.
            if (said.kind == MenuPage::Said::Title)
                m_area->setAccessibleName(said.title);
            else if (said.kind == MenuPage::Said::Loaded)
                m_area->setProperty("loadedPages", m_area->property("loadedPages").toInt() + 1);
        }
    }

    QProcess m_process;
    QPointer<QWidget> m_area; // gone already when its parent went first
};

} // namespace

extern "C" Q_DECL_EXPORT MenuView *bellsCreateMenuView(QWidget *parent)
{
    auto *view = new ProcessMenuView(parent);
    if (view->running())
        return view;
    delete view; // no page process: the program says the menu cannot be shown
    return nullptr;
}
