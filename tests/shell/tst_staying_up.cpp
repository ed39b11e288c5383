// The program ends only through "Выход": closing any window or message leaves it running, inside
// the real application object's message loop.
#include "app/bells_application.h"
#include "core/common/globals.h"
#include "support/app_loop.h"
#include "support/data_dir.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/common/error_report.h"
#include "ui/settings/settings_window.h"
#include "ui/shell/side_panel.h"
#include "ui/shell/time_widget.h"
#include "ui/timetable/timetable_window.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Only visible top-level windows are closed; hidden ones are skipped. The same function serves as
// the loop action and as cleanup.
void closeEveryWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
}

} // namespace

// Cases run inside the real application object. Closing windows must leave runLoopWith reporting
// kStillRunning, while the exit entry must end the loop with code 0.
class TestStayingUp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void closingAnyWindowOrMessageKeepsItRunning_data();
    void closingAnyWindowOrMessageKeepsItRunning();
    void exitEndsIt();

private:
    std::unique_ptr<TempDataFolder> m_data;
};

void TestStayingUp::init()
{
    m_data = std::make_unique<TempDataFolder>();
    createWindows();
}

void TestStayingUp::cleanup()
{
    // Anything a failed row left open is closed before the windows are destroyed.
    closeEveryWindow();
    destroyWindows();
    m_data.reset();
}

void TestStayingUp::closingAnyWindowOrMessageKeepsItRunning_data()
{
    QTest::addColumn<QString>("shown");
    for (const char *shown : { "error message", "informing message", "settings window",
                               "timetable window", "time widget", "side panel", "all at once" })
        QTest::newRow(shown) << QString::fromLatin1(shown);
}

void TestStayingUp::closingAnyWindowOrMessageKeepsItRunning()
{
    QFETCH(QString, shown);
    // The "all at once" row shows both messages and every window together before closing them all.
    const bool all = shown == QLatin1String("all at once");
    if (all || shown == QLatin1String("error message"))
        reportError(QStringLiteral("Не удалось прочитать файл x"));
    if (all || shown == QLatin1String("informing message"))
        informUser(QStringLiteral("Сообщение"));
    if (all || shown == QLatin1String("settings window"))
        Form3->show();
    if (all || shown == QLatin1String("timetable window"))
        Form2->show();
    if (all || shown == QLatin1String("time widget"))
        Form1->show();
    if (all || shown == QLatin1String("side panel"))
        Form4->show();
    // The case passes only if closing everything did not end the loop.
    QCOMPARE(runLoopWith(closeEveryWindow), kStillRunning);
    setErrorReport(nullptr); // forget the message, so the next row shows it again
}

void TestStayingUp::exitEndsIt()
{
    Form3->show();
    // Triggering entry 4 of the popup menu must end the loop with exit code 0, even with the
    // settings window open.
    QCOMPARE(runLoopWith([] { Form1->mas_popup_men[4]->trigger(); }), 0);
}

// The application as in the program.
BELLS_TEST_MAIN_WITH(TestStayingUp, BellsApplication app(argc, argv);)

#include "tst_staying_up.moc"
