// The publishing window as the school's administrator meets it: opened from the settings window
// in local mode only, the server's address from the settings, every control named and reached by
// the keyboard, the check and the publish against the reference school server, and the password
// nowhere on disk afterwards.
#include "core/common/globals.h"
#include "core/server/publish_files.h"
#include "core/settings/settings_layout.h"
#include "core/settings/settings_model.h"
#include "school_server_thread.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/windows_fixture.h"
#include "ui/server/publish_window.h"
#include "ui/settings/settings_window.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString kPublisherPassword = QStringLiteral("Секрет-публикации-42");

QStringList reportLines(const QListWidget *report)
{
    QStringList lines;
    for (int row = 0; row < report->count(); ++row)
        lines << report->item(row)->text();
    return lines;
}

QStringList scheme(const QString &start)
{
    QStringList lines;
    for (int row = 1; row <= 10; ++row)
        lines << (row == 1 ? start + QStringLiteral(":8:45:45: : : : : : :") : QString());
    return lines;
}

} // namespace

class TestPublishWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void offeredInLocalModeOnly();
    void everyControlIsNamedAndReached();
    void checkThenPublish();

private:
    PublishWindow *openWindow();
    std::unique_ptr<TempDataFolder> m_data;
    QTemporaryDir m_serverRoot;
    std::unique_ptr<SchoolServerThread> m_server;
};

void TestPublishWindow::init()
{
    SchoolServerConfig config { m_serverRoot.path(), QStringLiteral("zvonok"),
                                QStringLiteral("read-1") };
    config.publishUser = QStringLiteral("завуч");
    config.publishPassword = kPublisherPassword;
    QDir(m_serverRoot.path()).mkpath(QStringLiteral("zvonok"));
    m_server = std::make_unique<SchoolServerThread>(config);
    QVERIFY(m_server->isListening());
    m_data = std::make_unique<TempDataFolder>();
    m_data->writeLines(QStringLiteral("local/spisok.ini"),
                       { "", "", "---", "", "", "---", "Основное", "Короткое" });
    m_data->writeLines(QStringLiteral("local/Основное.ini"), scheme("8:00"));
    m_data->writeLines(QStringLiteral("local/Короткое.ini"), scheme("8:10"));
    createWindows();
    Form3->settings()->setText(Cell::ServerAddress, QStringLiteral("127.0.0.1"));
    Form3->settings()->setText(Cell::ServerPort,
                               QString::number(m_server->server()->handshakePort()));
    Switch = 1;
    Form3->ServLockal();
}

void TestPublishWindow::cleanup()
{
    destroyWindows();
    m_data.reset();
    m_server.reset();
}

PublishWindow *TestPublishWindow::openWindow()
{
    Form3->publishOnServerButton->click();
    PublishWindow *window = Form3->publishWindow;
    return window->isVisible() ? window : nullptr;
}

void TestPublishWindow::offeredInLocalModeOnly()
{
    QVERIFY(Form3->publishOnServerButton->isVisibleTo(Form3));
    QCOMPARE(Form3->publishOnServerButton->text(), QStringLiteral("Опубликовать на сервере…"));
    Switch = 0;
    Form3->ServLockal();
    QVERIFY(!Form3->publishOnServerButton->isVisibleTo(Form3));
}

void TestPublishWindow::everyControlIsNamedAndReached()
{
    PublishWindow *window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Публикация на сервере школы"));
    QCOMPARE(window->address->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(window->port->text(), QString::number(m_server->server()->handshakePort()));
    QWidgetList controls { window->address,       window->port,
                           window->user,          window->password,
                           window->report,        window->checkButton,
                           window->publishButton, window->computersButton,
                           window->closeButton };
    QStringList names;
    for (QWidget *control : controls)
        names << control->accessibleName();
    QCOMPARE(
        names,
        QStringList({ "Адрес сервера", "Порт", "Пользователь", "Пароль", "Что изменится на сервере",
                      "Проверить", "Опубликовать", "Компьютеры школы", "Закрыть" }));
    QCOMPARE(window->password->echoMode(), QLineEdit::Password);
    // Tab goes round every control, in the window's order.
    QWidgetList reached;
    QWidget *focus = window->address;
    for (int step = 0; step < controls.size(); ++step) {
        reached << focus;
        focus = focus->nextInFocusChain();
        while (!(focus->focusPolicy() & Qt::TabFocus))
            focus = focus->nextInFocusChain();
    }
    QCOMPARE(reached, controls);
}

void TestPublishWindow::checkThenPublish()
{
    PublishWindow *window = openWindow();
    QVERIFY(window);
    QSignalSpy done(window, &PublishWindow::workDone);
    window->user->setText(QStringLiteral("завуч")); // QTest types ASCII only
    window->password->setText(kPublisherPassword);

    window->checkButton->click();
    QVERIFY(!window->publishButton->isEnabled()); // while the work runs
    QVERIFY(done.wait(10000));
    QCOMPARE(reportLines(window->report),
             QStringList({ "На сервере нет списка звонков: он будет записан",
                           "Схема «Основное»: новая", "Схема «Короткое»: новая" }));
    QCOMPARE(m_server->server()->writtenFiles(), QStringList());

    QSignalSpy published(window, &PublishWindow::published);
    window->publishButton->click();
    QVERIFY(done.wait(10000));
    QCOMPARE(reportLines(window->report),
             QStringList({ "Опубликовано файлов: 4. Компьютеры школы возьмут новое расписание в "
                           "течение минуты." }));
    QCOMPARE(published.count(), 1);
    QVERIFY(window->publishButton->isEnabled());
    QCOMPARE(bytesOf(m_serverRoot.filePath("zvonok/Короткое.ini")), uploadBody(scheme("8:10")));

    // The password lives in its field only: no file of the data folder holds it.
    window->close();
    QCOMPARE(window->password->text(), kPublisherPassword); // kept for the next publish
    QDirIterator files(m_data->path(QString()), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QByteArray bytes = bytesOf(files.next());
        QVERIFY2(!bytes.contains(kPublisherPassword.toUtf8()), qPrintable(files.filePath()));
    }
}

QTEST_MAIN(TestPublishWindow)
#include "tst_publish_window.moc"
