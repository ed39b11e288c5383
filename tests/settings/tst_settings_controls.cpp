// The settings window against a real settings file: what the load puts into the controls and
// globals, what each control stores and does when it changes, and closing the window.
#include "app/all_windows.h"
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/settings/settings_layout.h"
#include "core/settings/settings_model.h"
#include "support/data_dir.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/editor/bell_editor.h"
#include "ui/server/server_panel.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/sound_panel.h"
#include "ui/shell/arrow_image.h"
#include "ui/shell/side_panel.h"
#include "ui/shell/time_widget.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

// The Clock is fixed to 07:00 on this day in init, so the grid-reset ages in gridSize_data are
// counted from it.
const QDate kToday(2026, 12, 11);

// The date is formatted in the default locale, which initTestCase sets to Russian. This gives the
// short form the stored reset dates are compared in.
QString shortDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

// Drives the settings window against a real settings file. Each test gets a fresh TempDataFolder,
// freshly made windows and the fixed Clock from init, so stored cells and the globals do not carry
// over between tests. Most tests write cells with writeSetting or writeFlag, call
// Form3->LoadSetting, and then read back the controls, the globals or the cells.
class TestSettingsControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every test, so the Russian locale holds for each date and label compared.
    void initTestCase();
    void init();
    void cleanup();

    void everyCheckBoxStartsOff();
    void serverAddressAndPort_data();
    void serverAddressAndPort();
    void widgetColour_data();
    void widgetColour();
    void gridSize_data();
    void gridSize();
    void unconvertibleValuesAreRepaired();
    void captionCarriesTheOrganisation();
    void foldersExistAndTheListIsLoaded();

    void checkBoxesStoreTheirFlags_data();
    void checkBoxesStoreTheirFlags();
    void radioButtonsStoreOnClickOnly();
    void radioButtonsStoreHoweverSelected_data();
    void radioButtonsStoreHoweverSelected();
    void slidersStoreAndTakeEffect();
    void soundChoiceStoresAndEnables();
    void closingFullStoresCompactDoesNothing();
    void everySettingSurvivesARestart();
    void storedSoundSettingsReachTheControls();
    void listenPicturePlaysTheListedFile();
    void closingKeepsTheSchemeInForce();

private:
    std::unique_ptr<TempDataFolder> m_data;
};

void TestSettingsControls::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

// The windows are created only after the temporary data folder exists. The clock is fixed before
// any test body runs.
void TestSettingsControls::init()
{
    m_data = std::make_unique<TempDataFolder>();
    createWindows();
    Clock::setFixed(QDateTime(kToday, QTime(7, 0)));
}

// Teardown runs in the reverse order: windows go first, then the folder, then the clock returns to
// system time.
void TestSettingsControls::cleanup()
{
    destroyWindows();
    m_data.reset();
    Clock::useSystem();
}

// Before the stored values come, nothing is on: a store that cannot be read leaves every option
// off rather than some on by the window's own choice.
void TestSettingsControls::everyCheckBoxStartsOff()
{
    // The names of every box that is on are gathered, so a failure lists all of them at once
    // rather than the first.
    QStringList on;
    for (QCheckBox *box : Form3->findChildren<QCheckBox *>()) {
        if (box->isChecked())
            on << box->objectName();
    }
    QVERIFY2(on.isEmpty(), qPrintable(on.join(QLatin1Char(' '))));
}

// An address is kept only when each part is at most 255; otherwise that field alone is left empty.
// A port that is not a positive number empties only the port field. Leading zeros are neither
// trimmed nor refused.
void TestSettingsControls::serverAddressAndPort_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("addressField");
    QTest::addColumn<QString>("portField");
    QTest::newRow("good") << "192.168.1.10"
                          << "8080"
                          << "192.168.1.10"
                          << "8080";
    QTest::newRow("part over 255") << "192.168.1.300"
                                   << "8080"
                                   << ""
                                   << "8080";
    QTest::newRow("port abc") << "10.0.0.1"
                              << "abc"
                              << "10.0.0.1"
                              << "";
    QTest::newRow("port -1") << "10.0.0.1"
                             << "-1"
                             << "10.0.0.1"
                             << "";
    QTest::newRow("leading zeros kept as typed") << "192.168.001.010"
                                                 << "47001"
                                                 << "192.168.001.010"
                                                 << "47001";
}

// After the load, the globals ip_serv and port_serv must equal the fields, refused values
// included.
void TestSettingsControls::serverAddressAndPort()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    writeSetting(Cell::ServerAddress, address);
    writeSetting(Cell::ServerPort, port);
    Form3->LoadSetting();
    QTEST(Form3->server->sEdit2->text(), "addressField");
    QTEST(Form3->server->sEdit3->text(), "portField");
    QCOMPARE(ip_serv, Form3->server->sEdit2->text());
    QCOMPARE(port_serv, Form3->server->sEdit3->text());
}

// Stored "1" means white text, "0" and empty mean black, and "2" is Авто, decided by the luminance
// under the strip. In the rows, 0.05 gives white and 0.8 gives black, and an unreadable screen
// gives white.
void TestSettingsControls::widgetColour_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("under"); // the screen's luminance under the strip; -1 unreadable
    QTest::addColumn<QString>("selected"); // the radio button that shows it
    QTest::addColumn<bool>("white");
    QTest::newRow("1") << "1" << 0.9 << "sRadioButton1" << true;
    QTest::newRow("0") << "0" << 0.05 << "sRadioButton2" << false;
    QTest::newRow("empty") << "" << -1.0 << "sRadioButton2" << false;
    QTest::newRow("2: Авто over a dark panel") << "2" << 0.05 << "textAuto" << true;
    QTest::newRow("2: Авто over a light panel") << "2" << 0.8 << "textAuto" << false;
    QTest::newRow("2: Авто, white while the screen cannot be read")
        << "2" << -1.0 << "textAuto" << true;
}

// setTextColour(true) starts every row from white, as at program start. screenLuminance is
// replaced so that a negative "under" gives nullopt, meaning the screen could not be read. One
// scheme "A" is listed so the load has a list to work with.
void TestSettingsControls::widgetColour()
{
    QFETCH(QString, stored);
    QFETCH(double, under);
    QFETCH(bool, white);
    Form1->setTextColour(true); // as the program starts
    Form1->screenLuminance
        = [under](QWidget *) { return under < 0 ? std::nullopt : std::optional<double>(under); };
    writeSetting(Cell::WhiteText, stored);
    m_data->writeLines(QStringLiteral("local/spisok.ini"), { "", "", "---", "", "", "---", "A" });
    Form3->LoadSetting();
    QFETCH(QString, selected);
    const auto *button = Form3->findChild<QRadioButton *>(selected);
    QVERIFY(button && button->isChecked());
    // White shows Image1 and hides Image3, and black does the reverse.
    QCOMPARE(Form1->Image1->isVisibleTo(Form1), white);
    QCOMPARE(Form1->Image3->isVisibleTo(Form1), !white);
    QVERIFY(Form1->Label1->styleSheet().contains(white ? "#FFFFFF" : "#020202"));
    // The outline in the other colour, and the colour the label really paints with.
    QCOMPARE(Form1->Label1->outline(), white ? QColor(Qt::black) : QColor(Qt::white));
    // The black text is #020202 (2, 2, 2) rather than pure black, and the outline is always the
    // opposite colour.
    QCOMPARE(Form1->Label1->textColour(), white ? QColor(0xFF, 0xFF, 0xFF) : QColor(2, 2, 2));
}

// When the stored reset date is more than 60 days old, the counts return to 17 classes by 6 rows
// and the date becomes today. At exactly 60 days, or with a future date, everything is kept. An
// empty or unreadable date only gets today's date. An empty or out-of-range count is reset on its
// own: a million classes becomes 17 and 21 rows becomes 6, while the other count is kept.
void TestSettingsControls::gridSize_data()
{
    QTest::addColumn<QString>("date"); // the stored date of the last reset
    QTest::addColumn<QString>("classes");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("klassAfter");
    QTest::addColumn<int>("maxUrAfter");
    QTest::addColumn<QString>("dateAfter");
    const QString today = shortDate(kToday);
    const QString days60 = shortDate(kToday.addDays(-60));
    const QString days61 = shortDate(kToday.addDays(-61));
    QTest::newRow("61 days: back to 17 x 6") << days61 << "25"
                                             << "9" << 17 << 6 << today;
    QTest::newRow("60 days: kept") << days60 << "25"
                                   << "9" << 25 << 9 << days60;
    QTest::newRow("a date to come: kept") << shortDate(kToday.addDays(3)) << "25"
                                          << "9" << 25 << 9 << shortDate(kToday.addDays(3));
    QTest::newRow("empty date: only the date") << ""
                                               << "25"
                                               << "9" << 25 << 9 << today;
    QTest::newRow("unreadable date: only the date") << "вчера"
                                                    << "25"
                                                    << "9" << 25 << 9 << today;
    QTest::newRow("empty counts") << today << ""
                                  << "" << 17 << 6 << today;
    QTest::newRow("a million classes") << today << "1000000"
                                       << "9" << 17 << 9 << today;
    QTest::newRow("21 lesson rows") << today << "25"
                                    << "21" << 25 << 6 << today;
}

// The load must leave the globals klass and max_ur and the stored cells agreeing, with the
// repaired numbers written back.
void TestSettingsControls::gridSize()
{
    QFETCH(QString, date);
    QFETCH(QString, classes);
    QFETCH(QString, rows);
    writeSetting(Cell::GridResetDate, date);
    writeSetting(Cell::GridClasses, classes);
    writeSetting(Cell::GridLessons, rows);
    Form3->LoadSetting();
    QTEST(klass, "klassAfter");
    QTEST(max_ur, "maxUrAfter");
    QCOMPARE(readSetting(Cell::GridClasses), QString::number(klass));
    QCOMPARE(readSetting(Cell::GridLessons), QString::number(max_ur));
    QTEST(readSetting(Cell::GridResetDate), "dateAfter");
}

// Each cell holds a value that cannot be used. TrackBar1 is set to 0 first, so the unreadable bell
// volume is repaired from the slider's value, 0. A width of 500 ends as 55 on both the cell and
// TrackBar3.
void TestSettingsControls::unconvertibleValuesAreRepaired()
{
    writeSetting(Cell::BellVolume, QStringLiteral("громко"));
    writeSetting(Cell::ColumnWidth, QStringLiteral("500"));
    writeFlag(Cell::BreakRandom, false);
    writeSetting(Cell::BreakIndex, QStringLiteral("x"));
    writeFlag(Cell::ZeroLesson, true);
    Form3->sounds->TrackBar1->setValue(0);
    Form3->LoadSetting(); // goes on to the end
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("0"));
    QCOMPARE(readSetting(Cell::ColumnWidth), QStringLiteral("55"));
    QCOMPARE(Form3->TrackBar3->value(), 55);
    // BreakIndex "x" becomes -1, the index an empty combo box reports.
    QCOMPARE(readSetting(Cell::BreakIndex), QStringLiteral("-1")); // the empty list's state
    // BreakRandom false still selects RadioButton3, and ZeroLesson true still sets nul_ur to 1,
    // despite the bad cells before them.
    QVERIFY(Form3->sounds->RadioButton3->isChecked());
    QCOMPARE(nul_ur, 1);
    QCOMPARE(Form1->height(), 40); // the last step ran
}

// The title is the program name and version, with " - " and the organisation appended only when
// the organisation is not empty. The global organizac takes the same text.
void TestSettingsControls::captionCarriesTheOrganisation()
{
    Form3->LoadSetting();
    QCOMPARE(Form3->windowTitle(), QStringLiteral("Звенира 1.0.6 (60216)"));
    writeSetting(Cell::Organizac, QStringLiteral("Школа № 5"));
    Form3->LoadSetting();
    QCOMPARE(Form3->windowTitle(), QStringLiteral("Звенира 1.0.6 (60216) - Школа № 5"));
    QCOMPARE(organizac, QStringLiteral("Школа № 5"));
}

void TestSettingsControls::foldersExistAndTheListIsLoaded()
{
    // The "local" folder is removed first; the load must make it again, along with music and
    // server.
    QDir(m_data->path(QString())).rmdir(QStringLiteral("local"));
    Form3->LoadSetting();
    for (const char *folder : { "local", "music", "server" })
        QVERIFY(QFileInfo(m_data->path(QLatin1String(folder))).isDir());
    // With no scheme list, the strip's label says the list is empty.
    QCOMPARE(Switch, 1); // the template's local mode
    QCOMPARE(Form1->Label1->text(), QStringLiteral("Список звонков пуст"));
}

// Each check box is paired with its cell. The column goes into the data as a QString and the id as
// an int, and the test rebuilds the SettingCell from them.
void TestSettingsControls::checkBoxesStoreTheirFlags_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("id");
    const QList<std::tuple<const char *, SettingCell>> boxes = {
        { "CheckBox1", Cell::BellsOn },        { "sCheckBox1", Cell::SidePanelShown },
        { "CheckBox2", Cell::WidgetShown },    { "CheckBox3", Cell::BreakMusic },
        { "CheckBox4", Cell::ZeroLesson },     { "CheckBox5", Cell::Autostart },
        { "CheckBox6", Cell::SchemesInOrder }, { "CheckBox7", Cell::BreakInsteadOfEnd },
    };
    for (const auto &[box, cell] : boxes)
        QTest::newRow(box) << QString::fromLatin1(box) << QString::fromLatin1(cell.column)
                           << cell.id;
}

void TestSettingsControls::checkBoxesStoreTheirFlags()
{
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(int, id);
    // The column name is mapped back to one of three string literals, with "set_3" for anything
    // other than set_1 or set_2. The cell built this way refers to a literal rather than to the
    // fetched QString.
    const SettingCell cell { column == QLatin1String("set_1")       ? "set_1"
                                 : column == QLatin1String("set_2") ? "set_2"
                                                                    : "set_3",
                             id };
    auto *check = Form3->findChild<QCheckBox *>(box);
    QVERIFY(check);
    // Each box is set to the opposite state and then back. After every change, the cell must hold
    // "1" or "0" at once, with no save or close in between.
    for (bool on : { !check->isChecked(), check->isChecked() }) {
        check->setChecked(on);
        QCOMPARE(readSetting(cell), on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Three boxes have side effects beyond the cell. CheckBox4 sets nul_ur to 1. sCheckBox1 hides
    // and shows the side panel Form4. CheckBox1 hides both sound group boxes, and turning it on
    // again brings GroupBox3 back.
    if (box == QLatin1String("CheckBox4")) {
        check->setChecked(true);
        QCOMPARE(nul_ur, 1);
    }
    if (box == QLatin1String("sCheckBox1")) {
        check->setChecked(false);
        QVERIFY(!Form4->isVisible());
        check->setChecked(true);
        QVERIFY(Form4->isVisible());
    }
    if (box == QLatin1String("CheckBox1")) {
        check->setChecked(false);
        QVERIFY(!Form3->findChild<QGroupBox *>(QStringLiteral("sGroupBox4"))->isVisibleTo(Form3));
        QVERIFY(!Form3->findChild<QGroupBox *>(QStringLiteral("GroupBox3"))->isVisibleTo(Form3));
        check->setChecked(true);
        QVERIFY(Form3->findChild<QGroupBox *>(QStringLiteral("GroupBox3"))->isVisibleTo(Form3));
    }
}

// Three ways to select a button: a click, Space on the focused button, and the accessibility
// toggle action.
void TestSettingsControls::radioButtonsStoreHoweverSelected_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "mouse";
    QTest::newRow("keys") << "keys";
    QTest::newRow("screen reader's toggle") << "toggle";
}

// However a radio button becomes the selected one, what it stands for is stored and applied:
// a screen reader's toggle of "Черный" recolours the strip as a click does.
void TestSettingsControls::radioButtonsStoreHoweverSelected()
{
    QFETCH(QString, how);
    const auto select = [&how](QRadioButton *button) {
        if (how == QLatin1String("mouse")) {
            button->click();
        } else if (how == QLatin1String("keys")) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QAccessibleInterface *item = QAccessible::queryAccessibleInterface(button);
            QVERIFY(item && item->actionInterface());
            item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QVERIFY(button->isChecked());
    };
    Form3->CheckBox1->setChecked(true); // the sound boxes show with "Оповещение" on
    if (how == QLatin1String("keys")) {
        Form3->show(); // the focus needs a window on screen
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
    }
    // sRadioButton2 is black text. It must store "0", recolour the label to #020202 and show
    // Image3, whichever way it was selected.
    select(Form3->sRadioButton2);
    QCOMPARE(readSetting(Cell::WhiteText), QStringLiteral("0"));
    QVERIFY(Form1->Label1->styleSheet().contains("#020202"));
    QVERIFY(Form1->Image3->isVisibleTo(Form1));
    // sRadioButton4 stores BellKindVoice "0".
    select(Form3->sounds->sRadioButton4);
    QCOMPARE(readSetting(Cell::BellKindVoice), QStringLiteral("0"));
    // Choosing random also disables ComboBox1, since no single file is picked.
    select(Form3->sounds->RadioButton2); // "Случайное" under "Начало урока"
    QCOMPARE(readSetting(Cell::LessonStartRandom), QStringLiteral("1"));
    QVERIFY(!Form3->sounds->ComboBox1->isEnabled());
    // Label1 is set to "1" beforehand, so its change to "2" shows that the day button itself
    // acted.
    Form3->editor->Label1->setText(QStringLiteral("1"));
    select(Form3->editor->grid.denradbut[2]); // the grid turns to Tuesday
    QCOMPARE(Form3->editor->Label1->text(), QStringLiteral("2"));
}

// SettingsLoading is a scope guard. While it lives, a programmatic setChecked stores nothing, so
// the deliberately bad "x" survives. After the scope, clicks store again.
void TestSettingsControls::radioButtonsStoreOnClickOnly()
{
    writeSetting(Cell::BellKindVoice, QStringLiteral("x"));
    {
        const SettingsLoading loading; // the settings loader's own selection stores nothing
        Form3->sounds->sRadioButton4->setChecked(true);
    }
    QCOMPARE(readSetting(Cell::BellKindVoice), QStringLiteral("x"));
    // sRadioButton3 stores "1" and sRadioButton4 stores "0", the inverse of the order of the
    // buttons.
    QTest::mouseClick(Form3->sounds->sRadioButton3, Qt::LeftButton);
    QCOMPARE(readSetting(Cell::BellKindVoice), QStringLiteral("1"));
    Form3->sounds->sRadioButton4->click();
    QCOMPARE(readSetting(Cell::BellKindVoice), QStringLiteral("0"));
    Form3->sRadioButton2->click();
    QCOMPARE(readSetting(Cell::WhiteText), QStringLiteral("0"));
    QVERIFY(Form1->Label1->styleSheet().contains("#020202"));
    Form3->sRadioButton1->click();
    QCOMPARE(readSetting(Cell::WhiteText), QStringLiteral("1"));
    QVERIFY(Form1->Image1->isVisibleTo(Form1));
}

// TrackBar2 (music) stores its value, updates its label and sets the music player's volume as a
// fraction: 35 becomes 0.35. TrackBar1 (bell) stores its value and updates its own label.
void TestSettingsControls::slidersStoreAndTakeEffect()
{
    Form3->sounds->TrackBar2->setValue(35);
    QCOMPARE(readSetting(Cell::MusicVolume), QStringLiteral("35"));
    QCOMPARE(Form3->sounds->Label15->text(), QStringLiteral("Музыка - 35"));
    QVERIFY(musicPlayer()->calls.contains(QStringLiteral("volume 0.35")));
    Form3->sounds->TrackBar1->setValue(64);
    QCOMPARE(readSetting(Cell::BellVolume), QStringLiteral("64"));
    QCOMPARE(Form3->sounds->Label14->text(), QStringLiteral("Оповещение - 64"));
    Form3->TrackBar3->setValue(80);
    QCOMPARE(readSetting(Cell::ColumnWidth), QStringLiteral("80"));
    // A value between steps is moved to a step before it is stored: 73 becomes 75 on both the
    // slider and the cell. A dragged position of 92 is stored as 90.
    Form3->TrackBar3->setValue(73); // between two steps: the nearer one
    QCOMPARE(Form3->TrackBar3->value(), 75);
    QCOMPARE(readSetting(Cell::ColumnWidth), QStringLiteral("75"));
    Form3->TrackBar3->setSliderPosition(92); // dragged
    QCOMPARE(readSetting(Cell::ColumnWidth), QStringLiteral("90"));
}

void TestSettingsControls::soundChoiceStoresAndEnables()
{
    // With the break list empty, choosing a single file cannot pick one, so both the combo box and
    // the listen picture stay disabled while BreakRandom becomes "0".
    Form3->sounds->RadioButton3->click(); // "Выбранное" under "Перемена" with an empty break folder
    QVERIFY(!Form3->sounds->ComboBox2->isEnabled());
    QVERIFY(!Form3->sounds->Image6->isEnabled());
    QCOMPARE(readSetting(Cell::BreakRandom), QStringLiteral("0"));

    // With two items and BreakIndex "1" in the model, going to random and back to a chosen file
    // restores index 1 from the stored cell.
    Form3->sounds->ComboBox2->addItems({ "a.mp3", "b.mp3" });
    settingsModel->setText(Cell::BreakIndex, QStringLiteral("1"));
    Form3->sounds->RadioButton4->click();
    Form3->sounds->RadioButton3->click();
    QCOMPARE(Form3->sounds->ComboBox2->currentIndex(), 1);
    QVERIFY(Form3->sounds->ComboBox2->isEnabled());
    QVERIFY(Form3->sounds->Image6->isEnabled());
    // Going back to random disables the combo box again and stores BreakRandom "1".
    Form3->sounds->RadioButton4->click();
    QVERIFY(!Form3->sounds->ComboBox2->isEnabled());
    QCOMPARE(readSetting(Cell::BreakRandom), QStringLiteral("1"));

    // combo_vibor works as a gate. While it is 0, an index change by the program leaves the stored
    // "5" alone. Once it is 1, a change stores the new index.
    settingsModel->setText(Cell::BreakIndex, QStringLiteral("5"));
    combo_vibor = 0; // the program's own filling stores nothing
    Form3->sounds->ComboBox2->setCurrentIndex(0);
    combo_vibor = 1;
    QCOMPARE(readSetting(Cell::BreakIndex), QStringLiteral("5"));
    Form3->sounds->ComboBox2->setCurrentIndex(1);
    QCOMPARE(readSetting(Cell::BreakIndex), QStringLiteral("1"));
}

// Two schemes are listed so the window has a list to show. LoadOknoNastrojki(1) opens the compact
// window, and closing it stores nothing: neither the cell nor ip_serv takes the typed address.
void TestSettingsControls::closingFullStoresCompactDoesNothing()
{
    m_data->writeLines(QStringLiteral("local/spisok.ini"),
                       { "", "", "---", "", "", "---", "A", "B" });
    Form3->LoadSetting();
    Form1->LoadOknoNastrojki(1);
    Form3->server->sEdit2->setText(QStringLiteral("10.0.0.5"));
    Form3->close();
    QCOMPARE(readSetting(Cell::ServerAddress), QString());
    QVERIFY(ip_serv.isEmpty());

    // LoadOknoNastrojki(0) opens the full window. Closing it stores address and port and sets
    // ip_serv. Timer2 is stopped first, so its being active afterwards shows that the close
    // started it again.
    Form1->LoadOknoNastrojki(0);
    Form3->server->sEdit2->setText(QStringLiteral("10.0.0.5"));
    Form3->server->sEdit3->setText(QStringLiteral("47001"));
    Form3->sListView2->setCurrentRow(1);
    Form1->Timer2->stop();
    Form3->close();
    QVERIFY(!Form3->isVisible());
    QCOMPARE(readSetting(Cell::ServerAddress), QStringLiteral("10.0.0.5"));
    QCOMPARE(readSetting(Cell::ServerPort), QStringLiteral("47001"));
    QCOMPARE(ip_serv, QStringLiteral("10.0.0.5"));
    QVERIFY(Form1->Timer2->isActive());
}

void TestSettingsControls::everySettingSurvivesARestart()
{
    // XDG_RUNTIME_DIR is pointed at a temporary directory for the rest of the test process.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // Two break files are made so ComboBox2 has an index 1 to choose. The windows are then rebuilt
    // with StartUp::Run and recording players, so they start as the program does and see those
    // files.
    QDir(m_data->path(QString())).mkpath(QStringLiteral("sound/1/peremena"));
    for (const char *file : { "sound/1/peremena/a.mp3", "sound/1/peremena/b.mp3" })
        m_data->writeLines(QLatin1String(file), { "x" });
    m_data->writeLines(QStringLiteral("local/spisok.ini"), { "", "", "---", "", "", "---", "A" });
    destroyWindows();
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);

    // A person goes through the window...
    Form3->CheckBox1->setChecked(false);
    Form3->sounds->sRadioButton4->click();
    Form3->sRadioButton2->click();
    Form3->sCheckBox1->setChecked(false);
    Form3->CheckBox2->setChecked(false);
    Form3->CheckBox3->setChecked(true);
    Form3->CheckBox4->setChecked(true);
    Form3->CheckBox6->setChecked(true);
    Form3->CheckBox7->setChecked(true);
    Form3->sounds->TrackBar1->setValue(33);
    Form3->sounds->TrackBar2->setValue(44);
    Form3->TrackBar3->setValue(85);
    Form3->sounds->RadioButton3->click();
    Form3->sounds->ComboBox2->setCurrentIndex(1);
    Form3->sounds->RadioButton2->click();
    Form1->LoadOknoNastrojki(0);
    Form3->server->sEdit2->setText(QStringLiteral("10.1.2.3"));
    Form3->server->sEdit3->setText(QStringLiteral("47001"));
    Form3->close();
    Form3->Rectangle21MouseUp(40); // local
    // ...quits, and starts again.
    destroyWindows();
    createWindows([] { return std::make_unique<RecordingPlayer>(); }, StartUp::Run);

    QVERIFY(!Form3->CheckBox1->isChecked());
    QVERIFY(Form3->sounds->sRadioButton4->isChecked());
    QVERIFY(Form3->sRadioButton2->isChecked());
    QVERIFY(Form1->Label1->styleSheet().contains("#020202"));
    QVERIFY(!Form3->sCheckBox1->isChecked());
    QVERIFY(!Form4->isVisible());
    QVERIFY(!Form3->CheckBox2->isChecked());
    QVERIFY(Form3->CheckBox3->isChecked());
    QVERIFY(Form3->CheckBox4->isChecked());
    // Zero lesson on sets nul_ur to 1 and numbers the grid's first row "0".
    QCOMPARE(nul_ur, 1);
    QCOMPARE(Form3->editor->grid.labnom[1]->text(), QStringLiteral("0"));
    QVERIFY(Form3->CheckBox6->isChecked());
    QVERIFY(Form3->CheckBox7->isChecked());
    QCOMPARE(Form3->sounds->TrackBar1->value(), 33);
    QCOMPARE(Form3->sounds->TrackBar2->value(), 44);
    QCOMPARE(Form3->sounds->Label15->text(), QStringLiteral("Музыка - 44"));
    QVERIFY(musicPlayer()->calls.contains(QStringLiteral("volume 0.44")));
    QCOMPARE(Form3->TrackBar3->value(), 85);
    QVERIFY(Form3->sounds->RadioButton3->isChecked());
    QCOMPARE(Form3->sounds->ComboBox2->currentIndex(), 1);
    QVERIFY(Form3->sounds->RadioButton2->isChecked());
    QCOMPARE(Form3->server->sEdit2->text(), QStringLiteral("10.1.2.3"));
    // The port comes back through the global port_serv, local mode gives Switch 1, and the
    // start-up run has Timer2 ticking.
    QCOMPARE(port_serv, QStringLiteral("47001"));
    QCOMPARE(Switch, 1);
    QVERIFY(Form1->Timer2->isActive());
}

// The controls are first set against what will be stored: CheckBox3 on and TrackBar2 at 0. This
// way the load must move each of them. Cells written directly afterwards bypass the controls.
void TestSettingsControls::storedSoundSettingsReachTheControls()
{
    Form3->CheckBox3->setChecked(true);
    Form3->sounds->ComboBox2->addItems({ "a.mp3", "b.mp3", "c.mp3" });
    Form3->sounds->TrackBar2->setValue(0); // the controls now store what they are set to
    writeFlag(Cell::BreakMusic, false);
    writeFlag(Cell::BellKindVoice, true);
    writeSetting(Cell::BellVolume, QStringLiteral("55"));
    writeSetting(Cell::MusicVolume, QStringLiteral("not a number"));
    writeFlag(Cell::LessonStartRandom, false);
    writeSetting(Cell::LessonStartIndex, QStringLiteral("2")); // its voice folder is empty
    writeFlag(Cell::BreakRandom, false);
    writeSetting(Cell::BreakIndex, QStringLiteral("2"));
    writeFlag(Cell::LessonsOverRandom, true);
    writeSetting(Cell::LessonsOverIndex, QStringLiteral("x")); // never read while random
    writeFlag(Cell::BreakInsteadOfEnd, true);
    writeFlag(Cell::ZeroLesson, true);

    Form3->LoadSetting();

    // The bell voice flag selects sRadioButton3 and the bell volume moves TrackBar1 to 55, while
    // the unreadable music volume leaves TrackBar2 at 0 and stores "0".
    QVERIFY(Form3->CheckBox1->isChecked());
    QVERIFY(Form3->sounds->sRadioButton3->isChecked());
    QCOMPARE(Form3->sounds->TrackBar1->value(), 55);
    QCOMPARE(Form3->sounds->TrackBar2->value(), 0); // unreadable: left as it was, and repaired
    QCOMPARE(readSetting(Cell::MusicVolume), QStringLiteral("0"));
    QVERIFY(Form3->sounds->RadioButton3->isChecked());
    QCOMPARE(Form3->sounds->ComboBox2->currentIndex(), 2);
    QVERIFY(Form3->sounds->ComboBox2->isEnabled());
    // LessonStartRandom off selects RadioButton1, yet ComboBox1 stays disabled because the voice
    // folder is empty.
    QVERIFY(Form3->sounds->RadioButton1->isChecked());
    QVERIFY(!Form3->sounds->ComboBox1->isEnabled());
    // LessonsOverRandom on selects RadioButton6 and disables ComboBox3, so the bad "x" index is
    // never used.
    QVERIFY(Form3->sounds->RadioButton6->isChecked());
    QVERIFY(!Form3->sounds->ComboBox3->isEnabled());
    QVERIFY(Form3->CheckBox7->isChecked());
    QCOMPARE(nul_ur, 1);
    // BreakMusic false turns off the CheckBox3 set on at the start, and the load also makes the
    // three data folders.
    QVERIFY(!Form3->CheckBox3->isChecked());
    for (const char *folder : { "local", "music", "server" })
        QVERIFY(QFileInfo(m_data->path(QLatin1String(folder))).isDir());
}

// Memo3 holds the full paths and ComboBox2 only the names. The second path lies in a subfolder, so
// playing it shows the file is taken from Memo3 by index, not by joining the folder and the name.
void TestSettingsControls::listenPicturePlaysTheListedFile()
{
    Form3->sounds->Memo3
        = QStringList { "/d/sound/1/peremena/a.mp3", "/d/sound/1/peremena/sub/b.mp3" };
    Form3->sounds->ComboBox2->addItems({ "a.mp3", "b.mp3" });
    Form3->sounds->ComboBox2->setCurrentIndex(1);
    Form3->sounds->TrackBar1->setValue(20);
    QTest::mouseClick(Form3->sounds->Image6, Qt::LeftButton);
    auto *listen = static_cast<RecordingPlayer *>(Form3->sounds->MediaPlayer1);
    QCOMPARE(listen->played(), QStringList { "/d/sound/1/peremena/sub/b.mp3" });
    // The listen player takes the bell volume, 20 giving 0.2. The bell player plays nothing.
    QVERIFY(listen->calls.contains(QStringLiteral("volume 0.2")));
    QVERIFY(bellPlayer()->played().isEmpty());
}

// Opened from the tray, the window selects the scheme in force; closed, it brings that scheme
// into force again and the tick goes on.
void TestSettingsControls::closingKeepsTheSchemeInForce()
{
    // Two schemes with empty files are listed. One click of the arrow moves the scheme in force
    // from A to B.
    m_data->writeLines(QStringLiteral("local/spisok.ini"),
                       { "", "", "---", "", "", "---", "A", "B" });
    m_data->writeLines(QStringLiteral("local/A.ini"), QStringList());
    m_data->writeLines(QStringLiteral("local/B.ini"), QStringList());
    Form3->LoadSetting();
    Form1->Image2Click();
    QCOMPARE(dayRunner->schemeNameInForce(), QStringLiteral("B"));
    // Opening the window from the tray selects B in the list. Timer2 is stopped, so only the close
    // can make it active again.
    Form1->LoadOknoNastrojki(0);
    QCOMPARE(Form3->sListView2->currentItem()->text(), QStringLiteral("B"));
    Form1->Timer2->stop();
    Form3->close();
    QCOMPARE(dayRunner->schemeNameInForce(), QStringLiteral("B"));
    QVERIFY(Form1->Timer2->isActive());
}

BELLS_TEST_MAIN(TestSettingsControls)
#include "tst_settings_controls.moc"
