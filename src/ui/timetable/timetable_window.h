// The timetable window: under a top bar (date, teacher, bell status, free rooms and copy), the
// timetable grid of all classes, the canteen menu, or an animated empty state.
#pragma once

#include <QWidget>
#include <memory>

class MenuView;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;
class SettingsModel;

class TForm2 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm2(SettingsModel *settings);
    ~TForm2() override;

    QWidget *Rct_top; // the top bar
    QFrame *Rct_prosl_1, *Rct_dat, *Rct_prosl_2; // spacer, date panel, spacer
    QDateEdit *DateEdit1;
    QWidget *Rct_uch; // the teacher, status and tool panels; hidden in the empty state and menu
    QFrame *Rectangle1; // "учитель"
    QComboBox *ComboBox1; // the teacher selector
    QFrame *Rectangle3; // status plate; property "tag" is 1 while a bell status is available
    QLabel *Label3; // the status text
    QFrame *Rct_prosl_4, *Rectangle5; // spacer, tools panel
    QToolButton *Image2; // "Свободные кабинеты"
    QToolButton *Image9; // "Копировать в буфер обмена"
    QWidget *Rct_rasp; // the grid area
    QScrollArea *ScrollBox1;
    QWidget *Rct_menu; // the canteen menu area
    QWidget *Rct_osh; // the empty state
    QLabel *Image1; // the empty state's animation, 50 x 115
    QTimer *Timer1; // the animation, 40 ms
    int h = 36; // height of a lesson row

    // The grid (timetable_cells.cpp).
    void YachRaskCreate(int i, int j);
    void ShirColon();
    void SbrosVidelen();
    void ComboBox1Change();
    void RaspRctClick();

    // Loading (timetable_load.cpp).
    void LoadRasp();
    void DobVCombo(const QString &s);
    void SortCombo();

    void Image2Click(); // the free rooms of each lesson (free_rooms_query.cpp)
    void Image9Click(); // the timetable to the clipboard (table_copy.cpp)
    // The canteen menu (menu_load.cpp).
    void LoadMenu();
    bool TextInWeb(const QString &text); // false when there is no web view to show it in
    bool hasMenuView() const { return m_menuView != nullptr; }
    void setMenuViewFactory(MenuView *(*make)(QWidget *parent)); // tests
    // The menu's view is given up this long after the window is hidden (a minute; tests and
    // benchmarks shorten it), and made again for the next menu.
    void setMenuReleaseDelay(int milliseconds);

    void Timer1Timer();
    void DateEdit1OpenPicker();
    void DateEdit1ClosePicker();
    void dateCommitted(); // a date typed, stepped or scrolled to
    void KoordPlashek();
    void showEmptyState(QWidget *areaInUse);
    // Today's date with the areas hidden, until a load decides what to show; for the menu the
    // teacher's panel too.
    void prepareForToday(bool forMenu);

Q_SIGNALS:
    // The free rooms of each lesson of the timetable on screen, found.
    void freeRoomsFound(const QStringList &perLesson, int roomsColumnWidth);
    void dateChanging(); // another date's timetable or menu is about to load
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *cellArea() const;
    int columnWidth() const; // "Ширина колонок в расписании"
    // Remembers a grid grown for a larger timetable, so the next start makes it at that size.
    void growGrid(int lessons, int classes);
    QStringList teacherItems() const;
    void loadShownDate(); // the timetable or the menu of the date on show
    void fitCellArea(); // the scroll area's content just holds the grid on show
    void releaseMenuView(); // unless the menu is on show
    // The date's picker is made only as it is about to open, by a press or a key on the date:
    // its calendar would cost every start-up time, for a window most computers never open.
    void watchPicker();
    QWidget *m_picker = nullptr; // the picker's calendar once made
    SettingsModel *m_settings;
    std::unique_ptr<MenuView> m_menuView; // made the first time a menu is shown
    QTimer *m_menuRelease;
    MenuView *(*m_makeMenuView)(QWidget *parent); // createMenuView; tests put another in
    QString m_loadedDate; // the date text of the timetable or menu last loaded
    int m_dateExtra = 0; // what the date field needs beyond its design width
};
