// The timetable window against a loopback school server: the grid's geometry and column width,
// loading a date (found, missing, server gone), growth remembered in the settings, the teacher
// highlight and the empty state's animation.
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/settings/settings_layout.h"
#include "core/timetable/timetable_grid.h"
#include "school_server_thread.h"
#include "support/clipboard_html.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/settings/settings_window.h"
#include "ui/shell/message_window.h"
#include "ui/timetable/cell_plate.h"
#include "ui/timetable/free_rooms_window.h"
#include "ui/timetable/timetable_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>
#include <memory>

namespace {

// The day every test treats as today: init fixes the clock at 9:00 on it and sets the date field
// to it, and publish's default file name is this date as the field shows it.
const QDate kDay(2026, 12, 7);

// Two classes (5А, 5Б) and two lessons in the server's text format: "||" separates the school
// name, lesson count, class count, the "$"-ended class names and the body. Each lesson row holds
// one subject$room$teacher$ triple per class and ends in "|".
QString example()
{
    // The first class's second lesson is blanks, so that cell has no teachers. The two-teacher
    // cell checks that a ", " list is split into whole names.
    return QStringLiteral("rasp||Гимназия 2||2||2||5А$5Б$||Математика$12$Иванова А.А.$Русский "
                          "язык$14$Петров П.П., Сидоров С.С.$| $ $ $Физика$21$Иванов И.И.$|");
}

// A timetable of `classes` classes and `lessons` lessons, every cell "Урок" in room 1.
QString sized(int lessons, int classes)
{
    // The lesson count comes before the class count, as in example: sized(3, 10) writes
    // "||3||10||".
    QString text = QStringLiteral("rasp||Школа||%1||%2||").arg(lessons).arg(classes);
    for (int j = 1; j <= classes; ++j)
        text += QStringLiteral("%1А$").arg(j);
    text += QStringLiteral("||");
    // Each lesson row repeats one triple per class, with the class number in the teacher's name.
    // For example, sized(2, 3) gives "1А$2А$3А$||" followed by two rows of three triples.
    for (int i = 1; i <= lessons; ++i) {
        for (int j = 1; j <= classes; ++j)
            text += QStringLiteral("Урок$1$Учитель %1$").arg(j);
        text += QLatin1Char('|');
    }
    return text;
}

} // namespace

// Each test gets freshly built windows, a new data folder and a fixed clock from init, and cleanup
// tears them down. The server and its root folder last for the whole run, so files published by
// one test remain for the next.
class TestTimetableWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void cellGeometry();
    void columnWidthFollowsTheSlider();
    void loadsTheDateAndHighlightsWholeNames();
    void gridGrowsAndRemembersNeverShrinks();
    void missingTimetableShowsTheEmptyState();
    void serverGoneHidesTheWindow();
    void animationRunsThereAndBack();
    void freeRoomsOfEachLesson();
    void anotherDateLoadsThatDate();
    void statusPlateOnlyForTodayWithABellStatus();
    void copyIconPutsTheTimetableOnTheClipboard();
    void committedDateChangeLoadsThatDay_data();
    void committedDateChangeLoadsThatDay();
    void scrollAreaFitsTheLoadedGrid();
    void serverTextShowsAsPlainText();
    void dateFieldShowsItsWholeDate();

private:
    // Writes the text as UTF-8 to raspisanie/<date>.ini2 under the server root, where LoadRasp
    // looks for the date shown in the field.
    void publish(const QString &text, const QString &date = QStringLiteral("07.12.2026"));
    // Recreated in init and dropped in cleanup, so settings written by one test never reach the
    // next.
    std::unique_ptr<TempDataFolder> m_data;
    // The folder the loopback server serves. It is not cleared between tests, which is why a test
    // that needs no timetable deletes the file first.
    QTemporaryDir m_root;
    // Handed to the windows as XDG_RUNTIME_DIR in init.
    QTemporaryDir m_runtime;
    std::unique_ptr<SchoolServerThread> m_server;
};

void TestTimetableWindow::initTestCase()
{
    // Under the Russian locale the date field reads dd.MM.yyyy. Every file name built from
    // DateEdit1->text() and every date compared as text relies on this.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Serves m_root and asks for the login u and password p that init copies into login_HTTP and
    // pas_HTTP.
    m_server = std::make_unique<SchoolServerThread>(
        SchoolServerConfig { m_root.path(), QStringLiteral("u"), QStringLiteral("p") });
    QVERIFY(m_server->isListening());
}

void TestTimetableWindow::init()
{
    // Set before createWindows, so the windows built afterwards see it.
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    m_data = std::make_unique<TempDataFolder>();
    // Builds the global forms (Form2, Form3, Form6, Form7) that the tests reach directly.
    // cleanup's destroyWindows undoes this.
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
    // These globals decide where the window sends its requests. Some tests set port_HTTP to "1" to
    // simulate a dead server, and this block puts the real port back before the next test.
    ip_serv = QStringLiteral("127.0.0.1");
    port_HTTP = QString::number(m_server->server()->httpPort());
    login_HTTP = QStringLiteral("u");
    pas_HTTP = QStringLiteral("p");
    // Freezes the clock at 9:00 on kDay.
    Clock::setFixed(QDateTime(kDay, QTime(9, 0)));
    // Starting from kDay makes LoadRasp ask for 07.12.2026 unless a test changes the date.
    Form2->DateEdit1->setDate(kDay);
}

void TestTimetableWindow::cleanup()
{
    // The windows go first, then the data folder they used, and finally the clock returns to
    // system time.
    destroyWindows();
    m_data.reset();
    Clock::useSystem();
}

void TestTimetableWindow::publish(const QString &text, const QString &date)
{
    QDir(m_root.path()).mkpath(QStringLiteral("raspisanie"));
    QVERIFY(
        writeBytes(m_root.filePath(QStringLiteral("raspisanie/%1.ini2").arg(date)), text.toUtf8()));
}

// The grid is built from the remembered size and not from the timetable. With the start-up 6
// lessons and 17 classes there are 7 rows of 18 cells, row 0 being the header and column 0 the
// lesson numbers.
void TestTimetableWindow::cellGeometry()
{
    QCOMPARE(Form2->DateEdit1->text(), QStringLiteral("07.12.2026"));
    QVERIFY(rasp.rct.isEmpty()); // not made at start-up
    publish(example()); // 2 lessons of 2 classes: the first load makes the remembered 6 x 17
    Form2->LoadRasp();
    QCOMPARE(rasp.rct.size(), 7);
    QCOMPARE(rasp.rct[6].size(), 18);
    QCOMPARE(rasp.rct[0][0]->geometry(), QRect(5, 5, 25, 18));
    // Data rows step by 35 while being 36 tall, so neighbouring rows share a one-pixel border.
    // Likewise each column starts at the previous x + width - 1.
    QCOMPARE(rasp.rct[4][0]->y(), 127); // 5 + 17 + 35 x 3
    QCOMPARE(rasp.rct[0][3]->x(), rasp.rct[0][2]->x() + rasp.rct[0][2]->width() - 1);
    QCOMPARE(rasp.rct[4][3]->x(), rasp.rct[0][3]->x());
    QCOMPARE(rasp.rct[4][3]->y(), rasp.rct[4][0]->y());
    QCOMPARE(rasp.rct[4][3]->size(), QSize(70, 36)); // the template's column width
    QVERIFY(rasp.rct[0][3]->testAttribute(Qt::WA_TransparentForMouseEvents)); // no clicks
    QVERIFY(!rasp.rct[4][3]->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Column 0 shows the lesson number, so row 2 reads "2".
    QCOMPARE(rasp.ur[2][0]->text(), QStringLiteral("2"));
    // Header cells and lesson-number cells have no room label.
    QVERIFY(rasp.kab[0][3] == nullptr && rasp.kab[2][0] == nullptr);
}

// TrackBar3 sets the column width, and the window is classes × width + 45 wide. The slider keeps
// resizing the grid even while the window is hidden: 10 × 80 + 45 = 845, with columns 79 apart
// because of the shared border.
void TestTimetableWindow::columnWidthFollowsTheSlider()
{
    Form3->TrackBar3->setValue(55);
    publish(sized(3, 10));
    Form2->LoadRasp();
    QCOMPARE(Form2->width(), 10 * 55 + 45); // 595
    Form2->hide();
    Form3->TrackBar3->setValue(80);
    QCOMPARE(Form2->width(), 845);
    QCOMPARE(rasp.rct[2][7]->width(), 80);
    QCOMPARE(rasp.rct[0][7]->x(), rasp.rct[0][6]->x() + 79);
    QCOMPARE(rasp.rct[2][7]->x(), rasp.rct[0][7]->x());
}

void TestTimetableWindow::loadsTheDateAndHighlightsWholeNames()
{
    publish(example());
    Form2->LoadRasp();
    QVERIFY(Form2->isVisible());
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Расписание уроков Гимназия 2"));
    QCOMPARE(rasp.ur[0][1]->text(), QStringLiteral("5А"));
    QCOMPARE(rasp.ur[1][2]->text(), QStringLiteral("Русский язык"));
    QCOMPARE(rasp.kab[1][2]->text(), QStringLiteral("14"));
    QCOMPARE(rasp.rct[1][2]->toolTip(), QStringLiteral("Петров П.П., Сидоров С.С."));
    // Names are stored between commas, so searching for ",name," only matches a whole name. The
    // Иванова/Иванов check below depends on this.
    QCOMPARE(rasp.uch[1][2], QStringLiteral(",Петров П.П.,Сидоров С.С.,"));
    QVERIFY(rasp.uch[2][1].isEmpty());
    QVERIFY(!rasp.rct[1][3]->isVisible()); // beyond the timetable's classes
    QVERIFY(!rasp.rct[3][1]->isVisible());
    QStringList teachers;
    for (int i = 0; i < Form2->ComboBox1->count(); ++i)
        teachers << Form2->ComboBox1->itemText(i);
    // The list has "(не выбран)" first, then each teacher once, in sorted order, including both
    // names from the shared cell.
    QCOMPARE(teachers,
             QStringList(
                 { "(не выбран)", "Иванов И.И.", "Иванова А.А.", "Петров П.П.", "Сидоров С.С." }));
    QCOMPARE(Form2->ComboBox1->currentIndex(), 0);
    QCOMPARE(organizac, QStringLiteral("Гимназия 2"));
    // The school name goes into the organizac global and into the settings.
    QCOMPARE(readSetting(Cell::Organizac), QStringLiteral("Гимназия 2"));

    // An opaque green in ARGB, the fill a matching teacher's cells get.
    const QColor green(0xFF008000u);
    Form2->ComboBox1->setCurrentText(QStringLiteral("Иванов И.И."));
    QCOMPARE(rasp.rct[2][2]->fill(), green);
    QCOMPARE(rasp.rct[1][1]->fill(), QColor(Qt::white)); // Иванова А.А. is someone else
    Form2->ComboBox1->setCurrentText(QStringLiteral("Сидоров С.С."));
    QCOMPARE(rasp.rct[1][2]->fill(), green);
    QCOMPARE(rasp.rct[2][2]->fill(), QColor(Qt::white));
    // Clicking any data cell resets the combo to index 0 and clears every highlight.
    QTest::mouseClick(rasp.rct[2][1], Qt::LeftButton); // any data cell clears it
    QCOMPARE(rasp.rct[1][2]->fill(), QColor(Qt::white));
    QCOMPARE(Form2->ComboBox1->currentIndex(), 0);
}

// The grid starts at 17 classes and 6 lessons. A bigger timetable (20 × 7) raises both values and
// writes them to the settings. A smaller one keeps the grid and writes nothing.
void TestTimetableWindow::gridGrowsAndRemembersNeverShrinks()
{
    QCOMPARE(klass, 17);
    QCOMPARE(max_ur, 6);
    publish(sized(7, 20));
    Form2->LoadRasp();
    QCOMPARE(klass, 20);
    QCOMPARE(max_ur, 7);
    QCOMPARE(readSetting(Cell::GridClasses), QStringLiteral("20"));
    QCOMPARE(readSetting(Cell::GridLessons), QStringLiteral("7"));
    QCOMPARE(rasp.rct.size(), 8);
    QCOMPARE(rasp.rct[7].size(), 21);
    QCOMPARE(rasp.ur[7][20]->text(), QStringLiteral("Урок"));
    QCOMPARE(rasp.rct[7][20]->y(), rasp.rct[7][0]->y());
    QCOMPARE(rasp.rct[0][20]->x(), rasp.rct[0][19]->x() + rasp.rct[0][19]->width() - 1);

    // Overwriting the setting with a marker shows whether the next load writes it again.
    writeSetting(Cell::GridClasses, QStringLiteral("marker"));
    publish(sized(4, 3));
    Form2->LoadRasp();
    QCOMPARE(klass, 20);
    QCOMPARE(max_ur, 7);
    QCOMPARE(readSetting(Cell::GridClasses), QStringLiteral("marker")); // nothing written
    // Cells outside the loaded 4 lessons × 3 classes are hidden, not removed.
    QVERIFY(!rasp.rct[1][4]->isVisible());
    QVERIFY(!rasp.rct[5][1]->isVisible());
    QVERIFY(rasp.rct[4][3]->isVisible());
}

void TestTimetableWindow::missingTimetableShowsTheEmptyState()
{
    // The file may still be on the server from an earlier test.
    QFile::remove(m_root.filePath(QStringLiteral("raspisanie/07.12.2026.ini2")));
    Form2->LoadRasp();
    QVERIFY(Form2->isVisible());
    QVERIFY(Form2->Rct_osh->isVisible());
    QVERIFY(!Form2->Rct_rasp->isVisible());
    QVERIFY(!Form2->Rct_uch->isVisible());
    // Timer1 drives the empty state's animation.
    QVERIFY(Form2->Timer1->isActive());
    // With no timetable the school name is empty, so the title ends after the space.
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Расписание уроков "));

    // A class count of a million is rejected like a missing file: the empty state appears and
    // klass stays 17.
    publish(QStringLiteral("rasp||Школа||1||1000000||x$||"));
    Form2->LoadRasp(); // a count beyond the limits is no timetable either
    QVERIFY(Form2->Rct_osh->isVisible());
    QCOMPARE(klass, 17);
}

// Nothing listens on port 1, so the load fails. The window hides and the message window shows why.
void TestTimetableWindow::serverGoneHidesTheWindow()
{
    Form2->show();
    port_HTTP = QStringLiteral("1");
    Form2->LoadRasp();
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form6->Label1->text(), QStringLiteral("Сервер временно недоступен"));
}

// Each Timer1Timer call moves kart one frame. It climbs from 0 to 74 and then falls back, so one
// cycle is 148 ticks: tick 75 gives 73 and tick 148 gives 0 again. Each frame in between appears
// twice per cycle, once up and once down, and 0 and 74 only once.
void TestTimetableWindow::animationRunsThereAndBack()
{
    QList<int> frames;
    for (int tick = 0; tick < 150; ++tick) {
        frames << kart;
        Form2->Timer1Timer();
    }
    QCOMPARE(frames.first(), 0);
    QCOMPARE(frames[74], 74);
    QCOMPARE(frames[75], 73);
    QCOMPARE(frames[148], 0);
    QCOMPARE(frames.count(74), 1); // the end frames once per cycle of 148
    QCOMPARE(frames.mid(0, 148).count(30), 2);
    QVERIFY(!Form2->Image1->pixmap().isNull());
}

// kab.ini lists every room, separated by "/". A lesson's free rooms are those no class uses:
// lesson 1 uses 12 and 14, leaving 21, and lesson 2 uses only 21, leaving "12, 14". The free-rooms
// window replaces the timetable window and is 35 + column width + 53 wide.
void TestTimetableWindow::freeRoomsOfEachLesson()
{
    publish(example());
    QVERIFY(writeBytes(m_root.filePath(QStringLiteral("raspisanie/kab.ini")), "12/14/21/"));
    Form2->LoadRasp();
    Form2->Image2Click();
    QVERIFY(Form7->isVisible());
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form7->windowTitle(), QStringLiteral("Свободные кабинеты"));
    QCOMPARE(Form7->StringGrid3->rowCount(), 2);
    QCOMPARE(Form7->StringGrid3->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(Form7->StringGrid3->item(0, 1)->text(), QStringLiteral("21"));
    QCOMPARE(Form7->StringGrid3->item(1, 1)->text(), QStringLiteral("12, 14"));
    QCOMPARE(Form7->StringGrid3->columnWidth(1), 70);
    QCOMPARE(Form7->width(), 35 + 70 + 53);
    Form7->close();
    QVERIFY(Form2->isVisible());

    // The empty list and the dead server each bring their own message. Unlike a failed LoadRasp,
    // the timetable window stays visible here.
    QVERIFY(writeBytes(m_root.filePath(QStringLiteral("raspisanie/kab.ini")), ""));
    Form2->Image2Click();
    QCOMPARE(Form6->Label1->text(), QStringLiteral("Список кабинетов на сервере пуст"));
    port_HTTP = QStringLiteral("1");
    Form2->Image2Click();
    QCOMPARE(Form6->Label1->text(),
             QStringLiteral("Сервер временно недоступен. Попробуйте позже."));
    QVERIFY(Form2->isVisible());
}

// Closing the picker reloads only when the date differs and dat_vibor is 1. A change made while
// dat_vibor is 0 is kept without a load.
void TestTimetableWindow::anotherDateLoadsThatDate()
{
    publish(example());
    Form2->LoadRasp();
    Form2->DateEdit1OpenPicker();
    Form2->DateEdit1ClosePicker(); // the same date: nothing reloads
    QVERIFY(Form2->Rct_rasp->isVisible());
    Form2->DateEdit1OpenPicker();
    dat_vibor = 0;
    Form2->DateEdit1->setDate(kDay.addDays(1));
    Form2->DateEdit1ClosePicker(); // the program's own change of the date
    QVERIFY(Form2->Rct_rasp->isVisible());
    dat_vibor = 1;
    Form2->DateEdit1ClosePicker(); // the user's: 08.12.2026 has no timetable
    QVERIFY(Form2->Rct_osh->isVisible());
    QVERIFY(!Form2->Rct_rasp->isVisible());

    // The picker's calendar is made as it is about to open, not with the window; from then on
    // its opening and closing are followed: a day picked in it loads that day.
    QVERIFY(!Form2->DateEdit1->findChild<QCalendarWidget *>());
    // F4 is QDateEdit's key for opening its calendar popup, and the calendar only exists after
    // that.
    QTest::keyClick(Form2->DateEdit1, Qt::Key_F4);
    auto *picker = Form2->DateEdit1->findChild<QCalendarWidget *>();
    QVERIFY(picker);
    picker->window()->show();
    Form2->DateEdit1->setDate(kDay);
    picker->window()->hide();
    // The load follows the calendar window's hiding, so the check waits instead of testing at
    // once.
    QTRY_VERIFY(Form2->Rct_rasp->isVisible());
    QCOMPARE(Form2->DateEdit1->date(), kDay);
}

// The file is published under the real current date shown in the field, so the load finds it. The
// status plate Rectangle3 then shows only while its "tag" property is 1 and the date is today.
void TestTimetableWindow::statusPlateOnlyForTodayWithABellStatus()
{
    publish(example());
    Form2->DateEdit1->setDate(QDate::currentDate());
    QDir(m_root.path())
        .rename(QStringLiteral("raspisanie/07.12.2026.ini2"),
                QStringLiteral("raspisanie/") + Form2->DateEdit1->text() + QStringLiteral(".ini2"));
    Form2->Rectangle3->setProperty("tag", 1);
    Form2->LoadRasp();
    QVERIFY(Form2->Rectangle3->isVisible());
    Form2->Rectangle3->setProperty("tag", 0); // no schedule in force
    Form2->LoadRasp();
    QVERIFY(!Form2->Rectangle3->isVisible());
    Form2->Rectangle3->setProperty("tag", 1);
    // A separate file is written for three days earlier, so the timetable still loads, which shows
    // the plate's absence is about the date alone.
    Form2->DateEdit1->setDate(QDate::currentDate().addDays(-3)); // another day than today
    QVERIFY(writeBytes(m_root.filePath(QStringLiteral("raspisanie/") + Form2->DateEdit1->text()
                                       + QStringLiteral(".ini2")),
                       example().toUtf8()));
    Form2->LoadRasp();
    QVERIFY(!Form2->Rectangle3->isVisible());
    QVERIFY(Form2->Rct_uch->isVisible());
}

// The copy is an HTML table with a bold header row, then one row per lesson of "subject<br>room"
// cells. Each row has the number column plus two classes, giving 3 × 3 cells.
void TestTimetableWindow::copyIconPutsTheTimetableOnTheClipboard()
{
    publish(example());
    Form2->LoadRasp();
    Form2->Image9Click();
    const QString html = htmlOnClipboard();
    QCOMPARE(html.count(QStringLiteral("<tr>")), 3); // the header and two lessons
    QVERIFY(html.contains(QStringLiteral("<tr><td><b>№</b><br></td><td><b>5А</b><br></td>")));
    QVERIFY(html.contains(QStringLiteral("<td>Физика<br>21</td>")));
    QCOMPARE(html.count(QStringLiteral("<td>")), 3 * 3);
}

// Three ways of committing a new date, each expected to load it.
void TestTimetableWindow::committedDateChangeLoadsThatDay_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("arrow key") << "key";
    QTest::newRow("mouse wheel") << "wheel";
    QTest::newRow("typed, then Enter") << "typed";
}

// Each way moves the day from 07 to 08. The two dates carry timetables with 2 and 4 classes, so
// kol_klas shows which one loaded.
void TestTimetableWindow::committedDateChangeLoadsThatDay()
{
    QFETCH(QString, how);
    publish(example());
    publish(sized(3, 4), QStringLiteral("08.12.2026"));
    Form2->LoadRasp();
    QCOMPARE(kol_klas, 2);
    Form2->DateEdit1->setFocus();
    Form2->DateEdit1->setCurrentSection(QDateTimeEdit::DaySection);
    if (how == QLatin1String("key")) {
        QTest::keyClick(Form2->DateEdit1, Qt::Key_Up);
    } else if (how == QLatin1String("wheel")) {
        const QPointF at = Form2->DateEdit1->rect().center();
        // A delta of 120 is one wheel notch upwards, which steps the selected day section by one.
        QWheelEvent wheel(at, Form2->DateEdit1->mapToGlobal(at), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form2->DateEdit1, &wheel);
    } else {
        Form2->DateEdit1->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(Form2->DateEdit1, QStringLiteral("08"));
        // Typed digits alone do not load. Only Return commits them.
        QCOMPARE(kol_klas, 2); // nothing loads while the date is typed
        QTest::keyClick(Form2->DateEdit1, Qt::Key_Return);
    }
    QCOMPARE(Form2->DateEdit1->text(), QStringLiteral("08.12.2026"));
    QCOMPARE(kol_klas, 4);
    QCOMPARE(rasp.ur[3][4]->text(), QStringLiteral("Урок"));
    Form2->DateEdit1OpenPicker(); // the picker opened and closed on that day loads nothing more
    Form2->DateEdit1ClosePicker();
    QCOMPARE(kol_klas, 4);
}

// The scroll area's content widget follows the loaded grid plus a 5-pixel margin. After the
// 20-class grid, a 3-class one must shrink it, leaving no horizontal scrolling.
void TestTimetableWindow::scrollAreaFitsTheLoadedGrid()
{
    publish(sized(7, 20));
    Form2->LoadRasp();
    QWidget *content = Form2->ScrollBox1->widget();
    QVERIFY(content->width() > rasp.rct[0][20]->geometry().right());
    publish(sized(2, 3));
    Form2->LoadRasp();
    QCOMPARE(content->width(), rasp.rct[0][3]->geometry().right() + 1 + 5);
    QCOMPARE(content->height(), rasp.rct[2][0]->geometry().bottom() + 1 + 5);
    QCOMPARE(Form2->ScrollBox1->horizontalScrollBar()->maximum(), 0);
}

// Whatever the server sends is shown as text: a tag neither formats nor loads anything.
void TestTimetableWindow::serverTextShowsAsPlainText()
{
    // Markup in the subject, room, teacher and class name must appear literally.
    const QString subject = QStringLiteral("Информатика <b>гр.1</b>");
    const QString room = QStringLiteral("<img src=\"/etc/hostname\">");
    const QString teacher = QStringLiteral("<i>Иванов И.И.</i>");
    publish(
        QStringLiteral("rasp||Школа||1||1||<u>5А</u>$||%1$%2$%3$|").arg(subject, room, teacher));
    Form2->LoadRasp();
    QCOMPARE(rasp.ur[1][1]->text(), subject);
    QCOMPARE(rasp.ur[1][1]->textFormat(), Qt::PlainText);
    QCOMPARE(rasp.kab[1][1]->textFormat(), Qt::PlainText);
    QCOMPARE(rasp.ur[0][1]->textFormat(), Qt::PlainText);
    QTextDocument tip;
    // Parsing the tooltip as HTML gives back the teacher's text with its tags as characters, which
    // shows they were escaped.
    tip.setHtml(rasp.rct[1][1]->toolTip());
    QCOMPARE(tip.toPlainText().trimmed(), teacher);

    QDir(m_root.path()).mkpath(QStringLiteral("raspisanie"));
    // The room list is shown as received, tags included.
    QVERIFY(writeBytes(m_root.filePath(QStringLiteral("raspisanie/kab.ini")),
                       QByteArray("<b>12<br>/14/")));
    Form2->Image2Click();
    QVERIFY2(Form7->StringGrid3->item(0, 1)->text().contains(QStringLiteral("<b>12<br>")),
             qPrintable(Form7->StringGrid3->item(0, 1)->text()));
}

// The date field uses the desktop font and is at least as wide as its size hint for a wide date.
// It fits inside Rct_dat, and Rct_dat, Rct_prosl_2 and Rct_uch follow one another from left to
// right without overlapping.
void TestTimetableWindow::dateFieldShowsItsWholeDate()
{
    QDateEdit *field = Form2->DateEdit1;
    QCOMPARE(field->font(), QApplication::font(field)); // the desktop's own font
    field->setDate(QDate(2026, 12, 28)); // among the widest dates
    QVERIFY2(
        field->width() >= field->sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(field->width()).arg(field->sizeHint().width())));
    QVERIFY(field->geometry().right() < Form2->Rct_dat->width());
    QVERIFY(Form2->Rct_dat->geometry().right() < Form2->Rct_prosl_2->x() + 1);
    QVERIFY(Form2->Rct_prosl_2->geometry().right() < Form2->Rct_uch->x());
}

BELLS_TEST_MAIN(TestTimetableWindow)
#include "tst_timetable_window.moc"
