// bells-menu-page WINDOW: the canteen menu's web view in a process of its own, so that the web
// engine's memory (about 180 MB here and as much again in its helper processes) is given back in
// full when the program ends the process. The view is shown inside the program's native window
// WINDOW, at the size the program says; titles and loads are said on standard output; each page
// that comes on standard input is shown, and the process ends when that input closes
// (menu_page_protocol.h).
#include "plugins/menu/menu_page_protocol.h"
#include "plugins/menu/menu_view_web.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QWebEngineView>
#include <QWindow>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    for (qsizetype done = 0; done < line.size();) {
        const ssize_t written = ::write(STDOUT_FILENO, line.constData() + done, line.size() - done);
        if (written <= 0)
            return; // the program is gone; the closed input ends this process
        done += written;
    }
}

// Keeps the view's native window inside the program's.
class EmbedIn : public QObject
{
public:
    explicit EmbedIn(QWindow *host) : m_host(host) { }
    void apply(QWidget *widget)
    {
        if (m_host && widget->windowHandle() && widget->windowHandle()->parent() != m_host)
            widget->windowHandle()->setParent(m_host);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange)
            apply(static_cast<QWidget *>(watched));
        return false;
    }

private:
    QWindow *m_host;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") && geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the engine's sandbox refuses root
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // the engine wants it
    QApplication app(argc, argv);
    const std::unique_ptr<MenuView> view(createWebMenuView(nullptr));
    auto *web = qobject_cast<QWebEngineView *>(view->widget());
    if (!web)
        return 1;
    QObject::connect(web, &QWebEngineView::titleChanged, web,
                     [](const QString &title) { say(MenuPage::titleLine(title)); });
    QObject::connect(web, &QWebEngineView::loadFinished, web, [] { say("loaded\n"); });
    // Inside the program's window; where the platform has no such windows (offscreen), a window
    // of its own that nobody sees. The engine makes the view's native window anew for its
    // OpenGL surface, and each new one is put inside again.
    web->setWindowFlags(Qt::FramelessWindowHint);
    web->setContextMenuPolicy(Qt::NoContextMenu);
    bool id = false;
    const WId host = QCoreApplication::arguments().value(1).toULongLong(&id);
    QWindow *hostWindow = id ? QWindow::fromWinId(host) : nullptr;
    EmbedIn embed(hostWindow);
    web->installEventFilter(&embed);
    web->winId();
    embed.apply(web);
    web->setGeometry(0, 0, 1, 1);
    web->show();

    MenuPage::CommandReader commands;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[65536];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR)
            return;
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        commands.add(QByteArray(buffer, got));
        while (const std::optional<MenuPage::Command> command = commands.next()) {
            if (command->kind == MenuPage::Command::Size) {
                web->setGeometry(0, 0, command->width, command->height);
            } else if (command->kind == MenuPage::Command::Key) {
                // The page scrolls as if the key had been pressed on it.
                QWidget *page = web->focusProxy() ? web->focusProxy() : web;
                const auto key = Qt::Key(command->width);
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                QCoreApplication::sendEvent(page, &press);
                QCoreApplication::sendEvent(page, &release);
            } else {
                view->setPage(QString::fromUtf8(command->page));
            }
        }
    });
    return QApplication::exec();
}
