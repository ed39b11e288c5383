// The tray icon's activations: which one opens the settings window, and whether the desktop's
// tray is a StatusNotifierItem host, asked on a session bus of the test's own
// (dbus-run-session) where a stand-in watcher answers as KDE Plasma's does.
#include "support/test_main.h"
#include "ui/shell/tray_kind.h"

#include <QDBusConnection>
#include <QObject>
#include <QTest>

namespace {

class StandInWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
public:
    bool hostRegistered() const { return host; }
    bool host = false;
};

} // namespace

class TestTrayKind : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void activationOpensSettingsTable_data();
    void activationOpensSettingsTable();
    void statusNotifierHostIsRecognised();
};

void TestTrayKind::activationOpensSettingsTable_data()
{
    QTest::addColumn<TrayActivation>("activation");
    QTest::addColumn<bool>("singleOnly");
    QTest::addColumn<bool>("opens");
    QTest::newRow("double click, classic tray") << TrayActivation::Double << false << true;
    QTest::newRow("click, classic tray") << TrayActivation::Single << false << false;
    QTest::newRow("click, StatusNotifierItem") << TrayActivation::Single << true << true;
    QTest::newRow("double click, StatusNotifierItem") << TrayActivation::Double << true << true;
    QTest::newRow("middle click, StatusNotifierItem") << TrayActivation::Other << true << false;
}

void TestTrayKind::activationOpensSettingsTable()
{
    QFETCH(TrayActivation, activation);
    QFETCH(bool, singleOnly);
    QTEST(activationOpensSettings(activation, singleOnly), "opens");
}

void TestTrayKind::statusNotifierHostIsRecognised()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QFAIL("no session bus: run under dbus-run-session");
    QVERIFY(!trayReportsSingleActivationsOnly()); // no watcher: the classic tray

    StandInWatcher watcher;
    QVERIFY(bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                               QDBusConnection::ExportAllProperties));
    QVERIFY(bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    QVERIFY(!trayReportsSingleActivationsOnly()); // a watcher, but no host showing icons
    watcher.host = true;
    QVERIFY(trayReportsSingleActivationsOnly());
    bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    QVERIFY(!trayReportsSingleActivationsOnly());
}

BELLS_TEST_GUILESS_MAIN(TestTrayKind)
#include "tst_tray_kind.moc"
