// The bell time editor: the grid's arithmetic as a table, and the editor in the settings window
// against a real scheme file: weekday pages, copying a weekday, saving.
#include "app/bells_application.h"
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/bell_grid_logic.h"
#include "core/schedule/scheme_file.h"
#include "support/clipboard_html.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/read_only_folder.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/common/error_report.h"
#include "ui/editor/bell_editor.h"
#include "ui/settings/scheme_list_editor.h"
#include "ui/settings/settings_window.h"
#include "ui/shell/message_window.h"
#include "ui/shell/time_widget.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

// Rows of six values, "_" for blank.
GridValues gridOf(const QStringList &rows)
{
    // Every cell starts as a single space, the grid's blank. The row strings then fill rows 1
    // onward and columns 1 to 6, so index 0 is filled but never read here.
    GridValues v;
    for (auto &row : v)
        row.fill(QStringLiteral(" "));
    for (int r = 0; r < rows.size(); ++r) {
        // Each row string must hold at least six space-separated values; "_" becomes the blank
        // space.
        const QStringList values = rows[r].split(QLatin1Char(' '));
        for (int c = 0; c < 6; ++c)
            v[r + 1][c + 1] = values[c] == QLatin1String("_") ? QStringLiteral(" ") : values[c];
    }
    return v;
}

// The inverse of gridOf over all kLessonRows rows: a blank or whitespace-only cell reads back as
// "_".
QStringList rowsOf(const GridValues &v)
{
    QStringList rows;
    for (int r = 1; r <= kLessonRows; ++r) {
        QStringList values;
        for (int c = 1; c <= 6; ++c)
            values << (v[r][c].trimmed().isEmpty() ? QStringLiteral("_") : v[r][c]);
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

const QString kBlankRow = QStringLiteral("_ _ _ _ _ _");

// Pads the expected rows with blank rows up to kLessonRows, the count that rowsOf always returns.
QStringList withBlankRows(QStringList rows)
{
    while (rows.size() < kLessonRows)
        rows << kBlankRow;
    return rows;
}

// Selects the item with matching text in the combo box at a row and column of the shown weekday
// page. The text must be one of the box's items, because findText gives -1 otherwise and that
// clears the selection.
void choose(int row, int column, const QString &text)
{
    QComboBox *box = Form3->editor->grid.comb[row][column];
    box->setCurrentIndex(box->findText(text));
}

} // namespace

class TestBellEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recalculation_data();
    void recalculation();

    void init();
    void cleanup();
    void weekdayPagesKeepUnsavedEntries();
    void copyingMondayOntoTuesdayRecalculates();
    void saveWritesTheWeekAndRunsTheFirstScheme();
    void failedSaveKeepsThePreviousFile_data();
    void failedSaveKeepsThePreviousFile();
    void addKeepsListAndFileInStep_data();
    void addKeepsListAndFileInStep();
    void deleteAsksAndLeavesTheRest();
    void moveKeepsTheSchemeInForce();
    void copyIconPutsTheTableOnTheClipboard();
    void saveWritesTheSchemeTheGridHolds_data();
    void saveWritesTheSchemeTheGridHolds();
    void unsavedEditsAreAskedAbout_data();
    void unsavedEditsAreAskedAbout();
    void deleteFindsTheSchemeAgainAfterARefresh();
    void everyFailedSaveClickIsShown();
    void unreadableSchemeLeavesTheGridWorking();

private:
    std::unique_ptr<TempDataFolder> m_data;
};

void TestBellEditor::recalculation_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // 8:30 plus 45 minutes gives 9:15. The 10-minute break starts row 2 at 9:25, and 40 minutes
    // ends it at 10:05.
    QTest::newRow("8:30, 45 and 10, then 40 with no break")
        << QStringList { "8 30 _ _ 45 10", "_ _ _ _ 40 _" }
        << withBlankRows({ "8 30 9 15 45 10", "9 25 10 05 40 _" });
    // Row 1 at 8:00 now ends at 8:45. Each later start is the previous end plus its break: 8:55 to
    // 9:35, then 9:45 to 10:25, replacing the old times.
    QTest::newRow("the first start moved to 8:00 moves every row")
        << QStringList { "8 00 9 15 45 10", "9 25 10 05 40 10", "_ _ _ _ 40 _" }
        << withBlankRows({ "8 00 8 45 45 10", "8 55 9 35 40 10", "9 45 10 25 40 _" });
    // Row 2 ends at 9:40 with no break, so rows 3 and 4 are cleared even though they have lengths
    // and breaks.
    QTest::newRow("a blank break ends the day")
        << QStringList { "8 00 _ _ 45 10", "_ _ _ _ 45 _", "_ _ _ _ 45 10", "_ _ _ _ 45 10" }
        << withBlankRows({ "8 00 8 45 45 10", "8 55 9 40 45 _" });
    QTest::newRow("a length on a blank row stays blank")
        << QStringList { "_ _ _ _ 45 _", "_ _ _ _ 40 _" } << withBlankRows({});
    // Row 1 has no start of its own, so it is cleared. Counting begins at row 2's 9:00, which ends
    // at 9:45.
    QTest::newRow("rows above the first start are cleared")
        << QStringList { "_ _ _ _ 45 10", "9 00 _ _ 45 _" }
        << withBlankRows({ kBlankRow, "9 00 9 45 45 _" });
    // 23:45 plus the 10-minute break gives 23:55, and 15 more minutes would end at 0:10. So row 2
    // and every row after it are dropped, while row 1 keeps its break.
    QTest::newRow("nothing runs past 23:55")
        << QStringList { "23 00 _ _ 45 10", "_ _ _ _ 15 5", "_ _ _ _ 15 _" }
        << withBlankRows({ "23 00 23 45 45 10" });
    // 23:30 plus 45 minutes would end at 0:15, so even the first row is cleared.
    QTest::newRow("a first lesson past midnight is no lesson")
        << QStringList { "23 30 _ _ 45 _" } << withBlankRows({});
}

void TestBellEditor::recalculation()
{
    QFETCH(QStringList, before);
    GridValues v = gridOf(before);
    // Recalculates the grid in place; the result is compared as rows of text.
    recalculateBellGrid(v);
    QTEST(rowsOf(v), "after");
}

void TestBellEditor::init()
{
    // A fresh data folder for each test. Its list names the schemes from the seventh line on,
    // after two "---" separators.
    m_data = std::make_unique<TempDataFolder>();
    m_data->writeLines(QStringLiteral("local/spisok.ini"),
                       { "", "", "---", "", "", "---", "Основное", "Второе" });
    createWindows();
    Form3->CreateNewShema(QStringLiteral("Основное"));
    Form3->CreateNewShema(QStringLiteral("Второе"));
    Form3->LoadSpisok();
    Form3->ComboEnabl();
    Form3->editor->Label1->setText(QStringLiteral("1")); // Monday's page
    Form3->ListView2Click();
}

void TestBellEditor::cleanup()
{
    // The windows go first, while the temporary data folder still exists.
    destroyWindows();
    m_data.reset();
}

void TestBellEditor::weekdayPagesKeepUnsavedEntries()
{
    // 8:30 for 45 minutes: the end hour is filled in as 9, and the end minute as 15, before
    // anything is saved.
    choose(1, 1, QStringLiteral("8"));
    choose(1, 2, QStringLiteral("30"));
    choose(1, 5, QStringLiteral("45"));
    QCOMPARE(Form3->editor->grid.comb[1][3]->currentText(), QStringLiteral("9"));
    QVERIFY(Form3->editor->Rectangle9->font().bold()); // unsaved
    // Tuesday's page is blank. Coming back to Monday shows the unsaved entries again, already
    // recalculated.
    Form3->DenClick(2);
    QCOMPARE(Form3->editor->grid.comb[1][1]->currentText(), QStringLiteral(" "));
    QVERIFY(Form3->editor->grid.denradbut[2]->isChecked());
    Form3->DenClick(1);
    QCOMPARE(Form3->editor->grid.comb[1][1]->currentText(), QStringLiteral("8"));
    QCOMPARE(Form3->editor->grid.comb[1][4]->currentText(), QStringLiteral("15"));
}

void TestBellEditor::copyingMondayOntoTuesdayRecalculates()
{
    choose(1, 1, QStringLiteral("8"));
    choose(1, 2, QStringLiteral("30"));
    choose(1, 5, QStringLiteral("45"));
    choose(1, 6, QStringLiteral("10"));
    choose(2, 5, QStringLiteral("40"));
    Form3->DenClick(2);
    // On Tuesday, the weekday menu's first action copies Monday's page. Row 2 then reads 9:25 to
    // 10:05: 8:30 plus 45 minutes, a 10-minute break, then 40 minutes.
    Form3->MenuItem1Click(Form3->editor->PopupMenu4->actions().at(0)); // "понедельник"
    QCOMPARE(Form3->editor->grid.comb[2][1]->currentText(), QStringLiteral("9"));
    QCOMPARE(Form3->editor->grid.comb[2][2]->currentText(), QStringLiteral("25"));
    QCOMPARE(Form3->editor->grid.comb[2][4]->currentText(), QStringLiteral("05"));
    QCOMPARE(Form3->editor->PopupMenu4->actions().at(3)->text(), QStringLiteral("черверг"));
}

void TestBellEditor::saveWritesTheWeekAndRunsTheFirstScheme()
{
    // The second scheme is the one edited and saved, so the file checked below is Второе.ini.
    Form3->sListView2->setCurrentRow(1); // "Второе"
    Form3->ListView2Click();
    choose(1, 1, QStringLiteral("8"));
    choose(1, 2, QStringLiteral("30"));
    choose(1, 5, QStringLiteral("45"));
    choose(1, 6, QStringLiteral("10"));
    choose(2, 5, QStringLiteral("40"));
    // Wednesday gets 9:00 for 40 minutes with no break, so its first row saves as 9:00 to 9:40 and
    // its row 2 stays blank.
    Form3->DenClick(3); // Wednesday too
    choose(1, 1, QStringLiteral("9"));
    choose(1, 2, QStringLiteral("00"));
    choose(1, 5, QStringLiteral("40"));
    // shem_num is set to 2 before the save, so the check below shows that the save itself set it
    // back to 1.
    shem_num = 2;
    Form3->Rectangle9Click();

    const QStringList lines = m_data->readLines(QStringLiteral("local/Второе.ini"));
    QCOMPARE(lines.size(), 10);
    const QString blankDay = QStringLiteral(" : : : : : :");
    // Row 1 holds seven days of six fields each: Monday 8:30 to 9:15, Tuesday blank, Wednesday
    // 9:00 to 9:40, then four blank days.
    QCOMPARE(lines[0],
             QStringLiteral("8:30:9:15:45:10:") + blankDay + QStringLiteral("9:00:9:40:40: :")
                 + blankDay.repeated(4));
    // Row 2 holds Monday's 9:25 to 10:05 lesson, with a blank break, followed by six blank days.
    QCOMPARE(lines[1], QStringLiteral("9:25:10:05:40: :") + blankDay.repeated(6));
    QVERIFY(lines[9].endsWith(QStringLiteral("::")));
    QCOMPARE(shem_num, 1); // the widget runs the list's first scheme
    QCOMPARE(start_prog, 1);
    QVERIFY(Form1->Timer2->isActive());
    QCOMPARE(Form6->Label1->text(), QStringLiteral("Данные сохранены"));
    QVERIFY(!Form3->editor->Rectangle9->font().bold());
    QCOMPARE(Form3->sListView2->currentItem()->text(), QStringLiteral("Второе"));
}

void TestBellEditor::failedSaveKeepsThePreviousFile_data()
{
    QTest::addColumn<bool>("full"); // a full disk, else a folder nobody may write
    QTest::newRow("full disk") << true;
    QTest::newRow("read-only folder") << false;
}

void TestBellEditor::failedSaveKeepsThePreviousFile()
{
    QFETCH(bool, full);
    // Static so the lambda, which captures nothing, can add to it. It is cleared because each data
    // row runs the function again.
    static QStringList reported;
    reported.clear();
    setErrorReport([](const QString &message) { reported << message; });
    Form3->sListView2->setCurrentRow(1); // "Второе"
    Form3->ListView2Click();
    choose(1, 1, QStringLiteral("8"));
    choose(1, 2, QStringLiteral("30"));
    choose(1, 5, QStringLiteral("45"));
    // A first successful save gives the bytes that the failing save must leave untouched.
    Form3->Rectangle9Click();
    const QByteArray saved = bytesOf(m_data->path(QStringLiteral("local/Второе.ini")));
    // Cleared so that a later "Данные сохранены" could only come from the failing save.
    Form6->Label1->clear();

    // Changing the start hour to 9 makes the unsaved edit for the failing save.
    choose(1, 1, QStringLiteral("9"));
    bool ran = true;
    // Each condition lasts only to the end of its branch, so the last save in this test runs
    // without it.
    if (full) {
        const FileSizeLimit limit(300); // the file is about 900 bytes
        if (!limit.works())
            QSKIP("a full disk cannot be made here");
        ran = reportingErrors([] { Form3->Rectangle9Click(); });
    } else {
        const ReadOnlyFolder readOnly(m_data->path(QStringLiteral("local")));
        if (!readOnly.works())
            QSKIP("a read-only folder cannot be made here");
        ran = reportingErrors([] { Form3->Rectangle9Click(); });
    }
    setErrorReport(nullptr);
    QVERIFY(!ran);
    QCOMPARE(bytesOf(m_data->path(QStringLiteral("local/Второе.ini"))), saved);
    // The folder still holds only the three files it had, so a failed save leaves no other file
    // behind.
    QCOMPARE(QDir(m_data->path(QStringLiteral("local"))).entryList(QDir::Files),
             QStringList({ "spisok.ini", "Второе.ini", "Основное.ini" }));
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().startsWith(QStringLiteral("Не удалось записать файл")));
    QVERIFY(reported.first().contains(QStringLiteral("Второе.ini")));
    QVERIFY(Form6->Label1->text().isEmpty()); // never "Данные сохранены"
    QVERIFY(Form3->editor->Rectangle9->font().bold()); // still unsaved: the edit is not lost
    QCOMPARE(Form3->editor->grid.comb[1][1]->currentText(), QStringLiteral("9"));

    Form3->Rectangle9Click(); // room again: the same edit saves
    // The edited 9-o'clock start with 30 minutes now begins the file.
    QVERIFY(bytesOf(m_data->path(QStringLiteral("local/Второе.ini"))).startsWith("9:30:"));
}

void TestBellEditor::addKeepsListAndFileInStep_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: added
    QTest::newRow("a new name, trimmed") << "  Сокращённое "
                                         << "";
    QTest::newRow("a name already there") << "Второе"
                                          << "Такой расписание уже существует";
    QTest::newRow("a name no file can have") << "a/b"
                                             << "Недопустимое имя расписания";
    QTest::newRow("the list file's own name") << "spisok"
                                              << "Недопустимое имя расписания";
    QTest::newRow("a letter the list file cannot hold") << "Төп"
                                                        << "Недопустимое имя расписания";
}

void TestBellEditor::addKeepsListAndFileInStep()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // The typed text goes into the add field, and Image4Click tries to add it.
    Form3->schemeList->sEdit6->setText(typed);
    Form3->Image4Click();
    const QStringList lines = m_data->readLines(QStringLiteral("local/spisok.ini"));
    if (message.isEmpty()) {
        // On success there are three schemes, the trimmed name is last in the list file and
        // selected, its scheme file is blank, and the add field is emptied.
        QCOMPARE(Form3->sListView2->count(), 3);
        QCOMPARE(lines.last(), QStringLiteral("Сокращённое"));
        QCOMPARE(Form3->sListView2->currentItem()->text(), QStringLiteral("Сокращённое"));
        QCOMPARE(m_data->readLines(QStringLiteral("local/Сокращённое.ini")), blankSchemeLines());
        QVERIFY(Form3->schemeList->sEdit6->text().isEmpty());
    } else {
        // A refused name leaves two schemes and shows its message in Form6's label.
        QCOMPARE(Form6->Label1->text(), message);
        QCOMPARE(Form3->sListView2->count(), 2);
    }
}

void TestBellEditor::deleteAsksAndLeavesTheRest()
{
    Form3->show();
    Form3->sListView2->setCurrentRow(0);
    // E1Click waits on its question, so the answer is clicked from a timer 100 ms later. Here the
    // answer is "Нет", and both schemes stay.
    QTimer::singleShot(100, Form3, [] { Form3->ButtonSoob2->click(); }); // "Нет"
    Form3->E1Click();
    QCOMPARE(Form3->sListView2->count(), 2);
    // A failed check inside this lambda returns only from the lambda, not from the test function.
    QTimer::singleShot(100, Form3, [] {
        QVERIFY(Form3->LabelSoob1->text().endsWith(QStringLiteral("Основное?")));
        QVERIFY(Form1->Timer2->isActive()); // the bells go on while nobody answers
        Form3->ButtonSoob1->click();
    });
    Form3->E1Click();
    // After "Да", the list file keeps only Второе after its first six lines, and shem_num is 1.
    QCOMPARE(Form3->sListView2->count(), 1);
    QVERIFY(!QFile::exists(m_data->path(QStringLiteral("local/Основное.ini"))));
    QCOMPARE(m_data->readLines(QStringLiteral("local/spisok.ini")).mid(6),
             QStringList { "Второе" });
    QVERIFY(Form1->Timer2->isActive());
    QCOMPARE(shem_num, 1);

    QTimer::singleShot(100, Form3, [] { Form3->ButtonSoob1->click(); });
    Form3->E1Click(); // the only scheme
    QCOMPARE(Form3->sListView2->count(), 0);
    QVERIFY(!Form1->Timer2->isActive());
    QVERIFY(!Form3->editor->isEnabled());
    QVERIFY(!Form1->Label1->isVisibleTo(Form1));
}

void TestBellEditor::moveKeepsTheSchemeInForce()
{
    shem_num = 1; // "Основное" runs
    Form3->sListView2->setCurrentRow(0);
    QVERIFY(!Form3->schemeList->MenuItem8->isEnabled()); // the first cannot go up
    // MenuItem8Click takes the chosen action: MenuItem9 moves the selected scheme down, and
    // MenuItem8 moves it up.
    Form3->MenuItem8Click(Form3->schemeList->MenuItem9); // down
    QCOMPARE(m_data->readLines(QStringLiteral("local/spisok.ini")).mid(6),
             QStringList({ "Второе", "Основное" }));
    QCOMPARE(Form3->sListView2->currentRow(), 1);
    QCOMPARE(shem_num, 2); // still "Основное"
    QVERIFY(!Form3->schemeList->MenuItem9->isEnabled());
    // With no current item, the up action must change nothing.
    Form3->sListView2->setCurrentItem(nullptr);
    Form3->MenuItem8Click(Form3->schemeList->MenuItem8); // nothing selected: nothing happens
    QCOMPARE(Form3->sListView2->item(0)->text(), QStringLiteral("Второе"));
}

void TestBellEditor::copyIconPutsTheTableOnTheClipboard()
{
    choose(1, 1, QStringLiteral("8"));
    choose(1, 2, QStringLiteral("30"));
    choose(1, 5, QStringLiteral("45"));
    // Clicking the copy icon puts the page on the clipboard as HTML, each lesson as its row
    // number, start, end and length cells.
    QTest::mouseClick(Form3->editor->Image9, Qt::LeftButton);
    const QString html = htmlOnClipboard();
    QVERIFY(html.contains(QStringLiteral("<td>1</td><td>8:30</td><td>9:15</td><td>45</td>")));
    QCOMPARE(html.count(QStringLiteral("<tr>")), 11);
#ifndef Q_OS_WIN // Windows is offered the one format "HTML Format"
    // The plain text holds the same row separated by tabs, with the blank break as a space.
    QVERIFY(QGuiApplication::clipboard()->text().contains(
        QStringLiteral("1\t8:30\t9:15\t45\t \n")));
#endif
}

// Answers the settings window's next question once it shows, remembering what it asked.
void answerNextQuestion(bool yes, QString *asked, int afterMs = 50)
{
    // The question should be showing when the timer fires. If the dialog is hidden, asked gets an
    // empty text, which fails the caller's comparison; either way the chosen button is clicked.
    QTimer::singleShot(afterMs, Form3, [yes, asked] {
        if (asked)
            *asked = Form3->Rct_soobDlg->isVisible() ? Form3->LabelSoob1->text() : QString();
        (yes ? Form3->ButtonSoob1 : Form3->ButtonSoob2)->click();
    });
}

// Monday's first lesson of the editor's scheme, as 8:30 for 45 minutes.
void editMondayLesson()
{
    choose(1, 1, QStringLiteral("8"));
    choose(1, 2, QStringLiteral("30"));
    choose(1, 5, QStringLiteral("45"));
    // Bold text on Rectangle9 marks the edit as unsaved. A failed check here returns only from
    // this helper.
    QVERIFY(Form3->editor->Rectangle9->font().bold());
}

void TestBellEditor::saveWritesTheSchemeTheGridHolds_data()
{
    QTest::addColumn<bool>("byKeys"); // the arrow key, else a right click with its menu dismissed
    QTest::addColumn<bool>("save"); // the answer to the question about the edits
    QTest::newRow("arrow key, edits saved") << true << true;
    QTest::newRow("arrow key, edits dropped") << true << false;
    QTest::newRow("right click, edits saved") << false << true;
    QTest::newRow("right click, edits dropped") << false << false;
}

void TestBellEditor::saveWritesTheSchemeTheGridHolds()
{
    QFETCH(bool, byKeys);
    QFETCH(bool, save);
    Switch = 1;
    Form3->ServLockal(); // local mode, with the list's context menu
    Form1->LoadOknoNastrojki(0);
    Form3->DenClick(1); // Monday's page
    Form3->sListView2->setFocus();
    editMondayLesson(); // on "Основное"
    QString asked;
    // The answer is scheduled before the selection moves, because moving the selection raises the
    // question.
    answerNextQuestion(save, &asked);
    if (byKeys) {
        // The down arrow moves from Основное to Второе.
        QTest::keyClick(Form3->sListView2, Qt::Key_Down);
    } else {
        // A right click on Второе's row, followed by an explicit context-menu event. The menu is
        // then closed without any choice.
        const QRect item = Form3->sListView2->visualItemRect(Form3->sListView2->item(1));
        QWidget *viewport = Form3->sListView2->viewport();
        QTest::mouseClick(viewport, Qt::RightButton, {}, item.center());
        QContextMenuEvent menu(QContextMenuEvent::Mouse, item.center(),
                               viewport->mapToGlobal(item.center()));
        QApplication::sendEvent(viewport, &menu);
        QTRY_VERIFY(Form3->schemeList->PopupMenu3->isVisible());
        Form3->schemeList->PopupMenu3->close();
    }
    QCOMPARE(asked, QStringLiteral("Сохранить изменения в схеме «Основное»?"));
    QCOMPARE(Form3->sListView2->currentItem()->text(), QStringLiteral("Второе"));
    QCOMPARE(Form3->editedScheme(), QStringLiteral("Второе"));
    QCOMPARE(Form3->editor->grid.comb[1][1]->currentText(), QStringLiteral(" ")); // Второе's own week
    QVERIFY(Form3->schemeList->MenuItem8->isEnabled()); // "↑ выше" follows the current scheme
    QVERIFY(!Form3->schemeList->MenuItem9->isEnabled());

    // The save now writes Второе, the scheme the grid holds, so its file must not get Основное's
    // 8:30. Основное's file has 8:30 to 9:15 for 45 minutes only when the answer was yes.
    Form3->Rectangle9Click();
    QVERIFY(!m_data->readLines(QStringLiteral("local/Второе.ini")).value(0).startsWith("8:30"));
    const QStringList first = m_data->readLines(QStringLiteral("local/Основное.ini"));
    QCOMPARE(first.value(0).startsWith(QStringLiteral("8:30:9:15:45:")), save);
}

void TestBellEditor::unsavedEditsAreAskedAbout_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("save");
    // Ten rows: each event answered once with "Да" and once with "Нет".
    for (const char *event : { "another scheme chosen", "a scheme added", "the window closed",
                               "the window reopened", "the other mode" }) {
        QTest::addRow("%s, Да", event) << QString::fromUtf8(event) << true;
        QTest::addRow("%s, Нет", event) << QString::fromUtf8(event) << false;
    }
}

void TestBellEditor::unsavedEditsAreAskedAbout()
{
    QFETCH(QString, event);
    QFETCH(bool, save);
    Form1->LoadOknoNastrojki(0);
    // The file's bytes before the edit, to tell afterwards whether the answer saved it.
    const QByteArray before = bytesOf(m_data->path(QStringLiteral("local/Основное.ini")));
    editMondayLesson();
    QString asked;
    // Answered after more than a second: the strip's tick goes on while the question waits.
    int ticks = 0;
    QObject counting; // the count ends with the test
    // Counts Timer2's timeouts while the question waits.
    connect(Form1->Timer2, &QTimer::timeout, &counting, [&ticks] { ++ticks; });
    answerNextQuestion(save, &asked, 1300);
    if (event == QLatin1String("another scheme chosen")) {
        Form3->sListView2->setCurrentRow(1);
    } else if (event == QLatin1String("a scheme added")) {
        Form3->schemeList->sEdit6->setText(QStringLiteral("Третье"));
        Form3->Image4Click();
        QCOMPARE(Form3->sListView2->count(), 3);
    } else if (event == QLatin1String("the window closed")) {
        Form3->close();
        QVERIFY(!Form3->isVisible());
    } else if (event == QLatin1String("the window reopened")) {
        Form1->LoadOknoNastrojki(0);
    } else {
        Form3->Rectangle21MouseUp(10); // server mode
        Form3->Rectangle21MouseUp(40); // and back
    }
    QCOMPARE(asked, QStringLiteral("Сохранить изменения в схеме «Основное»?"));
    QVERIFY2(ticks >= 1, "the tick stopped while the question waited");
    const QByteArray after = bytesOf(m_data->path(QStringLiteral("local/Основное.ini")));
    // The file changed exactly when the answer was "Да"; either way, the edit no longer counts as
    // unsaved.
    QCOMPARE(after != before, save);
    QVERIFY(!Form3->editor->Rectangle9->font().bold());

    // Moving the scheme keeps the edits where they are: nothing to ask.
    Form1->LoadOknoNastrojki(0);
    // No answer is scheduled here: editing Основное and moving it down with MenuItem9 raises no
    // question, and the edit stays on the grid, still unsaved.
    Form3->sListView2->setCurrentRow(0);
    choose(1, 1, QStringLiteral("10"));
    Form3->MenuItem8Click(Form3->schemeList->MenuItem9);
    QVERIFY(Form3->editor->Rectangle9->font().bold());
    QCOMPARE(Form3->editor->grid.comb[1][1]->currentText(), QStringLiteral("10"));
    QCOMPARE(Form3->editedScheme(), QStringLiteral("Основное"));
}

void TestBellEditor::deleteFindsTheSchemeAgainAfterARefresh()
{
    Form1->LoadOknoNastrojki(0);
    Form3->sListView2->setCurrentRow(0);
    // While the question waits, the tray's "Звонки → Обновить" reads the list again.
    QTimer::singleShot(
        50, Form3, [] { Form1->PopupVCL->findChild<QAction *>(QStringLiteral("N6"))->trigger(); });
    // The earlier timer triggers the tray action N6 at 50 ms, reloading the list while the
    // question waits; this one answers "Да" at 150 ms.
    QTimer::singleShot(150, Form3, [] { Form3->ButtonSoob1->click(); });
    Form3->E1Click();
    // The delete still removes Основное, the scheme chosen before the reload, and leaves Второе
    // and its file.
    QCOMPARE(Form3->sListView2->count(), 1);
    QCOMPARE(Form3->sListView2->item(0)->text(), QStringLiteral("Второе"));
    QVERIFY(!QFile::exists(m_data->path(QStringLiteral("local/Основное.ini"))));
    QVERIFY(QFile::exists(m_data->path(QStringLiteral("local/Второе.ini"))));
    QCOMPARE(m_data->readLines(QStringLiteral("local/spisok.ini")).mid(6),
             QStringList { "Второе" });
}

void TestBellEditor::everyFailedSaveClickIsShown()
{
    static QStringList reported;
    reported.clear();
    setErrorReport([](const QString &message) { reported << message; });
    Form1->LoadOknoNastrojki(0);
    editMondayLesson();
    Form6->Label1->clear();
    {
        const FileSizeLimit full(300); // a full disk: the scheme file is about 900 bytes
        if (!full.works())
            QSKIP("a full disk cannot be made here");
        // A mouse click and the space key on Rectangle9 each try to save once under the limit. The
        // limit ends with this block, before the checks below.
        QTest::mouseClick(Form3->editor->Rectangle9, Qt::LeftButton);
        QTest::keyClick(Form3->editor->Rectangle9, Qt::Key_Space);
    }
    setErrorReport(nullptr);
    QCOMPARE(reported.size(), 2); // the same failure, once for each press
    QCOMPARE(reported[0], reported[1]);
    QVERIFY(Form6->Label1->text().isEmpty());
    QVERIFY(Form3->editor->Rectangle9->font().bold());
}

void TestBellEditor::unreadableSchemeLeavesTheGridWorking()
{
    static QStringList reported;
    reported.clear();
    setErrorReport([](const QString &message) { reported << message; });
    // A folder now stands where Второе.ini was, so choosing Второе cannot read its file and
    // reports exactly one error.
    QVERIFY(QFile::remove(m_data->path(QStringLiteral("local/Второе.ini"))));
    QVERIFY(QDir(m_data->path(QStringLiteral("local"))).mkdir(QStringLiteral("Второе.ini")));
    Form3->sListView2->setCurrentRow(1);
    setErrorReport(nullptr);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(combo_vibor, 1);
    // The grid still recalculates and marks the edit as unsaved after the failed read.
    editMondayLesson();
    QCOMPARE(Form3->editor->grid.comb[1][3]->currentText(), QStringLiteral("9")); // recalculated
    QVERIFY(Form3->editor->Rectangle9->font().bold());
}

// The application as in the program, with its error report.
BELLS_TEST_MAIN_WITH(TestBellEditor, BellsApplication app(argc, argv);)
#include "tst_bell_editor.moc"
