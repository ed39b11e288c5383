// The desktop shell: the message window and its codes, the question in the settings window, the
// settings window's grid and two sizes, the strip's placement and visibility, the tray menu and
// the side panel's slide, tick by tick.
#include "app/all_windows.h"
#include "app/bells_application.h"
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/settings/settings_model.h"
#include "core/shell/side_panel_motion.h"
#include "core/timetable/timetable_grid.h"
#include "support/another_copy.h"
#include "support/app_loop.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/common/picture_button.h"
#include "ui/editor/bell_editor.h"
#include "ui/settings/scheme_list_editor.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/sound_panel.h"
#include "ui/settings/strip_panel.h"
#include "ui/shell/desktop_watch.h"
#include "ui/shell/message_window.h"
#include "ui/shell/outlined_label.h"
#include "ui/shell/side_panel.h"
#include "ui/shell/time_widget.h"
#include "ui/timetable/free_rooms_window.h"
#include "ui/timetable/timetable_window.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

struct Frame
{
    int x1, x2, x3, width;
};

} // namespace

Q_DECLARE_METATYPE(QList<Frame>)

// Takes the URLs the program asks the desktop to open, instead of the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

class TestDesktopShell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void messageReplacesAndItsCodeDecidesTheClose_data();
    void messageReplacesAndItsCodeDecidesTheClose();
    void questionAnswers_data();
    void questionAnswers();
    void gridGeometryAndItems();
    void windowSizesShowWhatEachHolds();
    void stripPlacementAndVisibility();
    void stripTakesItsPlaceAndScreen();
    void stripGrowsForItsText();
    void outlinedTextRepaintsOnEveryChange_data();
    void outlinedTextRepaintsOnEveryChange();
    void placementFollowsTheDesktop();
    void trayMenuEntriesAndPlacementPause();
    void quietDayEntryAndTrayIcon();
    void journalOpensInTheViewer();
    void panelSlides_data();
    void panelSlides();
    void panelOpensClosesAndNeverTurnsBack();
    void everyControlHasAnAccessibleName();
    void startUpBringsEverythingUp();
    void secondCopyOnlyShowsItsMessage();
    void lockOfACrashedCopyDoesNotStopTheStart();

private:
    void restartWithStartUp();
    std::unique_ptr<TempDataFolder> m_data;
    QTemporaryDir m_runtime;
};

void TestDesktopShell::restartWithStartUp()
{
    destroyWindows();
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
}

void TestDesktopShell::init()
{
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    m_data = std::make_unique<TempDataFolder>();
    createWindows();
}

void TestDesktopShell::cleanup()
{
    destroyWindows();
    m_data.reset();
}

void TestDesktopShell::messageReplacesAndItsCodeDecidesTheClose_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("byButton"); // "Понятно", or the window's close button
    QTest::addColumn<int>("loopResult");
    QTest::newRow("code 0, Понятно") << 0 << true << kStillRunning;
    QTest::newRow("code 0, close button") << 0 << false << kStillRunning;
    QTest::newRow("code 1, Понятно") << 1 << true << 0;
    QTest::newRow("code 1, close button") << 1 << false << 0;
}

void TestDesktopShell::messageReplacesAndItsCodeDecidesTheClose()
{
    QFETCH(int, code);
    QFETCH(bool, byButton);
    Form3->show();
    Form6->Soob(QStringLiteral("Первое"), 1 - code);
    // The settings window steps back behind the message, and is on top again once it closes.
    QVERIFY(!Form3->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(Form3->isVisible());
    Form6->Soob(QStringLiteral("Второе\r\nстрока"), code);
    QCOMPARE(Form6->Label1->text(), QStringLiteral("Второе\r\nстрока"));
    QVERIFY(Form6->isVisible());
    QCOMPARE(Form6->size(), QSize(237, 142));
    QCOMPARE(Form6->windowTitle(), QStringLiteral("Информация"));
    QTEST(runLoopWith([byButton] {
              if (byButton)
                  QTest::mouseClick(Form6->Button1, Qt::LeftButton);
              else
                  Form6->close();
          }),
          "loopResult");
    QVERIFY(!Form6->isVisible());
    QVERIFY(Form3->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(Form3->isVisible());
}

void TestDesktopShell::questionAnswers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Да") << "yes"
                        << "Да";
    QTest::newRow("Нет") << "no"
                         << "Нет";
    QTest::newRow("Enter at once") << "enter"
                                   << "Да";
    QTest::newRow("window closed") << "close"
                                   << "Нет";
}

void TestDesktopShell::questionAnswers()
{
    QFETCH(QString, how);
    Form3->show();
    // The answer comes from the tenth tick of a timer: the program's timers go on while the
    // question waits, or no answer would come.
    int ticks = 0;
    QTimer ticking;
    bool boxesDisabled = false;
    connect(&ticking, &QTimer::timeout, Form3, [&] {
        if (++ticks != 10)
            return;
        boxesDisabled = !Form3->sGroupBox2->isEnabled() && !Form3->sGroupBox5->isEnabled();
        QVERIFY(Form3->Rct_soobDlg->isVisible());
        QCOMPARE(Form3->LabelSoob1->text(), QStringLiteral("Удалить?"));
        if (how == QLatin1String("yes"))
            QTest::mouseClick(Form3->ButtonSoob1, Qt::LeftButton);
        else if (how == QLatin1String("no"))
            QTest::mouseClick(Form3->ButtonSoob2, Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(Form3->focusWidget(), Qt::Key_Return);
        else
            Form3->close();
    });
    ticking.start(20);
    QTEST(Form3->Dial(QStringLiteral("Удалить?")), "answer");
    QVERIFY(boxesDisabled);
    QVERIFY(!Form3->Rct_soobDlg->isVisible());
    QVERIFY(Form3->sGroupBox2->isEnabled());
    QVERIFY(Form3->sGroupBox5->isEnabled());
    QCOMPARE(Form3->Rct_soobDlg->size(), QSize(297, 148));
}

void TestDesktopShell::gridGeometryAndItems()
{
    const BellGrid &grid = Form3->editor->grid;
    const QList<int> itemCounts = { 0, 25, 13, 25, 13, 10, 12 }; // with the blank " "
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 6; ++column) {
            QComboBox *list = grid.comb[row][column];
            QCOMPARE(list->parentWidget(), Form3->editor);
            QCOMPARE(list->x(), 60 * column - 30);
            QCOMPARE(list->width(), 50);
            const int top = row == 1 ? grid.Rectangle16->height() + 20
                                     : grid.comb[row - 1][column]->geometry().bottom() + 1 + 5;
            QCOMPARE(list->y(), top);
            QCOMPARE(list->count(), itemCounts[column]);
            QCOMPARE(list->currentIndex(), 0);
            QCOMPARE(list->itemText(0), QStringLiteral(" "));
        }
        QCOMPARE(grid.labnom[row]->x(), 8);
        QCOMPARE(grid.labnom[row]->y(), grid.comb[row][1]->y() + 5);
        QCOMPARE(grid.labnom[row]->text(), QString::number(row));
    }
    QCOMPARE(grid.comb[1][2]->itemText(2), QStringLiteral("05"));
    QCOMPARE(grid.comb[1][5]->itemText(1), QStringLiteral("15"));
    QCOMPARE(grid.comb[1][6]->itemText(11), QStringLiteral("55"));
    const QStringList days = { "пн", "вт", "ср", "чт", "пт", "сб", "вс" };
    for (int day = 1; day <= 7; ++day) {
        QCOMPARE(grid.denradbut[day]->x(), day == 1 ? 30 : grid.denradbut[day - 1]->x() + 50);
        QCOMPARE(grid.denradbut[day]->y(), grid.labnom[10]->y() + 30);
        QCOMPARE(grid.denradbut[day]->property("day").toInt(), day);
        QCOMPARE(grid.denradlab[day]->text(), days[day - 1]);
        QCOMPARE(grid.denradlab[day]->y(), grid.denradbut[day]->y() + 17);
    }
    for (const auto &row : shema) {
        for (int k = 1; k < int(row.size()); ++k)
            QCOMPARE(row[k], QStringLiteral(" "));
    }
}

void TestDesktopShell::windowSizesShowWhatEachHolds()
{
    const auto shown = [](QWidget *control) { return control->isVisibleTo(Form3); };
    Switch = 1;
    Form1->LoadOknoNastrojki(1);
    QCOMPARE(Form3->size(), QSize(650, 490));
    for (QWidget *hidden : std::initializer_list<QWidget *> {
             Form3->editor->Rectangle9, Form3->CheckBox6, Form3->schemeList->sEdit6,
             Form3->schemeList->Image4, Form3->editor->Image8, Form3->sGroupBox2,
             Form3->Rct_prochee })
        QVERIFY2(!shown(hidden), qPrintable(hidden->objectName()));
    QVERIFY(shown(Form3->sGroupBox5));
    QVERIFY(!Form2->isVisible());

    Form1->LoadOknoNastrojki(0); // from the tray: back to full size, every setting there
    QCOMPARE(Form3->size(), QSize(950, 782));
    for (QWidget *control : std::initializer_list<QWidget *> {
             Form3->editor->Rectangle9, Form3->CheckBox6, Form3->schemeList->sEdit6,
             Form3->schemeList->Image4, Form3->editor->Image8, Form3->sGroupBox2,
             Form3->Rct_prochee, Form3->sGroupBox5 })
        QVERIFY2(shown(control), qPrintable(control->objectName()));
    const int today = QDate::currentDate().dayOfWeek();
    QVERIFY(Form3->editor->grid.denradbut[today]->isChecked());
    QCOMPARE(Form3->editor->Label1->text(), QString::number(today));
    QVERIFY(Form3->editor->sLabelFX1->text().startsWith(QStringLiteral("сегодня ")));

    Switch = 0; // the server's schemes are not copied between weekdays
    Form1->LoadOknoNastrojki(0);
    QVERIFY(!shown(Form3->editor->Image8));
}

void TestDesktopShell::stripPlacementAndVisibility()
{
    Form3->CheckBox2->setChecked(true); // "Информация на панели задач"
    Form1->resize(Form1->width(), 40);
    Form4->Timer3Timer();
    QVERIFY(Form1->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(Form1->geometry().bottom(), screen.bottom());
    QCOMPARE(Form1->x(), screen.width() / 2 - Form1->width() / 2);
    QVERIFY(Form1->windowFlags().testFlag(Qt::Tool)); // no taskbar entry of its own
    QVERIFY(Form1->testAttribute(Qt::WA_TranslucentBackground));

    Form3->show();
    Form4->Timer3Timer();
    QVERIFY(!Form1->isVisible());
    Form3->hide();
    Form2->show();
    Form4->Timer3Timer();
    QVERIFY(!Form1->isVisible());
    Form2->hide();
    Form3->CheckBox2->setChecked(false);
    Form4->Timer3Timer();
    QVERIFY(!Form1->isVisible());
    Form3->CheckBox2->setChecked(true);
    Form4->Timer3Timer();
    QVERIFY(Form1->isVisible());
}

// "Положение полосы" and "Экран" move the strip on the next turn of the loop, and the side panel
// goes with it; a projector that is not connected stays chosen while the main screen stands in.
void TestDesktopShell::stripTakesItsPlaceAndScreen()
{
    Form3->CheckBox2->setChecked(true);
    Form3->sCheckBox1->setChecked(true);
    Form4->Timer3Timer();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QComboBox *along = Form3->strip->stripAlong;
    QCOMPARE(along->currentText(), QStringLiteral("по центру"));
    along->setCurrentIndex(along->findText(QStringLiteral("слева")));
    QCOMPARE(readSetting(Cell::StripAlong), QStringLiteral("1"));
    QTRY_COMPARE(Form1->x(), screen.left() + 8);
    along->setCurrentIndex(along->findText(QStringLiteral("справа")));
    QCOMPARE(readSetting(Cell::StripAlong), QStringLiteral("2"));
    QTRY_COMPARE(Form1->geometry().right(), screen.right() - 8);
    Form4->Timer3Timer(); // a later placement keeps it there
    QCOMPARE(Form1->geometry().right(), screen.right() - 8);

    QComboBox *screens = Form3->strip->stripScreen;
    QCOMPARE(screens->itemText(0), QStringLiteral("основной"));
    QCOMPARE(screens->count(), QGuiApplication::screens().size() + 1);
    QCOMPARE(screens->itemData(1).toString(), QGuiApplication::screens().first()->name());
    screens->setCurrentIndex(1);
    QCOMPARE(readSetting(Cell::StripScreen), QGuiApplication::screens().first()->name());
    settingsModel->setText(Cell::StripScreen, QStringLiteral("HDMI-9"));
    QCOMPARE(screens->currentText(), QStringLiteral("HDMI-9 (не подключен)"));
    Form4->Timer3Timer();
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->geometry().right(), screen.right() - 8);
    QCOMPARE(Form4->x(), QGuiApplication::primaryScreen()->geometry().left() - 97);
    QCOMPARE(readSetting(Cell::StripScreen), QStringLiteral("HDMI-9"));
}

// A text longer than the strip makes it wider, centre kept, for the rest of the day: never cut.
void TestDesktopShell::stripGrowsForItsText()
{
    Form3->CheckBox2->setChecked(true);
    Form1->fitToText(); // as the settings loader does
    Form4->Timer3Timer();
    QCOMPARE(Form1->size(), QSize(302, 40));
    const int centre = Form1->geometry().center().x();
    const QString longName = QStringLiteral("Расписание на день открытых дверей и родительское "
                                            "собрание");
    Q_EMIT dayRunner->shown(longName + QStringLiteral("\r\n1 урок, до конца 12:34"),
                            DayRunner::Showing::Status);
    const int wanted = QFontMetrics(Form1->Label1->font()).horizontalAdvance(longName);
    QVERIFY2(Form1->Label1->width() >= wanted,
             qPrintable(QStringLiteral("%1 < %2").arg(Form1->Label1->width()).arg(wanted)));
    QVERIFY(qAbs(Form1->geometry().center().x() - centre) <= 1);
    const int grown = Form1->width();
    Q_EMIT dayRunner->shown(QStringLiteral("Основное\r\nПеремена"), DayRunner::Showing::Status);
    QCOMPARE(Form1->width(), grown); // no flicker between a long and a short text
    QCOMPARE(Form1->height(), 40);
}

namespace {

using LabelChange = std::function<void(OutlinedLabel &)>;

void setUpStripText(OutlinedLabel &label)
{
    label.setText(QStringLiteral("Основное\r\nИдет 1 урок до 9:15"));
    label.setStyleSheet(QStringLiteral("color: #FFFFFF"));
    label.setOutline(Qt::black);
    label.resize(302, 40);
}

} // namespace

void TestDesktopShell::outlinedTextRepaintsOnEveryChange_data()
{
    QTest::addColumn<LabelChange>("change");
    QTest::newRow("text") << LabelChange([](OutlinedLabel &label) {
        label.setText(QStringLiteral("Основное\r\nПеремена до 9:25"));
    });
    QTest::newRow("text colour") << LabelChange(
        [](OutlinedLabel &label) { label.setStyleSheet(QStringLiteral("color: #020202")); });
    QTest::newRow("outline") << LabelChange(
        [](OutlinedLabel &label) { label.setOutline(Qt::white); });
    QTest::newRow("size") << LabelChange([](OutlinedLabel &label) { label.resize(360, 48); });
    QTest::newRow("font") << LabelChange([](OutlinedLabel &label) {
        QFont bigger = label.font();
        bigger.setPointSize(bigger.pointSize() + 3);
        label.setFont(bigger);
    });
}

// The strip's text is painted once and drawn again from there: whatever changes, it looks as a
// label made afresh with the change does, never as it was before.
void TestDesktopShell::outlinedTextRepaintsOnEveryChange()
{
    QFETCH(LabelChange, change);
    OutlinedLabel label;
    setUpStripText(label);
    const QImage before = label.grab().toImage();
    change(label);
    OutlinedLabel fresh;
    setUpStripText(fresh);
    change(fresh);
    const QImage after = label.grab().toImage();
    QVERIFY(after != before);
    QCOMPARE(after, fresh.grab().toImage());
    QCOMPARE(label.grab().toImage(), after); // drawn again the same
}

// Placement runs when the desktop tells of a change, never on a clock: at rest nothing of the
// strip's, the side panel's or the hidden message window's is due.
void TestDesktopShell::placementFollowsTheDesktop()
{
    Form3->CheckBox2->setChecked(true);
    Form3->sCheckBox1->setChecked(true);
    settingsModel->setFlag(Cell::HideOverFullScreen, true);
    Form4->Timer3Timer();
    QVERIFY(Form1->isVisible());
    QVERIFY(Form4->isVisible());
    QVERIFY(!Form4->Timer3->isActive());
    QVERIFY(!Form6->Timer1->isActive());
    DesktopWatch *desktop = DesktopWatch::instance();
    const auto restore = qScopeGuard([desktop] {
        desktop->setFullScreen(false);
        desktop->setCompositing(true);
    });

    desktop->setFullScreen(true); // a teacher's slides
    QTRY_VERIFY(!Form1->isVisible());
    QVERIFY(!Form4->isVisible());
    desktop->setFullScreen(false);
    QTRY_VERIFY(Form1->isVisible());
    QVERIFY(Form4->isVisible());

    // Without a compositor the strip is cut to what it paints; with one it is whole again.
    desktop->setCompositing(false);
    QTRY_VERIFY(!Form1->mask().isEmpty());
    QVERIFY(Form1->rect().contains(Form1->mask().boundingRect()));
    QVERIFY(Form1->mask() != QRegion(Form1->rect()));
    // A text shown while waiting that then comes as the status, in the same words, is cut to
    // its own shape, not left in the shape of the status before it.
    Q_EMIT dayRunner->shown(QStringLiteral("Основное\r\nПеремена"), DayRunner::Showing::Status);
    const QRegion before = Form1->mask();
    const QString waiting = QStringLiteral("Ожидание\r\nначала занятий");
    Q_EMIT dayRunner->shown(waiting, DayRunner::Showing::Waiting);
    Q_EMIT dayRunner->shown(waiting, DayRunner::Showing::Status);
    QVERIFY(Form1->mask() != before);
    desktop->setCompositing(true);
    QTRY_VERIFY(Form1->mask().isEmpty());

    // A window dragged over the strip restacks it many times: one placement for the burst.
    QSignalSpy placed(Form4, &TForm4::placed);
    for (int i = 0; i < 5; ++i)
        desktop->noteCovered();
    QTRY_COMPARE(placed.count(), 1);
    QTest::qWait(100);
    QCOMPARE(placed.count(), 1);

    // The settings window opening and closing is a placement too: the strip hides behind it.
    Form3->show();
    QTRY_VERIFY(!Form1->isVisible());
    Form3->hide();
    QTRY_VERIFY(Form1->isVisible());
}

void TestDesktopShell::trayMenuEntriesAndPlacementPause()
{
    QStringList entries;
    for (QAction *action : Form1->PopupVCL->actions())
        entries << action->objectName() + QLatin1Char('=') + action->text();
    QCOMPARE(entries, QStringList({ "N1=Звонки", "N2=Расписание уроков", "N3=Меню", "N4=Выход" }));
    QStringList bells;
    for (QAction *action : Form1->PopupVCL->actions().first()->menu()->actions())
        bells << action->objectName() + QLatin1Char('=') + action->text();
    QCOMPARE(bells,
             QStringList({ "N5=Настройка", "N6=Обновить", "N7=Календарь", "N8=Журнал звонков",
                           "computersEntry=Компьютеры школы", "N9=Без звонков сегодня" }));
    QVERIFY(!Form1->TrayIcon->icon().isNull()); // drawn when the folder has no logo.ico
    QCOMPARE(Form1->TrayIcon->toolTip(), QStringLiteral("Звенира \"Велмора\""));

    Form1->PopupVCL->popup(QPoint(0, 0));
    QVERIFY(Form4->placementPaused());
    Form4->placeSoon(); // the desktop changed: no placement while the menu is open
    QVERIFY(!Form4->Timer3->isActive());
    Form6->Timer1Timer(); // the message window's second does not end the pause either
    QVERIFY(Form4->placementPaused());
    Form1->PopupVCL->hide();
    QVERIFY(!Form4->placementPaused());
    QVERIFY(Form4->Timer3->isActive()); // placed as the menu closes

    Form1->findChild<QAction *>(QStringLiteral("N5"))->trigger();
    QCOMPARE(Form3->size(), QSize(950, 782));
    QVERIFY(Form3->isVisible());
    Form1->mas_popup_men[2]->setEnabled(true);
    Form1->mas_popup_men[2]->trigger(); // today's timetable, but there is no server
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form6->Label1->text(), QStringLiteral("Сервер временно недоступен"));
}

// "Без звонков сегодня" from the tray: the entry is checked, the icon crossed out and the tooltip
// says so; a restart the same day shows it again, and midnight's tick takes it all back.
void TestDesktopShell::quietDayEntryAndTrayIcon()
{
    const QDate monday(2026, 12, 7);
    Clock::setFixed(QDateTime(monday, QTime(8, 20)));
    QAction *quiet = Form1->findChild<QAction *>(QStringLiteral("N9"));
    QVERIFY(quiet && quiet->isCheckable() && !quiet->isChecked());
    const QIcon ordinary = Form1->TrayIcon->icon();
    quiet->trigger();
    QVERIFY(quiet->isChecked());
    QVERIFY(Form1->TrayIcon->icon().cacheKey() != ordinary.cacheKey());
    QVERIFY(Form1->TrayIcon->toolTip().contains(QStringLiteral("Без звонков сегодня")));

    restartWithStartUp();
    quiet = Form1->findChild<QAction *>(QStringLiteral("N9"));
    QVERIFY(quiet->isChecked());
    QCOMPARE(Form1->TrayIcon->toolTip().count(QLatin1Char('\n')), 1);
    Clock::setFixed(QDateTime(monday.addDays(1), QTime(0, 0, 1)));
    Form1->Soob();
    QVERIFY(!quiet->isChecked());
    QCOMPARE(Form1->TrayIcon->toolTip().count(QLatin1Char('\n')), 0);
    Clock::useSystem();
}

// "Журнал звонков" hands this month's journal, begun at start, to the system's viewer.
void TestDesktopShell::journalOpensInTheViewer()
{
    UrlCatcher viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    Clock::setFixed(QDateTime(QDate(2026, 12, 7), QTime(8, 0)));
    restartWithStartUp();
    QAction *entry = Form1->findChild<QAction *>(QStringLiteral("N8"));
    QVERIFY(entry);
    entry->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    Clock::useSystem();
    QCOMPARE(viewer.urls.size(), 1);
    const QString path = viewer.urls.first().toLocalFile();
    QCOMPARE(QFileInfo(path).canonicalFilePath(),
             QFileInfo(m_data->path(QStringLiteral("journal/2026-12.log"))).canonicalFilePath());
    QFile journal(path);
    QVERIFY(journal.open(QIODevice::ReadOnly));
    QVERIFY(journal.readAll().startsWith("07.12.2026 08:00:00 | Запуск программы"));
}

void TestDesktopShell::panelSlides_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<Frame>>("frames"); // after each tick
    QTest::newRow("out") << 1 << QList<Frame> { { 20, 0, 0, 125 },     { 40, 0, 0, 145 },
                                                { 60, 0, 0, 165 },     { 80, 0, 0, 185 },
                                                { 100, 20, 0, 205 },   { 100, 40, 0, 205 },
                                                { 100, 60, 0, 205 },   { 100, 80, 0, 205 },
                                                { 100, 100, 20, 205 }, { 100, 100, 40, 205 },
                                                { 100, 100, 60, 205 }, { 100, 100, 80, 205 },
                                                { 97, 97, 97, 202 } };
    QTest::newRow("in") << -1 << QList<Frame> { { 77, 97, 97, 202 }, { 57, 97, 97, 202 },
                                                { 37, 97, 97, 202 }, { 17, 97, 97, 202 },
                                                { -3, 77, 97, 202 }, { -3, 57, 97, 202 },
                                                { -3, 37, 97, 202 }, { -3, 17, 97, 202 },
                                                { -3, -3, 77, 182 }, { -3, -3, 57, 162 },
                                                { -3, -3, 37, 142 }, { -3, -3, 17, 122 },
                                                { 0, 0, 0, 105 } };
}

void TestDesktopShell::panelSlides()
{
    QFETCH(int, direction);
    QFETCH(QList<Frame>, frames);
    PanelMotion m = direction > 0 ? PanelMotion { 1, 1, 0, 0, 0, 105 }
                                  : PanelMotion { 1, -1, 97, 97, 97, 202 };
    for (int tick = 0; tick < frames.size(); ++tick) {
        const MotionTimers timers = stepPanelMotion(m, 97, 20, 105);
        const Frame &f = frames[tick];
        QVERIFY2(m.x1 == f.x1 && m.x2 == f.x2 && m.x3 == f.x3 && m.width == f.width,
                 qPrintable(QStringLiteral("tick %1: %2 %3 %4 %5")
                                .arg(tick + 1)
                                .arg(m.x1)
                                .arg(m.x2)
                                .arg(m.x3)
                                .arg(m.width)));
        const bool last = tick == frames.size() - 1;
        QCOMPARE(timers.stopAnimation, last);
        QCOMPARE(timers.startAutoHide, last && direction > 0);
    }
    QCOMPARE(m.mov, direction > 0 ? 3 : 0);

    // Sent back before it was out, the panel still comes to rest instead of moving for ever.
    PanelMotion early { 1, 1, 0, 0, 0, 105 };
    for (int tick = 0; tick < 3; ++tick)
        stepPanelMotion(early, 97, 20, 105);
    early.dx = -1;
    int ticks = 0;
    while (early.mov != 0 && ++ticks < 100)
        stepPanelMotion(early, 97, 20, 105);
    QCOMPARE(early.mov, 0);
    QCOMPARE(early.width, 105);
}

void TestDesktopShell::panelOpensClosesAndNeverTurnsBack()
{
    QCOMPARE(Form4->width(), 105);
    QCOMPARE(Form4->x(), -97);
    QCOMPARE(Form4->sImage2->geometry(), QRect(0, 100, 105, 100));
    Form4->sImage1MouseMove();
    QVERIFY(Form4->Timer1->isActive());
    QCOMPARE(Form4->Timer1->interval(), 16);
    QTRY_COMPARE(mov, 3);
    QCOMPARE(Form4->width(), 202);
    QVERIFY(!Form4->Timer1->isActive());
    QVERIFY(Form4->Timer2->isActive());
    // Open, then shut a second later though the mouse stays over it.
    QTRY_COMPARE(dx, -1);
    Form4->sImage1MouseMove(); // while it slides in
    QCOMPARE(dx, -1);
    QTRY_COMPARE(mov, 0);
    QCOMPARE(Form4->width(), 105);
    QVERIFY(!Form4->Timer1->isActive());
    QVERIFY(!Form4->Timer2->isActive());

    Switch = 1;
    Form4->sImage1Click(); // local mode: the timetable needs the server
    QCOMPARE(Form6->Label1->text(), QStringLiteral("Вы не подключены к серверу"));
    QVERIFY(!Form2->isVisible());
    Form4->sImage3Click();
    QCOMPARE(Form3->size(), QSize(650, 490));
    QTRY_COMPARE(mov, 0);
}

void TestDesktopShell::everyControlHasAnAccessibleName()
{
    QStringList unnamed;
    for (QWidget *control : Form3->findChildren<QWidget *>()) {
        if (qobject_cast<QScrollBar *>(control) || control->inherits("QTableCornerButton"))
            continue; // part of the list or table it scrolls or selects
        const bool interactive = qobject_cast<QAbstractButton *>(control)
            || qobject_cast<QComboBox *>(control) || qobject_cast<QAbstractSlider *>(control)
            || qobject_cast<QLineEdit *>(control) || qobject_cast<QListWidget *>(control)
            || control->objectName() == QLatin1String("Rectangle21");
        if (interactive && control->accessibleName().isEmpty())
            unnamed << control->objectName() + QLatin1Char('/')
                    + control->metaObject()->className();
        // Linux's bridge reads a list by the label beside it whose buddy it is, under the same
        // name (the bus itself is read in names_on_atspi).
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            const QList<QLabel *> beside
                = list->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
            const bool labelled = std::any_of(beside.begin(), beside.end(), [list](QLabel *l) {
                return l->buddy() == list && l->accessibleName() == list->accessibleName();
            });
            if (!labelled)
                unnamed << list->objectName() + QStringLiteral(" (no label of its name)");
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    QCOMPARE(Form3->editor->grid.comb[3][1]->accessibleName(),
             QStringLiteral("3 урок, начало, часы"));
    QCOMPARE(Form3->editor->grid.comb[10][6]->accessibleName(),
             QStringLiteral("10 урок, перемена"));
    QCOMPARE(Form3->editor->grid.denradbut[3]->accessibleName(), QStringLiteral("Среда"));
    QCOMPARE(Form3->sounds->RadioButton3->accessibleName(), QStringLiteral("Выбранное: Перемена"));
    nul_ur = 1; // with a zero lesson the names follow the row numbers on screen
    Form3->Pereschet_num_ur();
    QCOMPARE(Form3->editor->grid.comb[1][5]->accessibleName(),
             QStringLiteral("0 урок, длительность"));
    const auto *renamed = Form3->editor->grid.comb[1][5]->parentWidget()->findChild<QLabel *>(
        Form3->editor->grid.comb[1][5]->objectName() + QStringLiteral("_name"));
    QVERIFY(renamed && renamed->accessibleName() == QStringLiteral("0 урок, длительность"));
    nul_ur = 0;

    // The message window's text is what a screen reader reads, not a fixed word.
    Form6->Soob(QStringLiteral("Данные сохранены"), 0);
    QAccessibleInterface *message = QAccessible::queryAccessibleInterface(Form6->Label1);
    QCOMPARE(message->text(QAccessible::Name), QStringLiteral("Данные сохранены"));
    QCOMPARE(Form3->sounds->TrackBar1->accessibleName(), QStringLiteral("Громкость оповещения"));
    // The side panel's and the strip's pictures are buttons a screen reader can press.
    for (PictureButton *button : { Form4->sImage1, Form4->sImage2, Form4->sImage3 }) {
        QVERIFY(!button->accessibleName().isEmpty());
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(read->role(), QAccessible::Button);
        QVERIFY(read->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
}

void TestDesktopShell::startUpBringsEverythingUp()
{
    QDir(m_data->path(QString())).mkpath(QStringLiteral("sound/1/begin/sub"));
    for (const char *file : { "sound/1/begin/a.mp3", "sound/1/begin/sub/b.mp3" })
        QVERIFY(writeBytes(m_data->path(QLatin1String(file)), "x"));
    m_data->writeLines(QStringLiteral("local/spisok.ini"), { "", "", "---", "", "", "---", "A" });
    restartWithStartUp();
    QVERIFY(singleInstanceObjectExists());
    QCOMPARE(Form3->sounds->Memo2,
             QStringList(
                 { m_data->path("sound/1/begin/a.mp3"), m_data->path("sound/1/begin/sub/b.mp3") }));
    QCOMPARE(Form3->sounds->ComboBox1->itemText(1), QStringLiteral("b.mp3")); // the name only
    QCOMPARE(Form3->sounds->ComboBox2->count(), 0); // an empty voice folder: nothing to choose
    QCOMPARE(Form3->sounds->ComboBox2->currentIndex(), -1);
    for (const char *folder : { "local", "music", "server" })
        QVERIFY(QFileInfo(m_data->path(QLatin1String(folder))).isDir());
    QCOMPARE(Form3->sListView2->count(), 1);
    QVERIFY(Form1->Timer2->isActive());
    QCOMPARE(Form1->height(), 40);
    QCOMPARE(max_ur, 6); // the template's grid of 6 by 17, made when a timetable first loads
    QCOMPARE(klass, 17);
    QVERIFY(rasp.rct.isEmpty());
    QVERIFY(Form7 && !Form7->isVisible());
    QVERIFY(!Form6->LabError->isVisible());
    // The strip is placed and shows its first status as the sequence ends, not a second later.
    QVERIFY(Form1->isVisible());
    QVERIFY(Form1->Label1->text().startsWith(QStringLiteral("A\r\n")));
}

void TestDesktopShell::secondCopyOnlyShowsItsMessage()
{
    const AnotherCopy first; // holds the program's object
    QVERIFY(first.holds());
    restartWithStartUp();
    QVERIFY(Form6->isVisible());
    QCOMPARE(Form6->Label1->text(), QStringLiteral("Программа уже запущена"));
    QCOMPARE(Form6->LabError->text(), QStringLiteral("1"));
    QVERIFY(!QFileInfo::exists(m_data->path("music"))); // nothing else of the start ran
    // No second strip, side panel, tray icon or settings store: only the message.
    QVERIFY(!Form1 && !Form2 && !Form3 && !Form4 && !Form7);
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("settings")));
    const QWidgetList shown = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(shown.begin(), shown.end(), [](QWidget *w) { return w->isVisible(); }),
             1);
    QCOMPARE(runLoopWith([] { QTest::mouseClick(Form6->Button1, Qt::LeftButton); }), 0);
}

void TestDesktopShell::lockOfACrashedCopyDoesNotStopTheStart()
{
#ifdef Q_OS_WIN
    QSKIP("Windows frees a named event when the copy that held it ends in any way");
#else
    QProcess gone; // a copy that was killed leaves its number behind
    gone.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    gone.kill();
    QVERIFY(gone.waitForFinished());
    QVERIFY(writeBytes(singleInstanceLockFile(),
                       QByteArray::number(pid) + "\nbells\n" + QSysInfo::machineHostName().toUtf8()
                           + "\n"));
    restartWithStartUp();
    QVERIFY(!Form6->isVisible());
    QVERIFY(QFileInfo(m_data->path("music")).isDir());
#endif
}

// The application as in the program.
BELLS_TEST_MAIN_WITH(TestDesktopShell, BellsApplication app(argc, argv);)

#include "tst_desktop_shell.moc"
