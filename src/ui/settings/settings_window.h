// The settings window: the settings and the bell schedule editor with the scheme list.
#pragma once

#include "core/schedule/bell_choice.h"
#include "core/schedule/media_player.h"
#include "core/settings/settings_layout.h"

#include <QWidget>
#include <array>

class AdminLock;
class AdminPasswordWindow;
class BellEditor;
class CalendarWindow;
class ComputersWindow;
class DayRunner;
class PublishWindow;
class QAction;
class QEventLoop;
class QFrame;
class QLabel;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class SchemeListEditor;
class ServerPanel;
class ServerLink;
class SettingsModel;
class SoundPanel;
class StripPanel;

class TForm3 : public QWidget
{
    Q_OBJECT
public:
    TForm3(SettingsModel *settings, DayRunner *day, ServerLink *serverLink, AdminLock *lock,
           const PlayerFactory &makePlayer);
    ~TForm3() override;

    QWidget *Rectangle4; // left column: the settings box over the bell schedule box
    QGroupBox *sGroupBox2; // "Настройки"
    QGroupBox *sGroupBox5; // "Расписание звонков"
    QGroupBox *Rct_prochee; // right column "Прочее"

    StripPanel *strip; // the strip's text colour, place and screen
    QRadioButton *sRadioButton1; // widget text "Белый", the strip panel's
    QRadioButton *sRadioButton2; // widget text "Черный", the strip panel's
    QCheckBox *CheckBox1; // "Оповещение"
    QSlider *TrackBar3; // "Ширина колонок в расписании" 55..100
    SoundPanel *sounds; // bell kind, volumes, each event's sound, the warning's lead
    QCheckBox *sCheckBox1; // "Отображать боковую панель"
    QCheckBox *CheckBox2; // "Информация на панели задач"
    QCheckBox *CheckBox3; // "Музыка на перемене"
    QPushButton *Rectangle7; // "Папка..."
    QCheckBox *CheckBox4; // "Есть нулевой урок"
    QCheckBox *CheckBox5; // "Автозапуск"
    QCheckBox *CheckBox6; // "Проигрывать схемы по порядку"
    QCheckBox *CheckBox7; // "Перемена вместо окончания уроков"
    // "Скрывать поверх полноэкранных окон": the strip and the sliver give way to slides
    QCheckBox *hideOverFullScreen;
    QPushButton *adminPasswordButton; // "Пароль администратора…"
    AdminPasswordWindow *adminPasswordWindow;
    QStringList &Memo1; // full paths of the music files: the day runner's
    ServerPanel *server; // address and port, the mode switch, the link box with the clock
    QListWidget *sListView2; // the scheme list every part consults
    // The list with its context menu and the field that adds a scheme; sListView2 is its list.
    SchemeListEditor *schemeList;
    BellEditor *editor; // the box "Время": the grid of one weekday, its pages and buttons
    QPushButton *calendarButton; // "Календарь": opens the school calendar
    // The windows the settings window opens, each made when first asked for: most computers
    // never show them, and making them would cost every start.
    CalendarWindow *calendarWindow(); // the school calendar's own window
    QPushButton *publishOnServerButton; // "Опубликовать на сервере…", in local mode
    PublishWindow *publishWindow(); // "Публикация на сервере школы"
    ComputersWindow *computersWindow(); // "Компьютеры школы"
    // "Изменить…": in the compact window opened while the lock is on, which shows the schedules
    // read-only, asks for the password and then lets them be changed.
    QPushButton *unlockButton;
    void setReadOnly(bool readOnly);
    bool readOnly() const { return m_readOnly; }
    // The overview with the publishing window's account; the publishing window first when it
    // has none yet.
    void showComputers();

    // Scheme list and scheme files of the current mode folder.
    // Reads the list and brings a scheme into force; after a download of the list, with
    // downloadSchemes, every scheme is downloaded into the cache first.
    void LoadSpisok(bool downloadSchemes = false);
    void SaveSpisokLocal();
    void LoadShema(const QString &im);
    void CreateNewShema(const QString &im);
    void SaveShemaFile(const QString &im); // normalises shema, then writes the scheme's file
    void ListView2Click(); // the list's current scheme into the editor, however it became current
    // Asks "Сохранить изменения ..." when the editor holds unsaved edits, and saves on "Да".
    // False when that save failed: the edits are still there and must not be thrown away.
    bool askToSaveEdits();
    QString editedScheme() const { return m_editedScheme; }
    QStringList schemeNames() const; // the list's names, in order

    // The bell time grid: which boxes the user may change, and the lesson numbers of the rows.
    void ComboEnabl();
    void Pereschet_num_ur();

    // The bell time editor's operations, on its component; saving the scheme it holds is the
    // window's, which knows the list.
    void sCombChange();
    void LoadDen(int den);
    void DenClick(int k);
    void Image8Click();
    void MenuItem1Click(QAction *item);
    void Rectangle9Click();

    // Copying tables to the clipboard (settings_window_copy.cpp); forwards to
    // copyTableToClipboard.
    void StrToClipboard(const QString &html);
    void Image9Click(); // the bell times of the editor

    // The scheme list in local mode (editor/scheme_list_editing.cpp).
    void Image4Click();
    void E1Click();
    void MenuItem8Click(QAction *item); // "↑ выше" (tag -1) and "↓ ниже" (tag 1)

    // The question inside the window: waits for "Да" or "Нет" while timers and windows go on.
    QFrame *Rct_soobDlg;
    QLabel *LabelSoob1; // the question
    QLabel *LabelSoob2; // "Внимание!"
    QPushButton *ButtonSoob1; // "Да"
    QPushButton *ButtonSoob2; // "Нет"
    QString Dial(const QString &text);
    void ButtonSoob1Click();
    void ButtonSoob2Click();

    // Brings the stored settings into the controls and globals.
    void LoadSetting();
    // Closing the full window: the server as typed, the scheme chosen brought into force.
    void saveOnClose();

    SettingsModel *settings() const { return m_settings; }

    // Server or local mode, and the cache of downloaded files.
    ServerLink *link; // the link to the school server, which the window shows and steers
    void Rectangle21MouseUp(int x);
    void PologSwitch(); // the switch's knob where Switch says
    // Server (0) or local (1) mode as the switch chose, unsaved edits asked about first.
    void chooseMode(int switchValue);
    void DejstvSwitch();
    void ServLockal();
    void showLinkState();
    void SaveWeb(const QString &content, const QString &name);
    // The school calendar downloaded with the list into the server folder; empty removes it.
    void saveCalendarCache(const QString &content);

    // Shows the window from the tray or the side panel: 0 full size with every setting, 1
    // compact with the bell schedules only; the list highlights the scheme in force.
    void showSettings(int skrit);

Q_SIGNALS:
    void aboutToShow(); // the timetable window gives way
    // What the strip shows while the window works on the list.
    void noSchedules(const QString &text); // nothing runs: the strip says why, without arrows
    void schedulesRun(); // a list to step through: the arrows again
    void stripTextShown(bool shown); // hidden, without arrows, while the last scheme goes
    void listEmptied(); // the window closed on an empty list
    void schemeEditingOffered(bool local); // the timetable and menu only in server mode
    void settingsLoaded();
    // The lock is on: what the user asked for, to be done once the password is given.
    void unlockWanted(); // "Изменить…" in the read-only window
    void modeWanted(int switchValue);

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void wireSettingControls();
    void wireBellEditor();
    void wireSchemeListEditing();
    QGroupBox *buildOtherBox();
    QGroupBox *buildBellScheduleBox();
    QFrame *buildQuestionPanel();
    void nameControlsForAccessibility();
    void putStoredValuesIntoControls();
    void loadGridSize();
    void wireServer();
    void loadSchemeNames(bool downloadSchemes);
    void saveEditedScheme();
    void loadIntoEditor(const QString &name); // the scheme's week from its file into the grid

    void enableSchemeEditing(bool enabled);
    // The list's editing and publishing: in local mode, unless the window is read-only.
    void offerListEditing(bool local);

    SettingsModel *m_settings;
    DayRunner *m_day;
    AdminLock *m_lock;
    CalendarWindow *m_calendarWindow = nullptr;
    PublishWindow *m_publishWindow = nullptr;
    ComputersWindow *m_computersWindow = nullptr;
    bool m_readOnly = false; // opened compact while locked: nothing may be changed
    QString m_designCaption; // `cap`: the caption the organisation's name is put after
    QEventLoop *m_question = nullptr; // the wait of Dial, while the question is open
    QString m_editedScheme; // the scheme whose week the editor holds; "Сохранить" writes it
    bool m_closing = false; // the close in progress waits for the answer about unsaved edits
};
