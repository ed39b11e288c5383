/*
 * Builds the settings window, first preparing what it depends on: it opens the settings store,
 * applies the school's defaults on a data folder's first start and queues each notice for once the
 * event loop runs. It then lays out a left column with the settings box over the bell schedule
 * box, and a right column with "Прочее", the strip's place box and the server link box. Each
 * builder sets members that later steps use, so the build order matters, and wiring comes last.
 * Closing resolves an open question and unsaved edits before the full window stores and applies
 * its choices, and hiding closes what the password opened.
 */
#include "ui/settings/settings_window.h"

#include "core/common/clock.h"
#include "core/common/data_folder.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/file_lister.h"
#include "core/schedule/weekday.h"
#include "core/settings/admin_lock.h"
#include "core/settings/school_defaults.h"
#include "core/settings/settings_store.h"
#include "ui/common/error_report.h"
#include "ui/common/named_control.h"
#include "ui/editor/bell_editor.h"
#include "ui/server/server_panel.h"
#include "ui/settings/admin_password_window.h"
#include "ui/settings/scheme_list_editor.h"
#include "ui/settings/sound_panel.h"
#include "ui/settings/strip_panel.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kLeftColumnWidth = 689;
constexpr int kSettingsBoxHeight = 313;

} // namespace

TForm3::TForm3(SettingsModel *settings, DayRunner *day, ServerLink *serverLink, AdminLock *lock,
               const PlayerFactory &makePlayer)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::WindowStaysOnTopHint),
      Memo1(day->sounds.music), link(serverLink), m_settings(settings), m_day(day), m_lock(lock)
{
    // Shown once the message loop runs, when the message window exists. A data folder's first
    // start takes the school's defaults.
    bool firstStart = false;
    // The store's notices are collected here rather than shown at once, and the call sets
    // firstStart.
    QStringList notices = openSettingsStore(adr, &firstStart);
    // School defaults are read from schoolIniPath and applied only when takeFirstStart agrees;
    // problems they report are added to the same notices.
    if (takeFirstStart(adr, firstStart)) {
        reportingErrors([&] {
            const QString path = schoolIniPath();
            const QString problems = applySchoolDefaults(readSchoolIni(path), path);
            if (!problems.isEmpty())
                notices << problems;
        });
    }
    // Each notice gets its own zero-delay single shot, captured by value because the list ends
    // with the constructor.
    for (const QString &notice : notices)
        QTimer::singleShot(0, [notice] { informUser(notice); });
    // From here on, failures writing a setting go to showError; the destructor sets the reporter
    // back to nullptr.
    setSettingWriteReporter(showError);

    setObjectName(QStringLiteral("TForm3"));
    m_designCaption = QStringLiteral("Звенира 1.0.6 (60216)");
    setWindowTitle(m_designCaption);
    setFixedSize(950, 782);

    sGroupBox2 = named(new QGroupBox(QStringLiteral("Настройки"), this), "sGroupBox2");
    sGroupBox2->setFixedHeight(kSettingsBoxHeight);
    strip = new StripPanel(sGroupBox2, settings);
    sRadioButton1 = strip->sRadioButton1;
    sRadioButton2 = strip->sRadioButton2;
    CheckBox1 = named(new QCheckBox(QStringLiteral("Оповещение"), sGroupBox2), "CheckBox1");
    auto *widthBox = new QGroupBox(QStringLiteral("Ширина колонок в расписании"), sGroupBox2);
    // Range 55..100 in steps of 5; wireSettingControls snaps any value to a step, e.g. 57 gives
    // (57 + 2) / 5 * 5 = 55, and both ends are already steps.
    TrackBar3 = named(new QSlider(Qt::Horizontal, widthBox), "TrackBar3");
    TrackBar3->setRange(55, 100);
    TrackBar3->setSingleStep(5);
    TrackBar3->setPageStep(5);
    TrackBar3->setTickInterval(5);
    TrackBar3->setValue(55);
    TrackBar3->setAccessibleName(widthBox->title());
    (new QVBoxLayout(widthBox))->addWidget(TrackBar3);
    // Colour, bell kind, volumes and server along the top; the bell switch, the column width
    // and the mode switch under them; the sound of each moment across the bottom.
    auto *settingsLayout = new QGridLayout(sGroupBox2);
    settingsLayout->setContentsMargins(6, 2, 6, 4);
    settingsLayout->setSpacing(4);
    settingsLayout->addWidget(strip->colourBox, 0, 0);
    // The width box spans columns 1 and 2 of row 1, under the bell kind and volume boxes.
    settingsLayout->addWidget(widthBox, 1, 1, 1, 2);
    // The sound panel must exist before the bell switch column, which takes its warning lead label
    // and field.
    sounds = new SoundPanel(sGroupBox2, settings, &day->sounds, makePlayer);
    auto *bellSwitch = new QVBoxLayout;
    bellSwitch->setSpacing(0);
    bellSwitch->addWidget(CheckBox1);
    bellSwitch->addWidget(sounds->warningLeadLabel);
    bellSwitch->addWidget(sounds->warningLead);
    settingsLayout->addLayout(bellSwitch, 1, 0);
    settingsLayout->addWidget(sounds->sGroupBox4, 0, 1);
    settingsLayout->addWidget(sounds->volumeBox, 0, 2);
    settingsLayout->addWidget(sounds->GroupBox3, 2, 0, 1, 4);
    server = new ServerPanel(sGroupBox2, settings, serverLink);
    settingsLayout->addWidget(server->serverBox, 0, 3);
    settingsLayout->addWidget(server->modeBox, 1, 3);

    // The builder sets CheckBox6, schemeList, sListView2 and editor, which the lines below and the
    // wiring use.
    sGroupBox5 = buildBellScheduleBox();
    Rectangle4 = named(new QWidget(this), "Rectangle4");
    Rectangle4->setMaximumWidth(kLeftColumnWidth);
    auto *left = new QVBoxLayout(Rectangle4);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(sGroupBox2);
    // The settings box has a fixed height of 313, so the bell schedule box takes all height left
    // over.
    left->addWidget(sGroupBox5, 1);

    // The box is 950 - 689 - 2 = 259 wide, and the link box and place box below take the same
    // width.
    Rct_prochee = buildOtherBox();
    server->Rct_link->setFixedWidth(Rct_prochee->width());
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(Rct_prochee);
    // The place box is made inside the strip panel and moved to the window so it can sit in the
    // right column.
    strip->placeBox->setParent(this);
    strip->placeBox->setFixedWidth(Rct_prochee->width());
    right->addWidget(strip->placeBox);
    right->addWidget(server->Rct_link);
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // With the left column at most 689 wide, 2 of spacing and the right column 259 wide, the parts
    // fill the fixed width of 950.
    layout->addWidget(Rectangle4, 1);
    layout->addLayout(right);

    Rct_soobDlg = buildQuestionPanel();
    // The window starts with an empty add field, no scheme in force and the editor on today's
    // weekday.
    schemeList->sEdit6->clear();
    tek_spis.clear();
    editor->showToday(Clock::now().date().dayOfWeek());

    // Every cell of shema starts as a single space rather than empty.
    for (auto &row : shema)
        row.fill(QStringLiteral(" "));
    // The day runner's music list is filled from the music folder, and mus_pl2_kol takes its
    // count.
    GetAllFiles(inDataFolder(QStringLiteral("music")), inDataFolder(QStringLiteral("music")),
                Memo1);
    mus_pl2_num = -1;
    mus_pl2_kol = static_cast<int>(Memo1.size());
    // Naming relies on findChildren, so it runs after every control exists, and the wiring after
    // it.
    nameControlsForAccessibility();
    wireSettingControls();
    wireServer();
    wireBellEditor();
    wireSchemeListEditing();
}

TForm3::~TForm3()
{
    setSettingWriteReporter(nullptr);
}

QGroupBox *TForm3::buildOtherBox()
{
    // Made without a parent; adding it to a layout gives it one.
    auto *box = named(new QGroupBox(QStringLiteral("Прочее")), "Rct_prochee");
    // The window's fixed width of 950 less the left column and the layout spacing of 2.
    box->setFixedWidth(950 - kLeftColumnWidth - 2);
    sCheckBox1
        = named(new QCheckBox(QStringLiteral("Отображать боковую панель"), box), "sCheckBox1");
    CheckBox2
        = named(new QCheckBox(QStringLiteral("Информация на панели задач"), box), "CheckBox2");
    CheckBox3 = named(new QCheckBox(QStringLiteral("Музыка на перемене"), box), "CheckBox3");
    Rectangle7 = named(new QPushButton(QStringLiteral("Папка..."), box), "Rectangle7");
    CheckBox4 = named(new QCheckBox(QStringLiteral("Есть нулевой урок"), box), "CheckBox4");
    CheckBox7 = named(new QCheckBox(QStringLiteral("Перемена вместо окончания уроков"), box),
                      "CheckBox7");
    CheckBox5 = named(new QCheckBox(QStringLiteral("Автозапуск"), box), "CheckBox5");
    // Two lines: the column has no room for it on one.
    hideOverFullScreen
        = named(new QCheckBox(QStringLiteral("Скрывать поверх\nполноэкранных окон"), box),
                "hideOverFullScreen");
    // The caption holds a line break, so a one-line name is set here; nameControlsForAccessibility
    // keeps names already set.
    hideOverFullScreen->setAccessibleName(QStringLiteral("Скрывать поверх полноэкранных окон"));
    adminPasswordButton
        = namedButton(QStringLiteral("Пароль администратора…"), "adminPasswordButton");
    adminPasswordButton->setToolTip(
        QStringLiteral("Пароль, без которого ученики не откроют настройки и не закроют программу"));
    // Unlike the calendar, publishing and computers windows, this one is made at once.
    adminPasswordWindow = new AdminPasswordWindow(m_lock, this);
    connect(adminPasswordButton, &QPushButton::clicked, adminPasswordWindow,
            &AdminPasswordWindow::showForLock);
    auto *lockRow = new QHBoxLayout;
    lockRow->setContentsMargins(0, 6, 0, 0);
    lockRow->addWidget(adminPasswordButton);
    lockRow->addStretch();
    auto *folder = new QHBoxLayout;
    folder->setContentsMargins(22, 0, 0, 0);
    folder->addWidget(Rectangle7);
    folder->addStretch();
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 0, 4);
    layout->addWidget(sCheckBox1);
    layout->addWidget(CheckBox2);
    layout->addWidget(CheckBox3);
    layout->addLayout(folder);
    layout->addWidget(CheckBox4);
    layout->addWidget(CheckBox7);
    layout->addWidget(CheckBox5);
    layout->addWidget(hideOverFullScreen);
    layout->addLayout(lockRow);
    return box;
}

// Every control is reachable by a screen reader: by its caption, or where it has none by a
// short description set where it is made.
void TForm3::nameControlsForAccessibility()
{
    // Covers check boxes, radio and tool buttons as well; one whose text is empty keeps an empty
    // name unless set where made.
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->accessibleName().isEmpty())
            button->setAccessibleName(button->text());
    }
    for (QGroupBox *box : findChildren<QGroupBox *>()) {
        if (box->accessibleName().isEmpty())
            box->setAccessibleName(box->title());
    }
}

void TForm3::closeEvent(QCloseEvent *event)
{
    // m_question is set only while Dial waits in its own loop.
    if (m_question) {
        ButtonSoob2Click(); // closing the window answers the open question "Нет"
        // m_closing means the question belongs to askToSaveEdits in an earlier close; that close
        // goes on after the answer, so this one is dropped.
        if (m_closing) {
            event->ignore(); // the close that asked goes on with that answer
            return;
        }
    }
    if (editor->isUnsaved()) {
        // Set only for the question's duration, so a close arriving during it is recognised above.
        m_closing = true;
        const bool mayClose = askToSaveEdits();
        m_closing = false;
        if (!mayClose) {
            event->ignore(); // the save failed: the window stays open with the edits
            return;
        }
    }
    QWidget::closeEvent(event);
    if (sGroupBox2->isVisible()) // only the full window stores and applies on closing
        saveOnClose();
}

void TForm3::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_lock->close(); // what the password opened stays open only while the window is
}

void TForm3::setReadOnly(bool readOnly)
{
    // Showing the unlock button and enabling the list and grid follow from the new flag and the
    // current mode.
    m_readOnly = readOnly;
    unlockButton->setVisible(readOnly);
    offerListEditing(Switch != 0);
    ComboEnabl();
}
