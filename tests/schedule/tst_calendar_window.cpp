// The calendar window, driven by the keyboard: rules shown by date with today's marked, added,
// changed and deleted with the file on disk as the judge; lines it does not show kept; rules
// that would not read back refused; the server's calendar read-only; a file changed meanwhile
// or one that cannot be written never overwritten or lost.
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "support/data_dir.h"
#include "support/read_only_folder.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/common/error_report.h"
#include "ui/schedule/calendar_rule_dialog.h"
#include "ui/schedule/calendar_window.h"
#include "ui/settings/settings_window.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

const QDate kToday(2027, 1, 5);

const QStringList kCalendar = {
    QStringLiteral("; 2026/27"),
    QStringLiteral("23.02.2027 Праздник ; День защитника Отечества"),
    QStringLiteral("28.12.2026-11.01.2027 Каникулы"),
    QStringLiteral("06.03.2027 схема Праздничная"), // no such scheme: kept, not shown
    QStringLiteral("05.01.2027 схема Сокращенное ; дежурный день"),
};

QStringList g_errors;
void collectError(const QString &message)
{
    g_errors << message;
}

CalendarWindow *calendarWindow()
{
    return Form3->calendarWindow();
}

QStringList tableRow(int row)
{
    QStringList cells;
    for (int column = 0; column < 3; ++column)
        cells << calendarWindow()->table->item(row, column)->text();
    return cells;
}

// The rule dialog the window has open, once it is.
CalendarRuleDialog *ruleDialog()
{
    CalendarRuleDialog *dialog = nullptr;
    const auto open = [&] {
        for (CalendarRuleDialog *found : calendarWindow()->findChildren<CalendarRuleDialog *>()) {
            if (found->isVisible())
                dialog = found;
        }
        return dialog != nullptr;
    };
    return QTest::qWaitFor(open, 2000) ? dialog : nullptr;
}

// Types a date into a date picker as a keyboard user does: the day's digits, then the month's
// and the year's, each section taking the next when it is full.
void typeDate(QDateEdit *picker, const QString &ddmmyyyy)
{
    picker->setFocus();
    picker->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(picker, ddmmyyyy);
}

// Types any text, Cyrillic too, a key event for each character as a keyboard layout sends it.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void pressKey(QWidget *widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Moves the table's current row to the rule whose dates cell starts with `dates`, by arrow keys.
bool selectByKeys(const QString &dates)
{
    QTableWidget *table = calendarWindow()->table;
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    for (int step = 0; step <= table->rowCount(); ++step) {
        if (table->currentItem() && table->currentItem()->text().startsWith(dates))
            return true;
        QTest::keyClick(table, Qt::Key_Down);
    }
    return false;
}

} // namespace

class TestCalendarWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rulesByDateWithTodayMarked();
    void addChangeDeleteByKeyboard();
    void ruleThatWouldNotReadBackIsRefused_data();
    void ruleThatWouldNotReadBackIsRefused();
    void serverCalendarIsReadOnly();
    void fileChangedMeanwhileIsNotOverwritten();
    void unwritableFileLosesNothing();
    void handEditCountsAtTheNextTick();
    void handWrittenUtf8StaysUtf8();
    void modeSwitchedWhileTheDialogIsOpenWritesNothing();
    void manyBadLinesOneMessagePerChange();
    void rangeWithSpacesSilencesEveryDay();

private:
    std::unique_ptr<TempDataFolder> m_data;
};

void TestCalendarWindow::init()
{
    m_data = std::make_unique<TempDataFolder>();
    m_data->writeLines(
        QStringLiteral("local/spisok.ini"),
        { "Уроки окончены", "", "---", "Скоро уроки", "", "---", "Основное", "Сокращенное" });
    for (const char *scheme : { "local/Основное.ini", "local/Сокращенное.ini" })
        m_data->writeLines(QString::fromUtf8(scheme), QStringList(10, " : : : : : : :"));
    m_data->writeLines(QStringLiteral("local/calendar.ini"), kCalendar);
    Clock::setFixed(QDateTime(kToday, QTime(10, 0)));
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
    g_errors.clear();
    setErrorReport(collectError);
}

void TestCalendarWindow::cleanup()
{
    setErrorReport(nullptr);
    destroyWindows();
    m_data.reset();
    Clock::useSystem();
}

// Opened by the keyboard from the settings window's button and from the tray menu's entry.
void TestCalendarWindow::rulesByDateWithTodayMarked()
{
    Form3->show();
    QTest::keyClick(Form3->calendarButton, Qt::Key_Space);
    QVERIFY(calendarWindow()->isVisible());
    QCOMPARE(calendarWindow()->table->rowCount(), 3);
    QCOMPARE(tableRow(0),
             QStringList({ "28.12.2026 – 11.01.2027", "Нет звонков: Каникулы", "" }));
    QCOMPARE(tableRow(1), QStringList({ "05.01.2027 (сегодня)", "Схема «Сокращенное»",
                                        "дежурный день" }));
    QCOMPARE(tableRow(2), QStringList({ "23.02.2027", "Нет звонков: Праздник",
                                        "День защитника Отечества" }));
    QCOMPARE(calendarWindow()->table->currentRow(), 1); // today's rule, ready to change
    QVERIFY(calendarWindow()->table->item(1, 1)->font().bold());
    QVERIFY(!calendarWindow()->table->item(0, 1)->font().bold());
    QVERIFY2(calendarWindow()->unreadLines->text().contains(QStringLiteral("Праздничная")),
             qPrintable(calendarWindow()->unreadLines->text()));
    QVERIFY(calendarWindow()->addButton->isVisible());

    calendarWindow()->close();
    Form3->hide();
    QAction *trayEntry = Form1->PopupVCL->findChild<QAction *>(QStringLiteral("N7"));
    QVERIFY(trayEntry);
    QCOMPARE(trayEntry->text(), QStringLiteral("Календарь"));
    trayEntry->trigger();
    QVERIFY(calendarWindow()->isVisible());
    for (QWidget *control : calendarWindow()->findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel *>(control))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
}

// Each step is written at once; comments and unread lines stay where they were, a change keeps
// its line and a new rule goes last, so it wins. The strip follows the file at its next tick.
void TestCalendarWindow::addChangeDeleteByKeyboard()
{
    calendarWindow()->showCalendar();
    QTableWidget *table = calendarWindow()->table;

    // Today made a day without bells: a new rule over the scheme day.
    pressKey(table, Qt::Key_Insert);
    QPointer<CalendarRuleDialog> dialog = ruleDialog(); // closed, it is deleted
    QVERIFY(dialog);
    QCOMPARE(dialog->firstDay->date(), kToday);
    QVERIFY(dialog->noBells->isChecked());
    typeText(dialog->dayText, QStringLiteral("Субботник"));
    typeText(dialog->comment, QStringLiteral("весь день"));
    pressKey(dialog->comment, Qt::Key_Return);
    QVERIFY(!dialog || !dialog->isVisible());
    QStringList expected = kCalendar;
    expected << QStringLiteral("05.01.2027 Субботник ; весь день");
    QCOMPARE(m_data->readLines(QStringLiteral("local/calendar.ini")), expected);
    QCOMPARE(tableRow(table->currentRow()),
             QStringList({ "05.01.2027 (сегодня)", "Нет звонков: Субботник", "весь день" }));
    Form1->Soob();
    QCOMPARE(Form1->Label1->text(), QStringLiteral("Основное\r\nСубботник"));

    // A range typed into the date pickers, running another weekday's times.
    pressKey(table, Qt::Key_Insert);
    dialog = ruleDialog();
    QVERIFY(dialog);
    typeDate(dialog->firstDay, QStringLiteral("01062027"));
    typeDate(dialog->lastDay, QStringLiteral("03062027"));
    QTest::keyClick(dialog->asWeekday, Qt::Key_Space);
    QVERIFY(dialog->weekdayBox->isEnabled());
    QVERIFY(!dialog->dayText->isEnabled());
    dialog->weekdayBox->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(dialog->weekdayBox, Qt::Key_Down); // Monday to Friday
    pressKey(dialog->weekdayBox, Qt::Key_Return);
    expected << QStringLiteral("01.06.2027-03.06.2027 как пятница");
    QCOMPARE(m_data->readLines(QStringLiteral("local/calendar.ini")), expected);

    // The holiday changed in its own line: another scheme instead of no bells.
    QVERIFY(selectByKeys(QStringLiteral("23.02.2027")));
    pressKey(table, Qt::Key_Return);
    dialog = ruleDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->dayText->text(), QStringLiteral("Праздник"));
    QCOMPARE(dialog->comment->text(), QStringLiteral("День защитника Отечества"));
    QTest::keyClick(dialog->scheme, Qt::Key_Space);
    dialog->schemeBox->setFocus();
    QTest::keyClick(dialog->schemeBox, Qt::Key_End);
    pressKey(dialog->schemeBox, Qt::Key_Return);
    expected[1] = QStringLiteral("23.02.2027 схема Сокращенное ; День защитника Отечества");
    QCOMPARE(m_data->readLines(QStringLiteral("local/calendar.ini")), expected);

    // Escape leaves a rule as it was.
    pressKey(table, Qt::Key_Return);
    dialog = ruleDialog();
    QVERIFY(dialog);
    typeText(dialog->comment, QStringLiteral(" и ещё"));
    pressKey(dialog->comment, Qt::Key_Escape);
    QCOMPARE(m_data->readLines(QStringLiteral("local/calendar.ini")), expected);

    // Today's own rule deleted after "Да"; "Нет" keeps it. The scheme day rings again.
    QVERIFY(selectByKeys(QStringLiteral("05.01.2027 (сегодня)")));
    for (const bool yes : { false, true }) {
        pressKey(table, Qt::Key_Delete);
        auto *question = calendarWindow()->findChild<QMessageBox *>(QStringLiteral("deleteQuestion"));
        QVERIFY(question && question->isVisible());
        QVERIFY(question->text().contains(QStringLiteral("Субботник")));
        QPushButton *answer = question->findChild<QPushButton *>(
            yes ? QStringLiteral("yesButton") : QStringLiteral("noButton"));
        QTest::keyClick(answer, Qt::Key_Space);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (yes)
            expected.removeAt(5);
        QCOMPARE(m_data->readLines(QStringLiteral("local/calendar.ini")), expected);
    }
    Form1->Soob();
    QVERIFY2(Form1->Label1->text().startsWith(QStringLiteral("Сокращенное\r\n")),
             qPrintable(Form1->Label1->text()));
    // The only report: the line naming a scheme not in the list, when the strip reads the file.
    for (const QString &error : std::as_const(g_errors))
        QVERIFY2(error.contains(QStringLiteral("Праздничная")), qPrintable(error));
}

void TestCalendarWindow::ruleThatWouldNotReadBackIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no text") << "" << "" << "не написано, что это за день";
    QTest::newRow("a semicolon in the text") << "Каникулы; весна" << ""
                                             << "знака «;»";
    QTest::newRow("a text read as a weekday rule") << "Как обычно" << ""
                                                   << "со слова «как»";
    QTest::newRow("a text read as a scheme rule") << "схема Б" << ""
                                                  << "со слова «схема»";
    QTest::newRow("a letter Windows-1251 has not") << "Каникулы" << "☃ зима"
                                                   << "Windows-1251";
}

void TestCalendarWindow::ruleThatWouldNotReadBackIsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, comment);
    QFETCH(QString, reason);
    calendarWindow()->showCalendar();
    pressKey(calendarWindow()->table, Qt::Key_Insert);
    CalendarRuleDialog *dialog = ruleDialog();
    QVERIFY(dialog);
    typeText(dialog->dayText, text);
    typeText(dialog->comment, comment);
    pressKey(dialog->dayText, Qt::Key_Return);
    QVERIFY(dialog->isVisible()); // the rule stays to be mended
    QVERIFY2(dialog->problem->isVisible() && dialog->problem->text().contains(reason),
             qPrintable(dialog->problem->text()));
    QCOMPARE(dialog->focusWidget(),
             comment.isEmpty() ? static_cast<QWidget *>(dialog->dayText) : dialog->comment);
    QCOMPARE(m_data->readLines(QStringLiteral("local/calendar.ini")), kCalendar);
}

// In server mode the window shows the downloaded calendar and no key or button changes it.
void TestCalendarWindow::serverCalendarIsReadOnly()
{
    m_data->writeLines(QStringLiteral("server/calendar.ini"), kCalendar);
    dir_spis = QStringLiteral("server");
    calendarWindow()->showCalendar();
    QVERIFY2(calendarWindow()->source->text().contains(QStringLiteral("с сервера")),
             qPrintable(calendarWindow()->source->text()));
    QCOMPARE(calendarWindow()->table->rowCount(), 3);
    for (QPushButton *edit : { calendarWindow()->addButton, calendarWindow()->changeButton,
                               calendarWindow()->deleteButton })
        QVERIFY(!edit->isVisible());
    for (const Qt::Key key : { Qt::Key_Insert, Qt::Key_Return, Qt::Key_Delete })
        pressKey(calendarWindow()->table, key);
    QVERIFY(!calendarWindow()->findChild<CalendarRuleDialog *>());
    QVERIFY(!calendarWindow()->findChild<QMessageBox *>());
    QCOMPARE(m_data->readLines(QStringLiteral("server/calendar.ini")), kCalendar);
}

// Someone edits calendar.ini by hand while the window is open: the window's next change is not
// written over it; the window shows the file anew and says why.
void TestCalendarWindow::fileChangedMeanwhileIsNotOverwritten()
{
    calendarWindow()->showCalendar();
    const QStringList byHand = kCalendar + QStringList { QStringLiteral("01.09.2027 Праздник") };
    m_data->writeLines(QStringLiteral("local/calendar.ini"), byHand);
    pressKey(calendarWindow()->table, Qt::Key_Delete);
    auto *question = calendarWindow()->findChild<QMessageBox *>(QStringLiteral("deleteQuestion"));
    QVERIFY(question);
    QTest::keyClick(question->findChild<QPushButton *>(QStringLiteral("yesButton")), Qt::Key_Space);
    QCOMPARE(m_data->readLines(QStringLiteral("local/calendar.ini")), byHand);
    QCOMPARE(g_errors.size(), 1);
    QVERIFY2(g_errors.first().contains(QStringLiteral("изменился")), qPrintable(g_errors.first()));
    QCOMPARE(calendarWindow()->table->rowCount(), 4);
}

// A folder that cannot be written: the failure is shown, the file and the table stay.
void TestCalendarWindow::unwritableFileLosesNothing()
{
    calendarWindow()->showCalendar();
    {
        const ReadOnlyFolder readOnly(m_data->path(QStringLiteral("local")));
        if (!readOnly.works())
            QSKIP("a read-only folder cannot be made here");
        pressKey(calendarWindow()->table, Qt::Key_Insert);
        CalendarRuleDialog *dialog = ruleDialog();
        QVERIFY(dialog);
        typeText(dialog->dayText, QStringLiteral("Карантин"));
        pressKey(dialog->dayText, Qt::Key_Return);
    }
    QCOMPARE(g_errors.size(), 1);
    QCOMPARE(m_data->readLines(QStringLiteral("local/calendar.ini")), kCalendar);
    QCOMPARE(calendarWindow()->table->rowCount(), 3);
}

// calendar.ini edited outside the program, or removed: the strip's next tick follows it.
void TestCalendarWindow::handEditCountsAtTheNextTick()
{
    Form1->Soob();
    QVERIFY2(Form1->Label1->text().startsWith(QStringLiteral("Сокращенное\r\n")),
             qPrintable(Form1->Label1->text()));
    m_data->writeLines(QStringLiteral("local/calendar.ini"),
                       kCalendar + QStringList { QStringLiteral("05.01.2027 Метель") });
    Form1->Soob();
    QCOMPARE(Form1->Label1->text(), QStringLiteral("Основное\r\nМетель"));
    QFile::remove(m_data->path(QStringLiteral("local/calendar.ini")));
    Form1->Soob();
    QVERIFY2(Form1->Label1->text().startsWith(QStringLiteral("Основное\r\n")),
             qPrintable(Form1->Label1->text()));
    QVERIFY(!Form1->Label1->text().contains(QStringLiteral("Метель")));
}

// A calendar saved by hand in UTF-8, with letters Windows-1251 has not: a rule added in the
// window keeps the file UTF-8 and every other line as it was.
void TestCalendarWindow::handWrittenUtf8StaysUtf8()
{
    const QByteArray byHand = QStringLiteral("; 2026/27 → зима 🎄\r\n28.12.2026-11.01.2027 Каникулы\r\n")
                                  .toUtf8();
    {
        QFile file(m_data->path(QStringLiteral("local/calendar.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(byHand);
    }
    calendarWindow()->showCalendar();
    pressKey(calendarWindow()->table, Qt::Key_Insert);
    CalendarRuleDialog *dialog = ruleDialog();
    QVERIFY(dialog);
    typeText(dialog->dayText, QStringLiteral("Субботник"));
    pressKey(dialog->dayText, Qt::Key_Return);
    QFile file(m_data->path(QStringLiteral("local/calendar.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), byHand + QStringLiteral("05.01.2027 Субботник\r\n").toUtf8());
    QVERIFY(g_errors.isEmpty());
}

// The mode switched to the server's while a rule's dialog was open: its rule is not written
// into the server's calendar, and the window says so.
void TestCalendarWindow::modeSwitchedWhileTheDialogIsOpenWritesNothing()
{
    QFile::remove(m_data->path(QStringLiteral("local/calendar.ini")));
    QDir().mkpath(m_data->path(QStringLiteral("server")));
    Form1->Soob();
    calendarWindow()->showCalendar();
    pressKey(calendarWindow()->table, Qt::Key_Insert);
    CalendarRuleDialog *dialog = ruleDialog();
    QVERIFY(dialog);
    typeText(dialog->dayText, QStringLiteral("Карантин"));
    dir_spis = QStringLiteral("server"); // as the switch leaves it, the server gone
    pressKey(dialog->dayText, Qt::Key_Return);
    QVERIFY(!QFile::exists(m_data->path(QStringLiteral("server/calendar.ini"))));
    QVERIFY(!QFile::exists(m_data->path(QStringLiteral("local/calendar.ini"))));
    QCOMPARE(g_errors.size(), 1);
    QVERIFY2(g_errors.first().contains(QStringLiteral("«Сервер»")), qPrintable(g_errors.first()));
}

// 10,001 lines that cannot be read: one message at the tick that finds them, naming how many and
// the first five, none at the ticks after; again once the file changes.
void TestCalendarWindow::manyBadLinesOneMessagePerChange()
{
    QStringList bad;
    for (int i = 0; i < 10001; ++i)
        bad << QStringLiteral("31.02.2027 Праздник %1").arg(i);
    m_data->writeLines(QStringLiteral("local/calendar.ini"), bad);
    g_errors.clear();
    for (int tick = 0; tick < 3; ++tick)
        Form1->Soob();
    QCOMPARE(g_errors.size(), 1);
    QVERIFY2(g_errors.first().contains(QStringLiteral("10001")), qPrintable(g_errors.first()));
    QCOMPARE(g_errors.first().count(QStringLiteral("такой даты нет")), 5);
    Form3->LoadSpisok(); // a refresh reads the calendar again: nothing new to say
    QCOMPARE(g_errors.size(), 1);

    bad.removeLast();
    m_data->writeLines(QStringLiteral("local/calendar.ini"), bad);
    Form1->Soob();
    QCOMPARE(g_errors.size(), 2);
    QVERIFY2(g_errors.last().contains(QStringLiteral("10000")), qPrintable(g_errors.last()));
}

// A range written by hand with spaces around its dash: every day of it is without bells.
void TestCalendarWindow::rangeWithSpacesSilencesEveryDay()
{
    m_data->writeLines(QStringLiteral("local/calendar.ini"),
                       { QStringLiteral("04.01.2027 - 06.01.2027 Каникулы") });
    for (int day = 4; day <= 6; ++day) {
        Clock::setFixed(QDateTime(QDate(2027, 1, day), QTime(10, 0)));
        Form1->Soob();
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Основное\r\nКаникулы"));
    }
    QVERIFY(g_errors.isEmpty());
}

BELLS_TEST_MAIN(TestCalendarWindow)
#include "tst_calendar_window.moc"
