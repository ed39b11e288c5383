/*
 * Builds the free-rooms window, a stay-on-top window holding a read-only two-column table of
 * lesson numbers and their free rooms. showFreeRooms rebuilds the rows on each call. It fits the
 * rooms column to the width it is asked for, but no wider than the primary screen allows. It then
 * centres the window, emits standingIn and shows the window. Closing it emits closed.
 */
#include "ui/timetable/free_rooms_window.h"

#include "ui/common/window_placement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used both for the table's first column and in the window width sums of showFreeRooms, so a
// change here moves both.
constexpr int kLessonColumnWidth = 35;

} // namespace

TForm7::TForm7()
    : QWidget(nullptr,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Свободные кабинеты"));
    resize(846, 245);
    StringGrid3 = new QTableWidget(0, 2, this);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->setAccessibleName(windowTitle());
    StringGrid3->setHorizontalHeaderLabels({ QStringLiteral("Урок"), QStringLiteral("Кабинеты") });
    StringGrid3->verticalHeader()->hide();
    StringGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid3->setColumnWidth(0, kLessonColumnWidth);
    StringGrid3->setColumnWidth(1, 781);
    StringGrid3->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The header: white text, 12 pixels, 4 inside the left edge, on the timetable's blue.
    StringGrid3->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: #0061B0; color: white; "
                       "font-size: 12px; padding-left: 4px; border: none; "
                       "border-right: 1px solid white; border-bottom: 1px solid white; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(StringGrid3);
}

void TForm7::showFreeRooms(const QStringList &perLesson, int roomsColumnWidth)
{
    // Setting the row count first drops the rows of an earlier, longer list; setItem then replaces
    // the cells of the rows kept.
    StringGrid3->setRowCount(static_cast<int>(perLesson.size()));
    QFont number(QStringLiteral("Times New Roman"));
    number.setPixelSize(12);
    number.setBold(true);
    for (int row = 0; row < perLesson.size(); ++row) {
        auto *lesson = new QTableWidgetItem(QString::number(row + 1));
        lesson->setTextAlignment(Qt::AlignCenter);
        lesson->setFont(number);
        StringGrid3->setItem(row, 0, lesson);
        StringGrid3->setItem(row, 1, new QTableWidgetItem(perLesson[row]));
    }
    // However long the list, the window stays within the screen; a cell too long for it ends
    // in "…".
    const QScreen *screen = QGuiApplication::primaryScreen();
    // On a screen 1280 wide, a request of 1500 becomes min(1500, 1280 − 35 − 53) = 1192, and the
    // window 35 + 1192 + 53 = 1280 wide. With no primary screen the request is used as given.
    const int width = screen ? qMin(roomsColumnWidth,
                                    screen->availableGeometry().width() - kLessonColumnWidth - 53)
                             : roomsColumnWidth;
    StringGrid3->setColumnWidth(1, width);
    resize(kLessonColumnWidth + width + 53, height());
    centreOnScreen(this);
    Q_EMIT standingIn();
    show();
    raise();
}

void TForm7::closeEvent(QCloseEvent *event)
{
    // Listeners hear of every close that reaches this handler, whether from the title bar's button
    // or a call to close().
    Q_EMIT closed();
    QWidget::closeEvent(event);
}
