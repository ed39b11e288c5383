// The publishing window as the school's administrator meets it: opened from the settings window
// in local mode only, the server's address from the settings, every control named and reached by
// the keyboard, the check and the publish against the reference school server, and the password
// nowhere on disk afterwards.
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/server/computer_status.h"
#include "core/server/publish_files.h"
#include "core/settings/settings_layout.h"
#include "core/settings/settings_model.h"
#include "school_server_thread.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/server/computers_window.h"
#include "ui/server/publish_window.h"
#include "ui/settings/settings_window.h"
#include "ui/shell/time_widget.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The password holds non-ASCII characters and is searched for in files as UTF-8 bytes, so any copy
// written as UTF-8 is caught.
const QString kPublisherPassword = QStringLiteral("Секрет-публикации-42");

// Collects the item texts in row order, so report comparisons check order too.
QStringList reportLines(const QListWidget *report)
{
    QStringList lines;
    for (int row = 0; row < report->count(); ++row)
        lines << report->item(row)->text();
    return lines;
}

// Rows 2 to 10 are empty strings, and only the start of row 1 varies, so Основное (8:00) and
// Короткое (8:10) are distinct files.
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
    void overviewOfTheComputers();
    void trayEntryAsksForTheAccountFirst();

private:
    PublishWindow *openWindow();
    std::unique_ptr<TempDataFolder> m_data;
    QTemporaryDir m_serverRoot;
    std::unique_ptr<SchoolServerThread> m_server;
};

// The server folder "zvonok" is made before the server thread starts. The local list has empty
// message lines and two schemes, which is what gives the four files counted after publishing.
// Switch = 1 followed by ServLockal puts the settings window into the mode where the publish
// button shows.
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
    // The address and port go into the settings cells before the window opens, so the window takes
    // them from there.
    Form3->settings()->setText(Cell::ServerAddress, QStringLiteral("127.0.0.1"));
    Form3->settings()->setText(Cell::ServerPort,
                               QString::number(m_server->server()->handshakePort()));
    Switch = 1;
    Form3->ServLockal();
}

// useSystem undoes the fixed clock of overviewOfTheComputers. The windows go first, then the data
// folder, then the server they may still be talking to.
void TestPublishWindow::cleanup()
{
    Clock::useSystem();
    destroyWindows();
    m_data.reset();
    m_server.reset();
}

// Returns null when the click did not show the window, so the callers' QVERIFY fails there and not
// on a dangling window.
PublishWindow *TestPublishWindow::openWindow()
{
    Form3->publishOnServerButton->click();
    PublishWindow *window = Form3->publishWindow();
    return window->isVisible() ? window : nullptr;
}

void TestPublishWindow::offeredInLocalModeOnly()
{
    QVERIFY(Form3->publishOnServerButton->isVisibleTo(Form3));
    QCOMPARE(Form3->publishOnServerButton->text(), QStringLiteral("Опубликовать на сервере…"));
    // Switching to 0 and applying it again must hide the button; it is only checked for visibility
    // within Form3.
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
    // This order is both the expected order of accessible names and the expected Tab order.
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
    // Takes exactly one step per control, starting at the address field. If the chain wandered off
    // or came back early, `reached` would differ from `controls`.
    for (int step = 0; step < controls.size(); ++step) {
        reached << focus;
        focus = focus->nextInFocusChain();
        // Widgets without Tab focus, such as labels, are skipped, as the Tab key skips them.
        while (!(focus->focusPolicy() & Qt::TabFocus))
            focus = focus->nextInFocusChain();
    }
    QCOMPARE(reached, controls);
}

void TestPublishWindow::checkThenPublish()
{
    PublishWindow *window = openWindow();
    QVERIFY(window);
    // One spy serves both the check and the publish, since each ends with workDone.
    QSignalSpy done(window, &PublishWindow::workDone);
    window->user->setText(QStringLiteral("завуч")); // QTest types ASCII only
    window->password->setText(kPublisherPassword);

    window->checkButton->click();
    // The publish button is off as soon as the check starts, before any answer arrives.
    QVERIFY(!window->publishButton->isEnabled()); // while the work runs
    QVERIFY(done.wait(10000));
    QCOMPARE(reportLines(window->report),
             QStringList({ "На сервере нет списка звонков: он будет записан",
                           "Схема «Основное»: новая", "Схема «Короткое»: новая" }));
    // A check only reads: the server records no written file.
    QCOMPARE(m_server->server()->writtenFiles(), QStringList());

    QSignalSpy published(window, &PublishWindow::published);
    window->publishButton->click();
    QVERIFY(done.wait(10000));
    // The four files are the two schemes, the calendar and the list.
    QCOMPARE(reportLines(window->report),
             QStringList({ "Опубликовано файлов: 4. Компьютеры школы возьмут новое расписание в "
                           "течение минуты." }));
    QCOMPARE(published.count(), 1);
    // The publish button comes back once the publish ends.
    QVERIFY(window->publishButton->isEnabled());
    // What reached the server equals uploadBody of the local lines, byte for byte.
    QCOMPARE(bytesOf(m_serverRoot.filePath("zvonok/Короткое.ini")), uploadBody(scheme("8:10")));

    // The password lives in its field only: no file of the data folder holds it.
    window->close();
    QCOMPARE(window->password->text(), kPublisherPassword); // kept for the next publish
    // Walks every file under the data folder, subfolders included, after the window is closed.
    QDirIterator files(m_data->path(QString()), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QByteArray bytes = bytesOf(files.next());
        // On failure the message names the file that holds the password.
        QVERIFY2(!bytes.contains(kPublisherPassword.toUtf8()), qPrintable(files.filePath()));
    }
}

// Three computers, one not heard of for more than two hours, one with markup in its problem.
void TestPublishWindow::overviewOfTheComputers()
{
    // The clock is fixed at 10:00. pc-1, last written at 07:45, is the only computer more than two
    // hours behind; pc-2 at 09:58 and pc-3 at 09:59 are within.
    Clock::setFixed(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    const auto status = [&](const QString &name, const QString &written, const QString &problem) {
        ComputerStatus made { name, "2.4", "server", "Основное", "2026-12-14T07:55:00",
                              "-2", "",    problem,  written };
        // Each computer's status is its own file under zvonok/status, named after it.
        QVERIFY(writeBytes(m_serverRoot.filePath("zvonok/status/" + name + ".txt"),
                           statusFileBody(made)));
    };
    QDir(m_serverRoot.path()).mkpath(QStringLiteral("zvonok/status"));
    status("pc-3", "2026-12-14T09:59:00", "");
    status("pc-1", "2026-12-14T07:45:00", "");
    status("pc-2", "2026-12-14T09:58:00", "<b>Файл не прочитан</b>");

    PublishWindow *window = openWindow();
    QVERIFY(window);
    window->user->setText(QStringLiteral("завуч"));
    window->password->setText(kPublisherPassword);
    ComputersWindow *overview = Form3->computersWindow();
    // The spy is set before the click, because the table fills asynchronously after the window
    // shows.
    QSignalSpy filled(overview, &ComputersWindow::filled);
    window->computersButton->click();
    QVERIFY(overview->isVisible());
    QCOMPARE(overview->windowTitle(), QStringLiteral("Компьютеры школы"));
    QVERIFY(filled.wait(10000));
    QCOMPARE(overview->summary->text(),
             QStringLiteral("Компьютеров: 3. Без связи больше двух часов: 1."));
    QTableWidget *table = overview->table;
    QCOMPARE(table->rowCount(), 3);
    const auto cell = [table](int row, int column) { return table->item(row, column)->text(); };
    // Rows start sorted by name: pc-1, pc-2, pc-3.
    QCOMPARE(cell(0, 0), QStringLiteral("pc-1")); // by name
    // A stale time gets the "нет связи" suffix; a recent one, as in row 1, is the bare time.
    QCOMPARE(cell(0, 1), QStringLiteral("2026-12-14 07:45:00 — нет связи"));
    QCOMPARE(cell(1, 1), QStringLiteral("2026-12-14 09:58:00"));
    QCOMPARE(cell(1, 7), QStringLiteral("<b>Файл не прочитан</b>")); // as text, never markup
    // Row 2 is pc-3. Columns 3 and 5 show the scheme and the "-2" from the status file as given.
    QCOMPARE(cell(2, 3), QStringLiteral("Основное"));
    QCOMPARE(cell(2, 5), QStringLiteral("-2"));
    // Sorted by any column, with a click on its header.
    QVERIFY(table->isSortingEnabled());
    // Descending by the last-heard column puts pc-3, at 09:59, first.
    table->sortByColumn(1, Qt::DescendingOrder);
    QCOMPARE(cell(0, 0), QStringLiteral("pc-3"));
}

// Without an account, the tray entry opens the publishing window with a prompt and no overview.
// Once a user and password are entered, the same entry opens the overview.
void TestPublishWindow::trayEntryAsksForTheAccountFirst()
{
    QAction *entry = Form1->computersEntry;
    QCOMPARE(entry->text(), QStringLiteral("Компьютеры школы"));
    QVERIFY(entry->isVisible()); // local mode: this seat publishes
    entry->trigger();
    QVERIFY(Form3->publishWindow()->isVisible());
    QVERIFY(!Form3->computersWindow()->isVisible());
    QCOMPARE(reportLines(Form3->publishWindow()->report),
             QStringList({ "Введите пользователя и пароль публикации, затем нажмите «Компьютеры "
                           "школы»" }));
    Form3->publishWindow()->user->setText(QStringLiteral("завуч"));
    Form3->publishWindow()->password->setText(kPublisherPassword);
    entry->trigger();
    QVERIFY(Form3->computersWindow()->isVisible());
    QSignalSpy filled(Form3->computersWindow(), &ComputersWindow::filled);
    QVERIFY(filled.wait(10000));

    // Leaving local mode hides the tray entry as well as the button.
    Switch = 0;
    Form3->ServLockal();
    QVERIFY(!entry->isVisible());
}

BELLS_TEST_MAIN(TestPublishWindow)
#include "tst_publish_window.moc"
