// The scheme list loaded into the settings window, the widget's scheme in force, its arrows and
// the once-a-second status tick with its bells, against real files in a temporary data folder.
#include "core/common/app_error.h"
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/scheme_file.h"
#include "core/settings/settings_layout.h"
#include "support/data_dir.h"
#include "support/read_only_folder.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/common/error_report.h"
#include "ui/editor/bell_editor.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/sound_panel.h"
#include "ui/shell/arrow_image.h"
#include "ui/shell/time_widget.h"
#include "ui/timetable/timetable_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QDate kMonday(2026, 12, 7);

// A scheme whose Monday has the given lessons: start "H:MM", end "H:MM", break minutes or "".
QStringList mondayScheme(const QList<QStringList> &lessons)
{
    // Every cell starts as a single space, and the loop below overwrites only rows 1 to
    // lessons.size() and columns 1 to 6. Row 0, column 0 and every later row therefore stay as
    // blank spaces in the written file.
    Shema s;
    for (auto &row : s)
        row.fill(QStringLiteral(" "));
    for (int r = 0; r < lessons.size(); ++r) {
        // Each time must contain a colon: "8:30" splits to {"8", "30"}. A time without one leaves
        // only one part, and start[1] is then out of range.
        const QStringList start = lessons[r][0].split(QLatin1Char(':'));
        const QStringList end = lessons[r][1].split(QLatin1Char(':'));
        // The six cells of a lesson are start hour, start minute, end hour, end minute, a fixed
        // "45" and the break. An empty break becomes a space, like the untouched cells. For
        // example {"8:30", "9:15", "10"} gives 8, 30, 9, 15, 45, 10.
        const QStringList fields
            = { start[0],
                start[1],
                end[0],
                end[1],
                QStringLiteral("45"),
                lessons[r][2].isEmpty() ? QStringLiteral(" ") : lessons[r][2] };
        // Lesson r goes to row r + 1, so the first lesson fills row 1. Fields are shifted by one
        // to land in columns 1 to 6.
        for (int f = 1; f <= 6; ++f)
            s[r + 1][f] = fields[f - 1];
    }
    // The grid is turned into the file's lines by schemeFileLines, so these tests write scheme
    // files in the same form the editor saves them.
    return schemeFileLines(s);
}

const QStringList kHeader = { "Конец дня", "", "---", "Ждите", "", "---" };

// Every tick in these tests happens on kMonday at a fixed clock time. Callers pass two-digit hours
// because the format is "HH:mm:ss".
void at(const char *time)
{
    Clock::setFixed(QDateTime(
        kMonday, QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss"))));
}

// This holds every message that reaches the error report hook. init clears it and installs
// recordReport, so each test sees only its own reports.
QStringList reported;

void recordReport(const QString &message)
{
    reported << message;
}

// section with only a start index runs to the end of the text, so this returns everything after
// the first line.
QString secondLine()
{
    return Form1->Label1->text().section(QStringLiteral("\r\n"), 1);
}

QString firstLine()
{
    // Only field 0 is taken. The tests compare it with the name of the scheme in force.
    return Form1->Label1->text().section(QStringLiteral("\r\n"), 0, 0);
}

// The ring files the bell player was started with, by name.
QStringList rung()
{
    // bellPlayer() keeps every path played since the windows were created. Cutting them to file
    // names makes the assertions independent of the temporary folder's location.
    QStringList names;
    for (const QString &path : bellPlayer()->played())
        names << QFileInfo(path).fileName();
    return names;
}

} // namespace

// QTest calls init before and cleanup after each private slot. Every test therefore gets a fresh
// data folder, new windows, an empty report list and a clock fixed at 07:00:00.
class TestScheduleWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void missingListShowsEmptyState();
    void headerOnlyListIsEmptyWithDefaults();
    void listBringsFirstSchemeIntoForce();
    void tekSpisChoosesLastMatchOrFirst();
    void unsafeNamesAreNeitherListedNorRead();
    void saveSpisokWritesDefaultsBack();
    void schemeFilesRoundTripThroughEditorForms();
    void loadFileOfMissingSchemeKeepsTheOldOne();

    void firstTickIsSilentThenEachChangeRingsOnce();
    void bellsOffNeverRing();
    void endOfDayAdvancesToNextSchemeSilently();
    void gapLeavesStatusSoNextLessonRings();
    void badTimesShowErrorAndKeepStatus();
    void breakMusicStartsAndStops();
    void arrowsWrapAndNeverRing_data();
    void arrowsWrapAndNeverRing();
    void arrowOntoUnreadableSchemeKeepsTheSchemeInForce();
    void unreadableFilesAreReportedAndTheListComesUp_data();
    void unreadableFilesAreReportedAndTheListComesUp();
    void modeThatCannotBeStoredIsStillApplied();
    void unwritableSettingsFileStillRunsTheDay();
    void closingTheSettingsKeepsTheSchemeInForce();
    void schemeWithoutAFileNeverShowsAnotherOnesTimes();
    void bellGridFollowsModeListAndZeroLesson();

private:
    void loadList(const QStringList &names);
    // The folder is owned here so it outlives the windows; cleanup destroys the windows before
    // resetting this pointer.
    std::unique_ptr<TempDataFolder> m_data;
};

void TestScheduleWindows::init()
{
    // The folder is made before createWindows, so the windows start against it.
    m_data = std::make_unique<TempDataFolder>();
    createWindows();
    reported.clear();
    // Errors are recorded instead of shown, so the tests can count them and check which file they
    // name.
    setErrorReport(recordReport);
    Form3->CheckBox1->setChecked(true); // "Оповещение", as the settings would have it
    Form3->sounds->sRadioButton4->setChecked(true); // ring: one known file per event
    // Fixing the clock at once means no test ever reads the real time, even one that never calls
    // at().
    at("07:00:00");
}

void TestScheduleWindows::cleanup()
{
    // cleanup undoes init in reverse order. The clock goes back to the system time and the report
    // hook is removed, so nothing later writes into reported.
    destroyWindows();
    m_data.reset();
    Clock::useSystem();
    setErrorReport(nullptr);
}

void TestScheduleWindows::loadList(const QStringList &names)
{
    // The list is always kHeader followed by the given names, and it is loaded at once, as the
    // program does on start.
    m_data->writeLines(QStringLiteral("local/spisok.ini"), kHeader + names);
    Form3->LoadSpisok();
}

void TestScheduleWindows::missingListShowsEmptyState()
{
    // No spisok.ini was written. The tag and the combo box get non-zero values first, so the test
    // can see LoadSpisok reset both to 0.
    Form2->Rectangle3->setProperty("tag", 1);
    Form3->editor->grid.comb[4][2]->setCurrentIndex(3);
    Form3->LoadSpisok();
    QCOMPARE(Form3->sListView2->count(), 0);
    QVERIFY(!Form1->Timer2->isActive());
    QVERIFY(!Form3->editor->isEnabled());
    QCOMPARE(Form1->Label1->text(), QStringLiteral("Список звонков пуст"));
    for (const char *arrow : { "Image1", "Image2", "Image3", "Image4" })
        QVERIFY(!Form1->findChild<ArrowImage *>(QLatin1String(arrow))->isVisibleTo(Form1));
    QCOMPARE(Form2->Rectangle3->property("tag").toInt(), 0);
    QCOMPARE(Form3->editor->grid.comb[4][2]->currentIndex(), 0);

    // Both messages are set before a second load with no list file. The test expects them to stay
    // unchanged.
    zakonch1 = QStringLiteral("Старое");
    zakonch3 = QStringLiteral("Старое утро");
    Form3->LoadSpisok();
    QCOMPARE(zakonch1, QStringLiteral("Старое")); // messages keep their values without a list file
    QCOMPARE(zakonch3, QStringLiteral("Старое утро"));
}

void TestScheduleWindows::headerOnlyListIsEmptyWithDefaults()
{
    // Every message line is empty, and the two names after the header are empty too. None of those
    // names is listed, and all four messages fall back to their defaults.
    m_data->writeLines(QStringLiteral("local/spisok.ini"),
                       { "", "", "---", "", "", "---", "", "" });
    Form3->LoadSpisok();
    QCOMPARE(Form3->sListView2->count(), 0);
    QCOMPARE(zakonch1, QStringLiteral("Уроки закончились."));
    QCOMPARE(zakonch2, QStringLiteral("Уроки закончились."));
    QCOMPARE(zakonch3, QStringLiteral("Уроки еще не начались. Ожидайте."));
    QCOMPARE(zakonch4, QStringLiteral("Уроки еще не начались. Ожидайте."));
}

void TestScheduleWindows::listBringsFirstSchemeIntoForce()
{
    // Eleven names are written, but only the first ten are expected in the list. Only Схема 1 has
    // a file.
    QStringList names;
    for (int i = 1; i <= 11; ++i)
        names << QStringLiteral("Схема %1").arg(i);
    m_data->writeLines(QStringLiteral("local/Схема 1.ini"),
                       mondayScheme({ { "8:30", "9:15", "" } }));
    loadList(names);

    QCOMPARE(Form3->sListView2->count(), 10);
    QCOMPARE(Form3->sListView2->item(9)->text(), QStringLiteral("Схема 10"));
    // shem_num counts from 1, while the list row counts from 0. zvon holds times joined as "H:MM",
    // and shema holds the raw hour and minute cells.
    QCOMPARE(shem_num, 1);
    QCOMPARE(Form3->sListView2->currentRow(), 0);
    QCOMPARE(zvon[1][1], QStringLiteral("8:30"));
    QCOMPARE(shema[1][1], QStringLiteral("8"));
    QCOMPARE(zakonch1, QStringLiteral("Конец дня"));
    QCOMPARE(zakonch2, QStringLiteral("Уроки закончились."));
    QVERIFY(Form1->Timer2->isActive());
    QVERIFY(Form3->editor->isEnabled());
    QVERIFY(Form1->Image1->isVisibleTo(Form1));
    QVERIFY(!Form1->Image3->isVisibleTo(Form1));

    // Switching the radio button and reloading changes which arrow images are visible. Image1
    // disappears and Image4 appears.
    Form3->sRadioButton2->setChecked(true);
    Form3->LoadSpisok();
    QVERIFY(!Form1->Image1->isVisibleTo(Form1));
    QVERIFY(Form1->Image4->isVisibleTo(Form1));
}

void TestScheduleWindows::tekSpisChoosesLastMatchOrFirst()
{
    // Only B has a file. It appears twice in the list, and the later copy at position 4 is the one
    // chosen.
    m_data->writeLines(QStringLiteral("local/B.ini"), mondayScheme({ { "9:00", "9:45", "" } }));
    tek_spis = QStringLiteral("B");
    loadList({ "A", "B", "C", "B" });
    QCOMPARE(shem_num, 4);
    QCOMPARE(Form3->sListView2->currentRow(), 3);
    QCOMPARE(zvon[1][1], QStringLiteral("9:00"));

    // Matching is case-sensitive. With no match, the first scheme comes into force.
    tek_spis = QStringLiteral("b"); // exact match only
    Form3->LoadSpisok();
    QCOMPARE(shem_num, 1);
}

void TestScheduleWindows::unsafeNamesAreNeitherListedNorRead()
{
    // A real scheme file sits outside the local folder. Reaching it through the rejected names
    // would put its 8:30 time into zvon.
    QDir(m_data->path(QString())).mkpath(QStringLiteral("x"));
    m_data->writeLines(QStringLiteral("x/evil.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    // The list holds names with relative path parts in both slash styles, the list's own name and
    // the reserved device name CON. None of them is expected in the list.
    loadList({ "../x/evil", "..\\x\\evil", "spisok", "CON" });
    QCOMPARE(Form3->sListView2->count(), 0);
    QVERIFY(zvon[1][1].isEmpty());

    // The same path name is refused by every entry point: loading for the widget, loading into the
    // editor and creating a new file.
    Form1->LoadFile(QStringLiteral("../x/evil"));
    Form3->LoadShema(QStringLiteral("../x/evil"));
    QVERIFY(zvon[1][1].isEmpty());
    QVERIFY(shema[1][1].isEmpty());
    Form3->CreateNewShema(QStringLiteral("../x/new"));
    QVERIFY(!QFile::exists(m_data->path(QStringLiteral("x/new.ini"))));
}

void TestScheduleWindows::saveSpisokWritesDefaultsBack()
{
    loadList({ "A", "B" });
    zakonch3.clear();
    Form3->SaveSpisokLocal();
    QCOMPARE(
        m_data->readLines(QStringLiteral("local/spisok.ini")),
        QStringList({ "Конец дня", "Уроки закончились.", "---", "Уроки еще не начались. Ожидайте.",
                      "Уроки еще не начались. Ожидайте.", "---", "A", "B" }));
    QCOMPARE(zakonch3, QStringLiteral("Уроки еще не начались. Ожидайте."));
}

void TestScheduleWindows::schemeFilesRoundTripThroughEditorForms()
{
    // A new scheme is written as the blank layout. Column 7 also comes back as a single space.
    Form3->CreateNewShema(QStringLiteral("5а"));
    QCOMPARE(m_data->readLines(QStringLiteral("local/5а.ini")), blankSchemeLines());
    Form3->LoadShema(QStringLiteral("5а"));
    QCOMPARE(shema[3][7], QStringLiteral(" "));

    shema[1][1] = QStringLiteral("8");
    shema[1][2] = QStringLiteral("30");
    shema[1][3] = QStringLiteral("9");
    shema[1][4] = QStringLiteral("15");
    // Row 1 is a complete 8:30 to 9:15 lesson with a break. Row 2 has only a start hour.
    shema[1][6] = QStringLiteral("10"); // break on the only lesson: the save removes it
    shema[2][1] = QStringLiteral("9"); // a row without an end is cleared
    Form3->SaveShemaFile(QStringLiteral("5а"));
    Form1->LoadFile(QStringLiteral("5а"));
    // After the save and reload, only row 1 survives. Its break cell is empty because the save
    // dropped the break, and row 2 is empty as well.
    QCOMPARE(zvon[1][1], QStringLiteral("8:30"));
    QCOMPARE(zvon[1][2], QStringLiteral("9:15"));
    QCOMPARE(zvon[1][3], QString());
    QCOMPARE(zvon[2][1], QString());
}

void TestScheduleWindows::loadFileOfMissingSchemeKeepsTheOldOne()
{
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    Form1->LoadFile(QStringLiteral("A"));
    // start_prog is set to 0 before the failed load, so any change the failed load made to it
    // would be seen.
    start_prog = 0;
    Form1->LoadFile(QStringLiteral("нет такой"));
    QCOMPARE(zvon[1][1], QStringLiteral("8:30"));
    QCOMPARE(start_prog, 0);
}

void TestScheduleWindows::firstTickIsSilentThenEachChangeRingsOnce()
{
    m_data->writeLines(QStringLiteral("local/A.ini"),
                       mondayScheme({ { "8:30", "9:15", "10" }, { "9:25", "10:10", "" } }));
    loadList({ "A" });
    // 8:40 to 9:15 is 35 minutes, yet the text shows 36. The count includes the minute in
    // progress.
    at("08:40:00"); // started in the middle of a lesson
    Form1->Soob();
    QVERIFY(rung().isEmpty());
    QCOMPARE(star_status, 2);
    QCOMPARE(firstLine(), QStringLiteral("A"));
    QCOMPARE(secondLine(), QStringLiteral("Идет 1 урок до 9:15. До конца 36 мин."));
    // The same text is expected on Form2's Label3, and its Rectangle3 tag becomes 1 while a lesson
    // runs.
    QCOMPARE(Form2->Label3->text(), Form1->Label1->text());
    QCOMPARE(Form2->Rectangle3->property("tag").toInt(), 1);

    // Each change is ticked twice where it matters, at 9:15 and at 10:10. The second tick at the
    // same status rings nothing. The last lesson's end rings end.mp3 rather than the break file.
    at("09:15:00");
    Form1->Soob();
    Form1->Soob();
    at("09:25:00");
    Form1->Soob();
    at("10:10:00");
    Form1->Soob();
    Form1->Soob();
    QCOMPARE(rung(), QStringList({ "peremena.mp3", "begin.mp3", "end.mp3" }));
    QCOMPARE(secondLine(), QStringLiteral("Конец дня"));
}

void TestScheduleWindows::bellsOffNeverRing()
{
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    loadList({ "A" });
    // Bells are switched off after the list is loaded. The status still advances, reaching 4 after
    // the last lesson's end.
    Form3->CheckBox1->setChecked(false);
    for (const char *time : { "08:00:00", "08:30:00", "09:15:00" }) {
        at(time);
        Form1->Soob();
    }
    QVERIFY(rung().isEmpty());
    QCOMPARE(star_status, 4);
}

void TestScheduleWindows::endOfDayAdvancesToNextSchemeSilently()
{
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    m_data->writeLines(QStringLiteral("local/B.ini"), mondayScheme({ { "9:00", "9:30", "" } }));
    loadList({ "A", "B" });
    // CheckBox6 turns on moving to the next scheme at the end of the day. The tick at 9:14 comes
    // first, so 9:15 is a change and not a first tick.
    Form3->CheckBox6->setChecked(true);
    at("09:14:00");
    Form1->Soob();
    at("09:15:00");
    Form1->Soob();
    QCOMPARE(rung(), QStringList({ "end.mp3" }));
    QCOMPARE(shem_num, 2);
    QCOMPARE(zvon[1][1], QStringLiteral("9:00"));
    QCOMPARE(firstLine(), QStringLiteral("A")); // the text of the tick that ended A's day
    QCOMPARE(stop_obnov_spis, 0);

    // B starts tomorrow: its lesson still under way today neither rings nor shows.
    at("09:16:00");
    // B's lesson from 9:00 to 9:30 is under way at 9:16. Still, the label shows "Конец дня", and
    // its end at 9:30 adds no bell.
    Form1->Soob();
    QCOMPARE(rung().size(), 1);
    QCOMPARE(firstLine(), QStringLiteral("B"));
    QCOMPARE(secondLine(), QStringLiteral("Конец дня"));
    QCOMPARE(Form3->sListView2->currentRow(), 0); // the editor's selection is not changed
    at("09:30:00");
    Form1->Soob();
    QCOMPARE(rung().size(), 1);

    // A scheme the user steps to runs at once.
    Form1->Image1Click();
    Form1->Image2Click();
    at("09:20:00");
    Form1->Soob();
    QVERIFY(secondLine().startsWith(QStringLiteral("Идет 1 урок до 9:30")));
    QCOMPARE(rung().size(), 1); // taken silently
}

void TestScheduleWindows::gapLeavesStatusSoNextLessonRings()
{
    m_data->writeLines(QStringLiteral("local/A.ini"),
                       mondayScheme({ { "8:00", "8:45", "5" }, { "9:00", "9:45", "" } }));
    loadList({ "A" });
    at("08:47:00");
    // The tick at 8:47 is the silent first tick. The tick at 8:55 in the gap shows the empty-list
    // text and sets status 3, so 9:00 still counts as a change and rings begin.mp3.
    Form1->Soob();
    at("08:55:00");
    Form1->Soob();
    QCOMPARE(secondLine(), QStringLiteral("Список звонков пуст"));
    QCOMPARE(star_status, 3);
    at("09:00:00");
    Form1->Soob();
    QCOMPARE(rung(), QStringList({ "begin.mp3" }));
}

void TestScheduleWindows::badTimesShowErrorAndKeepStatus()
{
    QStringList broken = mondayScheme({ { "8:30", "9:15", "" } });
    // Only Bad gets the altered first line. A is written from a fresh call to mondayScheme.
    broken[0].replace(0, 5, QStringLiteral("8: :")); // start minute blank: "8:"
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    m_data->writeLines(QStringLiteral("local/Bad.ini"), broken);
    loadList({ "A", "Bad" });
    at("08:40:00");
    Form1->Soob();
    QCOMPARE(star_status, 2);
    // Moving onto Bad after a tick with status 2 shows the schedule error. The status stays at 2
    // and nothing rings.
    Form1->Image2Click();
    start_prog = 0;
    Form1->Soob();
    QCOMPARE(firstLine(), QStringLiteral("Bad"));
    QCOMPARE(secondLine(), QStringLiteral("Ошибка в расписании звонков"));
    QCOMPARE(star_status, 2);
    QVERIFY(rung().isEmpty());
}

void TestScheduleWindows::breakMusicStartsAndStops()
{
    m_data->writeLines(QStringLiteral("local/A.ini"),
                       mondayScheme({ { "8:30", "9:15", "10" }, { "9:25", "10:10", "" } }));
    loadList({ "A" });
    // Break music is turned on after the list is loaded. The first tick falls inside the break
    // from 9:15 to 9:25, and Timer1 starts even though that tick is silent.
    Form3->CheckBox3->setChecked(true);
    at("09:20:00"); // started during a break: music begins anyway
    Form1->Soob();
    QVERIFY(Form1->Timer1->isActive());
    at("09:25:00");
    Form1->Soob();
    QVERIFY(!Form1->Timer1->isActive());
    QVERIFY(musicPlayer()->calls.endsWith(QStringLiteral("stop")));

    // With music off, the end of the last lesson starts no music timer.
    Form3->CheckBox3->setChecked(false);
    at("10:10:00");
    Form1->Soob();
    QVERIFY(!Form1->Timer1->isActive());
}

void TestScheduleWindows::arrowsWrapAndNeverRing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("to");
    // from and to are 1-based scheme numbers, as in shem_num. Both arrows wrap at the ends, and
    // with one scheme both leave it in place.
    QTest::newRow("left on first goes to last") << QStringList { "A", "B", "C" } << 1 << false << 3;
    QTest::newRow("left steps back") << QStringList { "A", "B", "C" } << 3 << false << 2;
    QTest::newRow("right on last goes to first") << QStringList { "A", "B", "C" } << 3 << true << 1;
    QTest::newRow("right steps on") << QStringList { "A", "B", "C" } << 1 << true << 2;
    QTest::newRow("one scheme, left") << QStringList { "A" } << 1 << false << 1;
    QTest::newRow("one scheme, right") << QStringList { "A" } << 1 << true << 1;
}

void TestScheduleWindows::arrowsWrapAndNeverRing()
{
    QFETCH(QStringList, names);
    QFETCH(int, from);
    QFETCH(bool, right);
    QFETCH(int, to);
    // All three files are written whatever the row lists, so every step lands on a readable
    // scheme.
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    m_data->writeLines(QStringLiteral("local/B.ini"), mondayScheme({ { "7:00", "7:45", "" } }));
    m_data->writeLines(QStringLiteral("local/C.ini"), mondayScheme({ { "8:00", "8:45", "" } }));
    loadList(names);
    // The first tick happens before shem_num is set directly. The click then comes after the
    // silent first tick, and the next tick proves the step itself rings nothing.
    at("08:40:00");
    Form1->Soob();
    shem_num = from;
    ArrowImage *arrow = right ? Form1->Image2 : Form1->Image1;
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(shem_num, to);
    Form1->Soob();
    // names[to - 1] turns the 1-based number into the list index. The list row staying at 0 shows
    // the arrows leave the editor's selection alone.
    QCOMPARE(firstLine(), names[to - 1]);
    QVERIFY(rung().isEmpty());
    QCOMPARE(Form3->sListView2->currentRow(), 0);
}

void TestScheduleWindows::arrowOntoUnreadableSchemeKeepsTheSchemeInForce()
{
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    // A directory named B.ini stands in the place of B's scheme, so reading it fails.
    QVERIFY(QDir(m_data->path(QStringLiteral("local"))).mkdir(QStringLiteral("B.ini")));
    loadList({ "A", "B" });
    at("08:40:00");
    Form1->Soob();
    // The right arrow from A tries B, reports it once and wraps back to A. A stays in force with
    // its times.
    Form1->Image2Click(); // B is reported and passed over; A is the only other scheme
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().contains(QStringLiteral("B.ini")));
    QCOMPARE(shem_num, 1);
    Form1->Soob();
    QCOMPARE(firstLine(), QStringLiteral("A"));
    QCOMPARE(secondLine(), QStringLiteral("Идет 1 урок до 9:15. До конца 36 мин."));
}

void TestScheduleWindows::unreadableFilesAreReportedAndTheListComesUp_data()
{
    // For each row, a directory is made at this path instead of a file. listed is the number of
    // names expected in the list afterwards.
    QTest::addColumn<QString>("folder"); // made a folder in place of the file
    QTest::addColumn<int>("listed");
    QTest::newRow("list file") << "local/spisok.ini" << 0;
    QTest::newRow("first scheme") << "local/B.ini" << 2;
}

void TestScheduleWindows::unreadableFilesAreReportedAndTheListComesUp()
{
    QFETCH(QString, folder);
    QFETCH(int, listed);
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    // In the scheme row the list names B first, so the scheme loaded at start is the unreadable
    // one. Both names are still listed.
    if (!folder.endsWith(QLatin1String("spisok.ini")))
        m_data->writeLines(QStringLiteral("local/spisok.ini"), kHeader + QStringList { "B", "A" });
    QVERIFY(QDir().mkpath(m_data->path(folder)));
    Form3->LoadSpisok(); // must not throw: it runs at start, before the message loop
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().contains(QFileInfo(folder).fileName()));
    QCOMPARE(Form3->sListView2->count(), listed);
    // The status timer runs only when something is listed. An unreadable list file leaves the
    // empty-list text.
    QCOMPARE(Form1->Timer2->isActive(), listed > 0);
    if (listed == 0)
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Список звонков пуст"));
    else
        QVERIFY(Form1->Image1->isVisibleTo(Form1));
}

void TestScheduleWindows::modeThatCannotBeStoredIsStillApplied()
{
#ifdef Q_OS_WIN
    QSKIP("Under Wine the settings' writes here go through with a folder in the journal's place, "
          "so they cannot be made to fail this way");
#endif
    m_data->writeLines(QStringLiteral("local/A.ini"),
                       mondayScheme({ { "8:30", "9:15", "10" }, { "9:25", "10:10", "" } }));
    m_data->writeLines(QStringLiteral("local/spisok.ini"), kHeader + QStringList { "A" });
    // A folder where SQLite keeps its journal: every write of the settings fails.
    QVERIFY(QDir(m_data->path(QString())).mkdir(QStringLiteral("data.bcs-journal")));
    // Switch is set to 1, and DejstvSwitch is called twice so two failed writes occur. The error
    // is expected to be reported only once.
    Switch = 1;
    Form3->DejstvSwitch();
    Form3->DejstvSwitch();
    QCOMPARE(reported.size(), 1); // once, however often it fails
    QVERIFY(reported.first().contains(QStringLiteral("data.bcs")));
    QCOMPARE(Form3->sListView2->count(), 1);
    QVERIFY(Form1->Timer2->isActive());
    at("09:20:00");
    Form1->Soob();
    // The mode is applied even though it was not stored. The list is loaded and the timer runs.
    // The 9:20 tick is the silent first one, so 9:25 rings begin.mp3.
    QCOMPARE(secondLine(), QStringLiteral("Перемена. 2 урок через 6 мин. в 9:25"));
    at("09:25:00");
    Form1->Soob();
    QCOMPARE(rung(), QStringList({ "begin.mp3" }));
}

// Started on a data.bcs that reads but cannot be written (a shared read-only folder, a full
// disk): the stored values reach the controls, the mode is applied and the bells ring.
void TestScheduleWindows::unwritableSettingsFileStillRunsTheDay()
{
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    m_data->writeLines(QStringLiteral("local/spisok.ini"), kHeader + QStringList { "A" });
    // The values are stored while the folder is still writable, and the windows are destroyed. The
    // restart below then reads them from data.bcs.
    writeSetting(Cell::BellVolume, QStringLiteral("73"));
    writeFlag(Cell::BellsOn, true);
    writeFlag(Cell::BellKindVoice, false);
    writeFlag(Cell::LocalMode, true);
    writeFlag(Cell::BreakMusic, true);
    destroyWindows();
    QTemporaryDir runtime; // the program's own single-instance lock, for any user
    QFile::setPermissions(runtime.path(), QFileDevice::Permissions(0x7777));
    // The runtime variable is set before createWindows, so the started program uses this temporary
    // folder for its lock.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const ReadOnlyFolder readOnly(m_data->path(QString())); // data.bcs reads, nothing writes
    if (!readOnly.works())
        QSKIP("a read-only folder cannot be made here");
    // StartUp::Run takes the program's full start path with a recording player. The checks that
    // follow show the stored volume, break music and list reaching the controls.
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);
    QCOMPARE(Form3->sounds->TrackBar1->value(), 73);
    QVERIFY(Form3->CheckBox3->isChecked());
    QCOMPARE(Form3->sListView2->count(), 1);
    QVERIFY(Form1->Timer2->isActive());
    Form3->CheckBox3->setChecked(false); // the user's changes fail too...
    Form3->CheckBox3->setChecked(true);
    QCOMPARE(reported.size(), 1); // ...and are reported once
    QVERIFY(reported.first().contains(QStringLiteral("data.bcs")));
    QVERIFY(Form3->CheckBox3->isChecked()); // the control keeps the user's value
    // The tick one second before 8:30 is the silent first one, so 8:30 is a change and rings.
    at("08:29:59");
    Form1->Soob();
    at("08:30:00");
    Form1->Soob();
    QCOMPARE(rung(), QStringList({ "begin.mp3" }));
}

// The scheme chosen with the strip's arrows or in the list stays in force when the full
// settings window closes; it used to be the list's first one.
void TestScheduleWindows::closingTheSettingsKeepsTheSchemeInForce()
{
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    m_data->writeLines(QStringLiteral("local/B.ini"), mondayScheme({ { "10:00", "10:45", "" } }));
    loadList({ "A", "B" });
    // Switch is set to 1 before the arrow is used and before the settings window is loaded.
    Switch = 1;
    Form1->Image2Click(); // B by the strip's arrow
    // The settings window opens with the arrow's choice selected in the list. Closing it must not
    // bring the list's first scheme back into force.
    Form1->LoadOknoNastrojki(0);
    QCOMPARE(Form3->sListView2->currentItem()->text(), QStringLiteral("B"));
    Form3->close();
    QCOMPARE(shem_num, 2);
    QCOMPARE(zvon[1][1], QStringLiteral("10:00"));
    Form1->Soob();
    QCOMPARE(firstLine(), QStringLiteral("B"));

    Form1->LoadOknoNastrojki(0);
    // Choosing a row in the list and closing the window brings that scheme into force instead.
    Form3->sListView2->setCurrentRow(0); // A chosen in the list
    Form3->close();
    QCOMPARE(shem_num, 1);
    QCOMPARE(zvon[1][1], QStringLiteral("8:30"));
}

// A listed scheme whose file never arrived: the arrows pass over it; brought into force by the
// list it is named over "Нет файла расписания", with no times and no bell.
void TestScheduleWindows::schemeWithoutAFileNeverShowsAnotherOnesTimes()
{
    m_data->writeLines(QStringLiteral("local/A.ini"), mondayScheme({ { "8:30", "9:15", "" } }));
    m_data->writeLines(QStringLiteral("local/C.ini"), mondayScheme({ { "10:00", "10:45", "" } }));
    loadList({ "A", "B", "C" });
    at("08:40:00");
    // B has no file, so the right arrow from A passes over it to C, and the left arrow from C
    // comes back to A.
    Form1->Image2Click();
    QCOMPARE(shem_num, 3);
    Form1->Soob();
    QCOMPARE(firstLine(), QStringLiteral("C"));
    QCOMPARE(zvon[1][1], QStringLiteral("10:00"));
    Form1->Image1Click();
    QCOMPARE(shem_num, 1);

    // B is brought into force by name through the list load. Its label carries only the
    // missing-file line, and Rectangle3's tag is 0.
    tek_spis = QStringLiteral("B");
    Form3->LoadSpisok();
    QCOMPARE(shem_num, 2);
    Form1->Soob();
    QCOMPARE(Form1->Label1->text(), QStringLiteral("B\r\nНет файла расписания"));
    QCOMPARE(Form2->Rectangle3->property("tag").toInt(), 0);
    // 10:00 is C's start. Nothing rings because B has no times of its own.
    at("10:00:00");
    Form1->Soob();
    QVERIFY(rung().isEmpty());
    Form1->Image2Click(); // on to C, which runs at once
    Form1->Soob();
    QCOMPARE(firstLine(), QStringLiteral("C"));
    QCOMPARE(secondLine().left(13), QStringLiteral("Идет 1 урок д"));
}

void TestScheduleWindows::bellGridFollowsModeListAndZeroLesson()
{
    // Each of rows 1 to 10 becomes six marks, x for an enabled combo box and . for a disabled one,
    // in columns 1 to 6.
    const auto editable = [] {
        QStringList rows;
        for (int row = 1; row <= 10; ++row) {
            QString marks;
            for (int column = 1; column <= 6; ++column)
                marks += Form3->editor->grid.comb[row][column]->isEnabled() ? QLatin1Char('x')
                                                                    : QLatin1Char('.');
            rows << marks;
        }
        return rows;
    };
    Switch = 1;
    // Without a list file every cell is disabled, and lesson numbering starts at 1.
    Form3->DejstvSwitch(); // no list: nothing to edit
    QCOMPARE(editable(), QStringList(10, QStringLiteral("......")));
    QCOMPARE(Form3->editor->grid.labnom[1]->text(), QStringLiteral("1"));

    m_data->writeLines(QStringLiteral("local/spisok.ini"), kHeader + QStringList { "A" });
    // With a listed scheme, even one without a file, and nul_ur set to 1, columns 5 and 6 are
    // enabled in every row. Row 1 also enables columns 1 and 2, and numbering starts at 0, so row
    // 10 is labelled 9.
    nul_ur = 1;
    Form3->DejstvSwitch();
    QCOMPARE(editable(), QStringList({ "xx..xx" }) + QStringList(9, QStringLiteral("....xx")));
    QCOMPARE(Form3->editor->grid.labnom[1]->text(), QStringLiteral("0"));
    QCOMPARE(Form3->editor->grid.labnom[10]->text(), QStringLiteral("9"));
}

BELLS_TEST_MAIN(TestScheduleWindows)
#include "tst_schedule_windows.moc"
