/*
 * Builds the timetable window's widgets by hand and runs its date handling, its empty-state
 * animation and the placement of its panels. The constructor lays out a fixed-height top bar of
 * panels, then three areas (grid, menu, empty state) in one vertical layout with equal stretch, so
 * the one on show fills the height below the bar. A date reaches a load by two paths:
 * dateCommitted for typed or stepped dates, and the picker's closing, seen through eventFilter
 * once watchPicker has hooked the calendar. Both end in loadShownDate, which picks the timetable
 * or the menu by the window title. The date field's extra width, m_dateExtra, is set once in the
 * constructor and shifts the panels to its right there and in KoordPlashek.
 */
#include "ui/timetable/timetable_window.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/settings/settings_model.h"
#include "ui/common/list_name.h"
#include "ui/common/pictures.h"
#include "ui/common/window_placement.h"
#include "ui/timetable/empty_state_frames.h"
#include "ui/timetable/menu_view.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The field's width for its widest date: the date on show with each digit made the font's
// widest one (a proportional font draws 28.12 wider than 11.11).
int widestDateWidth(const QDateEdit *field)
{
    // Finds the digit with the largest advance, starting from '0'; a tie keeps the earlier digit,
    // since only a strictly wider one replaces it.
    const QFontMetrics metrics(field->font());
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    // Only digits are replaced, so the separators and any letters of the locale's short format
    // keep their own widths.
    const QString shown = field->text();
    QString wide = shown;
    for (QChar &c : wide) {
        if (c.isDigit())
            c = widest;
    }
    // The size hint's width plus what the widest digits need over the text on show. For example,
    // with '1' 5 pixels wide and '8' 7 pixels, a shown 11.11 has four digits and gains 4 x 2 = 8
    // pixels.
    return field->sizeHint().width() + metrics.horizontalAdvance(wide)
        - metrics.horizontalAdvance(shown);
}

// Used through an ID selector in panel(), so the border and rounded corners apply to the named
// frame itself and not to the widgets inside it.
const QString kPanelStyle = QStringLiteral("background: white; border: 1px solid #9E9E9E; "
                                           "border-radius: 5px;");

// A 33-pixel-high frame at x in its parent. With visible false it gets no style sheet at all and
// serves as a bare gap between the styled panels.
QFrame *panel(const char *name, QWidget *parent, int x, int width, bool visible = true)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(x, 0, width, 33);
    if (visible)
        frame->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(QLatin1String(name), kPanelStyle));
    return frame;
}

// A caption at (8, 8) in its panel, with border and background cleared by its own style sheet.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->move(8, 8);
    label->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    return label;
}

} // namespace

// The flags make a top-level window that stays on top and name only the close and maximize
// buttons. The settings model is held as a plain pointer, without ownership.
TForm2::TForm2(SettingsModel *settings)
    : QWidget(nullptr,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint
                  | Qt::WindowMaximizeButtonHint),
      m_settings(settings), m_makeMenuView(createMenuView)
{
    // A change of the column-width setting lays out the grid's columns again; the connection uses
    // this window as its context.
    settings->whenChanged(Cell::ColumnWidth, this, [this] { ShirColon(); });
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Расписание Меню Звонки"));
    // Only a starting size: LoadRasp later sets the height from the number of lessons.
    resize(927, 480);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Rct_top = new QWidget(this);
    Rct_top->setObjectName(QStringLiteral("Rct_top"));
    Rct_top->setFixedHeight(33);
    // The top bar's panels sit at fixed x positions: a spacer from 0 to 10, the date panel from
    // 10, a spacer at 147 plus the date's extra, then the teacher group.
    Rct_prosl_1 = panel("Rct_prosl_1", Rct_top, 0, 10, false);
    Rct_dat = panel("Rct_dat", Rct_top, 10, 137);
    caption(QStringLiteral("дата"), Rct_dat);
    DateEdit1 = new QDateEdit(QDate::currentDate(), Rct_dat);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setAccessibleName(QStringLiteral("Дата"));
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    // Typed dates count once Enter or the focus leaves; a step by keys or wheel at once.
    DateEdit1->setKeyboardTracking(false);
    // The whole date, in the font of the desktop and the panel's style, beside the picker's
    // button: the panels to its right move along by what the date needs beyond the design's
    // 81 pixels.
    DateEdit1->ensurePolished();
    // Example: a date needing 95 pixels gives an extra of 14. The date panel becomes 151 wide, the
    // field 95, the second spacer moves to 161 and the teacher group to 171. A date needing 81
    // pixels or fewer keeps 0 and the design positions.
    m_dateExtra = qMax(0, widestDateWidth(DateEdit1) - 81);
    Rct_dat->resize(137 + m_dateExtra, Rct_dat->height());
    DateEdit1->setGeometry(45, 5, 81 + m_dateExtra, 22);
    DateEdit1->installEventFilter(this); // the picker is watched from its first opening
    // Every change of the date passes through dateCommitted, which itself ignores changes while
    // the picker is open or while dat_vibor is not 1.
    connect(DateEdit1, &QDateEdit::dateChanged, this, &TForm2::dateCommitted);
    Rct_prosl_2 = panel("Rct_prosl_2", Rct_top, 147 + m_dateExtra, 10, false);
    Rct_uch = new QWidget(Rct_top);
    Rct_uch->setObjectName(QStringLiteral("Rct_uch"));
    Rct_uch->setGeometry(157 + m_dateExtra, 0, 700, 33);
    // Positions from here on are relative to Rct_uch, and KoordPlashek repeats them.
    Rectangle1 = panel("Rectangle1", Rct_uch, 0, 232);
    caption(QStringLiteral("учитель"), Rectangle1);
    ComboBox1 = new QComboBox(Rectangle1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    nameList(ComboBox1, QStringLiteral("Учитель"));
    ComboBox1->setGeometry(56, 5, 161, 22);
    ComboBox1->setMaxVisibleItems(12);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm2::ComboBox1Change);
    Rectangle3 = panel("Rectangle3", Rct_uch, 232, 280, false);
    // Tag 0 keeps the status plate hidden: LoadRasp shows it only when the tag is 1 and the date
    // on show is today.
    Rectangle3->setProperty("tag", 0);
    // The styled box sits 10 pixels inside the unstyled plate, which is 280 wide, and makes up its
    // visible part.
    auto *statusBox = panel("Rectangle33", Rectangle3, 10, 270);
    Label3 = new QLabel(statusBox);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText); // the strip's text, with server-given names
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setGeometry(1, 1, 268, 31);
    Label3->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    Rct_prosl_4 = panel("Rct_prosl_4", Rct_uch, 512, 10, false);
    Rectangle5 = panel("Rectangle5", Rct_uch, 522, 84);
    Image2 = new QToolButton(Rectangle5);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setIcon(freeRoomsIcon());
    Image2->setIconSize(QSize(26, 26));
    Image2->setToolTip(QStringLiteral("Свободные кабинеты"));
    Image2->setAccessibleName(Image2->toolTip());
    Image2->setGeometry(10, 0, 33, 33);
    connect(Image2, &QToolButton::clicked, this, &TForm2::Image2Click);
    Image9 = new QToolButton(Rectangle5);
    Image9->setObjectName(QStringLiteral("Image9"));
    Image9->setToolTip(QStringLiteral("Копировать в буфер обмена"));
    Image9->setAccessibleName(Image9->toolTip());
    Image9->setGeometry(53, 5, 22, 22);
    Image9->setIcon(copyIcon());
    connect(Image9, &QToolButton::clicked, this, &TForm2::Image9Click);

    // The grid area: a frameless scroll area whose white content widget is what cellArea()
    // returns.
    Rct_rasp = new QWidget(this);
    Rct_rasp->setObjectName(QStringLiteral("Rct_rasp"));
    ScrollBox1 = new QScrollArea(Rct_rasp);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidget(new QWidget);
    ScrollBox1->widget()->setAutoFillBackground(true);
    ScrollBox1->widget()->setPalette(white);
    (new QVBoxLayout(Rct_rasp))->addWidget(ScrollBox1);
    Rct_rasp->layout()->setContentsMargins(0, 0, 0, 0);
    Rct_menu = new QWidget(this);
    Rct_menu->setObjectName(QStringLiteral("Rct_menu"));
    Rct_menu->hide();
    auto *menuLayout = new QVBoxLayout(Rct_menu);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    Rct_osh = new QWidget(this);
    Rct_osh->setObjectName(QStringLiteral("Rct_osh"));
    Rct_osh->hide();
    Image1 = new QLabel(Rct_osh);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(50, 115);
    auto *centred = new QVBoxLayout(Rct_osh);
    centred->addWidget(Image1, 0, Qt::AlignCenter);

    // The top bar keeps its fixed 33 pixels, below a 10-pixel top margin and above a 10-pixel gap.
    // The three areas share stretch 1, and a hidden widget takes no room in a layout, so whichever
    // area is shown fills the rest.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(Rct_top);
    layout->addWidget(Rct_rasp, 1);
    layout->addWidget(Rct_menu, 1);
    layout->addWidget(Rct_osh, 1);

    // Single-shot and one minute by default; its timeout gives up the menu's view through
    // releaseMenuView.
    m_menuRelease = new QTimer(this);
    m_menuRelease->setSingleShot(true);
    m_menuRelease->setInterval(60 * 1000);
    connect(m_menuRelease, &QTimer::timeout, this, &TForm2::releaseMenuView);
    // Drives the empty state's animation every 40 ms. showEmptyState starts it; a successful
    // timetable load and closing the window stop it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(40);
    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
}

TForm2::~TForm2() = default;

QWidget *TForm2::cellArea() const
{
    return ScrollBox1->widget();
}

void TForm2::Timer1Timer()
{
    // Moves back and forth over the frames. With a step of 1 from frame 0 and four frames, it
    // draws 0, 1, 2 and 3, and the step turns to -1 as kart reaches 3. It then draws 2 and 1, and
    // the step turns back at 0.
    Image1->setPixmap(emptyStateFrame(kart, devicePixelRatioF()));
    kart += napr_kart;
    if (kart == kEmptyStateFrames - 1 || kart == 0)
        napr_kart = -napr_kart;
}

void TForm2::showEmptyState(QWidget *areaInUse)
{
    // The area that held the timetable or the menu gives way to the animation.
    Timer1->start();
    areaInUse->hide();
    // The teacher, status and tool panels work on the grid, so they go only when the grid is the
    // area replaced.
    if (areaInUse == Rct_rasp)
        Rct_uch->hide();
    Rct_osh->show();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // A press or a key on the date field may open the picker, so the calendar is hooked on the
    // first such event, before it can show.
    const bool opening
        = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
    if (watched == DateEdit1 && opening && !m_picker)
        watchPicker();
    // The picker's Show records the day it opened on. Its Hide handling is queued to the event
    // loop's next turn, so it runs after the hide has finished and compares against the date the
    // field holds by then.
    if (watched == m_picker) {
        if (event->type() == QEvent::Show)
            DateEdit1OpenPicker();
        else if (event->type() == QEvent::Hide)
            QTimer::singleShot(0, this, &TForm2::DateEdit1ClosePicker);
    }
    // The event is never consumed here: every event goes on to its target.
    return QWidget::eventFilter(watched, event);
}

void TForm2::watchPicker()
{
    // The calendar is asked for only here, and watched from then on for its Show and Hide.
    m_picker = DateEdit1->calendarWidget();
    m_picker->installEventFilter(this);
}

void TForm2::DateEdit1OpenPicker()
{
    vibr_dat = DateEdit1->text();
}

void TForm2::DateEdit1ClosePicker()
{
    // Nothing loads unless dat_vibor is 1, the flag prepareForToday holds under HandlersPaused
    // while it sets today's date. Nothing loads either when the picker closes on the day it opened
    // on.
    if (dat_vibor != 1 || DateEdit1->text() == vibr_dat)
        return;
    loadShownDate();
}

void TForm2::dateCommitted()
{
    // Browsing the picker's days is no choice yet: its closing loads the day chosen.
    if (dat_vibor != 1 || !isVisible() || (m_picker && m_picker->isVisible()))
        return;
    // Recording this day as the picker's starting day means that a picker later closed on this
    // same day loads nothing more.
    vibr_dat = DateEdit1->text();
    loadShownDate();
}

void TForm2::loadShownDate()
{
    if (DateEdit1->text() == m_loadedDate)
        return; // the picker closed on the day a step of the date already loaded
    // Sent before either load, and only once the date differs from the one last loaded.
    Q_EMIT dateChanging();
    // After a menu load the caption begins with "Меню", so at most one of the two runs.
    if (windowTitle().left(4) == QStringLiteral("Меню"))
        LoadMenu();
    // A title that starts with neither word loads nothing, although dateChanging has already been
    // sent.
    if (windowTitle().left(10) == QStringLiteral("Расписание"))
        LoadRasp();
}

void TForm2::prepareForToday(bool forMenu)
{
    {
        // Setting today's date under the paused flag does not pass the dat_vibor check in
        // dateCommitted, so no load starts from it.
        const HandlersPaused paused(dat_vibor);
        DateEdit1->setDate(Clock::now().date());
    }
    // All four areas go, so nothing from the previous date stays on screen until a load shows the
    // right area.
    for (QWidget *area : { Rct_rasp, Rct_menu, Rct_osh, Rct_uch })
        area->hide();
    if (forMenu)
        Rectangle3->hide();
}

void TForm2::KoordPlashek()
{
    // Puts each panel back at its constructor position. Rct_prosl_2 carries the same m_dateExtra
    // shift, and Rectangle1 to Rectangle5 are relative to Rct_uch, so a layout change in the
    // constructor must be repeated here.
    Rct_prosl_1->move(0, 0);
    Rct_dat->move(10, 0);
    Rct_prosl_2->move(147 + m_dateExtra, 0);
    Rectangle1->move(0, 0);
    Rectangle3->move(232, 0);
    Rct_prosl_4->move(512, 0);
    Rectangle5->move(522, 0);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // Stops the animation so it does not tick while the window is closed, and tells listeners
    // before the base class handles the close.
    Timer1->stop();
    Q_EMIT closed();
    QWidget::closeEvent(event);
}
