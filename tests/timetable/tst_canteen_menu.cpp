// The canteen menu against a loopback school server: the empty state, the page in a 480 x 700
// window, the view's library loaded only then, a page that cannot reach any server it names, and
// the view given up after the window closes. Built twice where Qt has a web engine: with it (in
// its page process, BELLS_MENU_WEB_VIEW), and with BELLS_MENU_TEXT_VIEW with the text browser
// that stands in for it where Qt has none; there (MinGW) the program's own view is the text
// browser, and its tests run against that.
#include "app/bells_application.h"
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/common/program_library.h"
#include "school_server_thread.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/own_process.h"
#include "support/scripted_server.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/shell/message_window.h"
#include "ui/timetable/menu_view.h"
#include "ui/timetable/timetable_window.h"

#include <QBuffer>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

#ifdef BELLS_MENU_TEXT_VIEW
// The text browser's library, which the build without a web engine loads in its place.
const QByteArray kViewLibrary = "bells_menu_text_view";

MenuView *textMenuView(QWidget *parent)
{
    static const MenuViewFactory make = [] {
        QLibrary *library
            = loadFirstLibrary(programLibraryCandidates(QString::fromLatin1(kViewLibrary)));
        return library ? reinterpret_cast<MenuViewFactory>(library->resolve(kMenuViewFactory))
                       : nullptr;
    }();
    return make ? make(parent) : nullptr;
}
#else
const QByteArray kViewLibrary = "bells_menu_view";
#endif

// Whether the menu's view library is loaded. The web engine itself never is: it runs in the
// page process.
bool viewLibraryLoaded()
{
    return libraryLoaded(kViewLibrary);
}

} // namespace

class TestCanteenMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void noMenuShowsTheEmptyStateWithoutTheEngine();
    void serverGoneKeepsTheCaption();
    void pageFillsA480By700WindowAndReachesNoServer();
    void pageOfSeveralMegabytesIsShown();
    void noWebViewIsSaidSo();
    void viewIsGivenUpAfterTheWindowCloses();
#ifdef BELLS_MENU_WEB_VIEW
    void pageRunsNoScript();
    void deadPageProcessIsStartedAnew();
#else
    void textViewShowsTablesAndDataPictures();
    void textViewRefusesPagesThatWouldFreezeIt_data();
    void textViewRefusesPagesThatWouldFreezeIt();
#endif

private:
    void publish(const QByteArray &page);
    std::unique_ptr<TempDataFolder> m_data;
    QTemporaryDir m_root;
    std::unique_ptr<SchoolServerThread> m_server;
};

void TestCanteenMenu::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_server = std::make_unique<SchoolServerThread>(
        SchoolServerConfig { m_root.path(), QStringLiteral("u"), QStringLiteral("p") });
    QVERIFY(m_server->isListening());
}

void TestCanteenMenu::init()
{
    m_data = std::make_unique<TempDataFolder>();
    createWindows();
    ip_serv = QStringLiteral("127.0.0.1");
    port_HTTP = QString::number(m_server->server()->httpPort());
    login_HTTP = QStringLiteral("u");
    pas_HTTP = QStringLiteral("p");
    organizac = QStringLiteral("Гимназия 2");
    Form2->DateEdit1->setDate(QDate(2026, 12, 7));
#ifdef BELLS_MENU_TEXT_VIEW
    Form2->setMenuViewFactory(textMenuView);
#endif
}

void TestCanteenMenu::cleanup()
{
    destroyWindows();
    m_data.reset();
}

void TestCanteenMenu::publish(const QByteArray &page)
{
    QDir(m_root.path()).mkpath(QStringLiteral("menu"));
    QVERIFY(writeBytes(m_root.filePath(QStringLiteral("menu/07.12.2026.ini")), page));
}

void TestCanteenMenu::noMenuShowsTheEmptyStateWithoutTheEngine()
{
    QVERIFY(!viewLibraryLoaded()); // start-up never loads it
    publish("<html><!-- На всех экранах смартфонов --><body>нет меню</body></html>");
    Form2->resize(700, 400);
    Form2->LoadMenu();
    QVERIFY(Form2->isVisible());
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Меню Гимназия 2"));
    QVERIFY(Form2->Rct_osh->isVisible());
    QVERIFY(!Form2->Rct_menu->isVisible());
    QVERIFY(Form2->Timer1->isActive());
    QCOMPARE(Form2->size(), QSize(700, 400)); // keeps its size
    QVERIFY(!Form2->hasMenuView());
    QVERIFY(!viewLibraryLoaded());
}

void TestCanteenMenu::serverGoneKeepsTheCaption()
{
    port_HTTP = QStringLiteral("1");
    Form2->show();
    Form2->LoadMenu();
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Меню Гимназия 2"));
    QCOMPARE(Form6->Label1->text(), QStringLiteral("Сервер временно недоступен"));
}

void TestCanteenMenu::pageFillsA480By700WindowAndReachesNoServer()
{
    ScriptedServer elsewhere([](const QByteArray &) {
        return answerAtOnce("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    });
    const QByteArray at = "http://127.0.0.1:" + QByteArray::number(elsewhere.port());
    publish("<html><body><h1>Меню</h1><img src=\"" + at
            + "/a.png\"><img src=\"b.png\">"
              "<script>fetch('"
            + at + "/c');</script></body></html>");
    Form2->LoadMenu();
    QVERIFY(Form2->Rct_menu->isVisible());
    QVERIFY(!Form2->Rct_osh->isVisible());
    QCOMPARE(Form2->size(), QSize(480, 700));
    QVERIFY(Form2->hasMenuView());
    QVERIFY(viewLibraryLoaded());
    QVERIFY(!libraryLoaded("libQt6WebEngineCore"));
    QTest::qWait(3000); // the page loads and tries what it names
    QCOMPARE(elsewhere.connections(), 0);
}

// A scanned menu as a data: picture makes a page of megabytes; the web view's own setHtml shows
// nothing above 2 MB. The page's title names the view for a screen reader once it has loaded.
void TestCanteenMenu::pageOfSeveralMegabytesIsShown()
{
    const QByteArray picture = QByteArray(3 << 20, 'A');
    publish("<html><head><title>Меню на 7 декабря</title></head><body><h1>Меню</h1>"
            "<img src=\"data:image/png;base64,"
            + picture + "\"></body></html>");
    Form2->LoadMenu();
    QVERIFY(Form2->Rct_menu->isVisible());
    QWidget *view = Form2->findChild<QWidget *>(QStringLiteral("WebBrowser1"));
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->accessibleName(), QStringLiteral("Меню на 7 декабря"), 20000);

    publish("<html><head><title>Второе меню</title></head><body>Суп</body></html>");
    Form2->LoadMenu(); // the next page replaces it
    QTRY_COMPARE_WITH_TIMEOUT(view->accessibleName(), QStringLiteral("Второе меню"), 20000);
}

void TestCanteenMenu::noWebViewIsSaidSo()
{
    publish("<html><body>Суп</body></html>");
    Form2->setMenuViewFactory([](QWidget *) -> MenuView * { return nullptr; });
    Form2->show();
    Form2->LoadMenu();
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form6->Label1->text(),
             QStringLiteral("Меню не может быть показано: не найден модуль просмотра веб-страниц"));
}

// The view, and with it the page process, goes a while after the window is hidden (a minute in
// the program), not while the menu is on show; the next menu makes it again.
void TestCanteenMenu::viewIsGivenUpAfterTheWindowCloses()
{
    publish("<html><head><title>Меню</title></head><body>Суп</body></html>");
    Form2->setMenuReleaseDelay(300);
    const int before = runningChildProcesses();
    Form2->LoadMenu();
    QVERIFY(Form2->hasMenuView());
    Form2->close();
    Form2->LoadMenu(); // shown again before the delay is out: kept
    QTest::qWait(600);
    QVERIFY(Form2->hasMenuView());

    Form2->close();
    QTRY_VERIFY(!Form2->hasMenuView());
    QVERIFY(!Form2->findChild<QWidget *>(QStringLiteral("WebBrowser1")));
    QTRY_COMPARE(runningChildProcesses(), before); // the page process and the engine's helpers

    Form2->LoadMenu();
    QWidget *view = Form2->findChild<QWidget *>(QStringLiteral("WebBrowser1"));
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->accessibleName(), QStringLiteral("Меню"), 20000);
}

#ifdef BELLS_MENU_WEB_VIEW
// A menu needs no script: a page's script does not run (it would rename the page).
void TestCanteenMenu::pageRunsNoScript()
{
    publish("<html><head><title>Меню</title></head><body>Суп"
            "<script>document.title = 'скрипт';</script></body></html>");
    Form2->LoadMenu();
    QWidget *view = Form2->findChild<QWidget *>(QStringLiteral("WebBrowser1"));
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->property("loadedPages").toInt() >= 1, 20000);
    QTest::qWait(500);
    QCOMPARE(view->accessibleName(), QStringLiteral("Меню"));
}

// The page process killed (as a crash would end it): the next menu starts a new one and shows.
void TestCanteenMenu::deadPageProcessIsStartedAnew()
{
    publish("<html><head><title>Первое</title></head><body>Суп</body></html>");
    Form2->LoadMenu();
    QWidget *view = Form2->findChild<QWidget *>(QStringLiteral("WebBrowser1"));
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->accessibleName(), QStringLiteral("Первое"), 20000);
    const qint64 first = view->property("pageProcess").toLongLong();
    QVERIFY(first > 0);
    QVERIFY(killProcess(first));
    QTest::qWait(500);

    publish("<html><head><title>Второе</title></head><body>Каша</body></html>");
    Form2->LoadMenu();
    QTRY_COMPARE_WITH_TIMEOUT(view->accessibleName(), QStringLiteral("Второе"), 20000);
    QVERIFY(view->property("pageProcess").toLongLong() != first);
}
#else
// The text browser shows the page's table and its data: picture; a picture from a server is
// not fetched.
void TestCanteenMenu::textViewShowsTablesAndDataPictures()
{
    QImage dot(4, 3, QImage::Format_RGB32);
    dot.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && dot.save(&buffer, "PNG"));
    const QByteArray picture = "data:image/png;base64," + png.toBase64();
    publish("<html><body><table border=1><tr><td><font color=\"#c00000\">Суп</font></td>"
            "<td>45 р.</td></tr></table><img src=\"" + picture
            + "\"><img src=\"http://127.0.0.1:1/b.png\"></body></html>");
    Form2->LoadMenu();
    auto *view = Form2->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"));
    QVERIFY(view);
    const QTextCursor soup = view->document()->find(QStringLiteral("Суп"));
    QVERIFY(!soup.isNull());
    QVERIFY(soup.currentTable()); // in its table's cell
    QCOMPARE(soup.charFormat().foreground().color(), QColor(0xc0, 0, 0));
    const QImage shown
        = view->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(picture)))
              .value<QImage>();
    QCOMPARE(shown.size(), QSize(4, 3));
    QVERIFY(view->document()
                ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://127.0.0.1:1/b.png")))
                .isNull());
    QVERIFY(!view->openLinks() && !view->openExternalLinks());
}

// Pages whose layout takes seconds to forever (measured with Qt 6.4: 18 unclosed tables 3.4 s,
// 20 nested 11 s, 200 still running after 400 s) show a plain message at once: the program's
// thread, which rings the bells, never lays them out.
void TestCanteenMenu::textViewRefusesPagesThatWouldFreezeIt_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("15 unclosed tables") << QByteArray("<table><tr><td>").repeated(15);
    QTest::newRow("18 unclosed tables") << QByteArray("<table><tr><td>").repeated(18);
    QTest::newRow("20 nested tables")
        << QByteArray("<table><tr><td>").repeated(20) + QByteArray("</td></tr></table>").repeated(20);
    QTest::newRow("200 nested tables") << QByteArray("<table border=1><tr><td>").repeated(200);
    QTest::newRow("5,000 unclosed lists") << QByteArray("<ul><li>").repeated(5000);
}

void TestCanteenMenu::textViewRefusesPagesThatWouldFreezeIt()
{
    QFETCH(QByteArray, page);
    publish("<html><body>" + page + "Суп</body></html>");
    QElapsedTimer shown;
    shown.start();
    Form2->LoadMenu();
    QVERIFY2(shown.elapsed() < 5000, "the page was laid out"); // generous: under Wine too
    auto *view = Form2->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"));
    QVERIFY(view);
    QVERIFY(Form2->Rct_menu->isVisible());
    QVERIFY2(view->toPlainText().startsWith(QStringLiteral("Страница меню слишком сложна")),
             qPrintable(view->toPlainText()));

    publish("<html><body><table><tr><td>Суп</td></tr></table></body></html>");
    Form2->LoadMenu(); // an ordinary page afterwards is shown as it is
    QVERIFY(view->document()->find(QStringLiteral("Суп")).currentTable());
}
#endif

// The application as in the program.
BELLS_TEST_MAIN_WITH(TestCanteenMenu, BellsApplication app(argc, argv);)

#include "tst_canteen_menu.moc"
