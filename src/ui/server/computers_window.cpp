/*
 * Reads the status each school computer writes to the server in the background and shows one row
 * per computer. read copies the account and runs readComputersOverview through BackgroundWork,
 * then fill rebuilds the table from the result. The refresh button stays off while that work runs.
 * fill emits filled both after showing rows and after showing only the overview's problem.
 */
#include "ui/server/computers_window.h"

#include "core/common/clock.h"
#include "ui/common/background_work.h"
#include "ui/common/named_control.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

// Columns is the count of the columns before it and sets both the table's width and the cell loop.
enum Column { Name, LastSeen, Version, Scheme, List, ClockOffset, LastBell, Problem, Columns };

// "2026-12-14T08:35:00" as "2026-12-14 08:35:00": read more easily, sorted the same.
QString readable(const QString &isoTime)
{
    QString shown = isoTime;
    // Only an exact 19-character ISO time has its 'T' replaced; any other text, empty included,
    // passes unchanged.
    if (shown.size() == 19 && shown.at(10) == QLatin1Char('T'))
        shown[10] = QLatin1Char(' ');
    return shown;
}

} // namespace

ComputersWindow::ComputersWindow(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint),
      m_work(new BackgroundWork(this))
{
    setObjectName(QStringLiteral("ComputersWindow"));
    setWindowTitle(QStringLiteral("Компьютеры школы"));
    summary = named(new QLabel, "summary");
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    table = named(new QTableWidget(0, Columns), "table");
    table->setAccessibleName(QStringLiteral("Компьютеры школы"));
    table->setHorizontalHeaderLabels(
        { QStringLiteral("Компьютер"), QStringLiteral("Последняя связь"), QStringLiteral("Версия"),
          QStringLiteral("Схема"), QStringLiteral("Список"), QStringLiteral("Часы, с"),
          QStringLiteral("Последний звонок"), QStringLiteral("Проблема") });
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumSize(1040, 300);
    // A long journal line or problem is cut in its cell and read whole in its tooltip.
    table->horizontalHeader()->setMaximumSectionSize(300);
    refreshButton = namedButton(QStringLiteral("Обновить"), "refreshButton");
    closeButton = namedButton(QStringLiteral("Закрыть"), "closeButton");
    connect(refreshButton, &QPushButton::clicked, this, &ComputersWindow::read);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // busyChanged(true) disables the button, so refreshing cannot start a second read while one
    // runs.
    connect(m_work, &BackgroundWork::busyChanged, refreshButton, &QWidget::setDisabled);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(refreshButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);
}

void ComputersWindow::showComputers(const PublishAccount &account)
{
    m_account = account;
    show();
    raise();
    activateWindow();
    read();
}

void ComputersWindow::read()
{
    // The result lives in a shared object held by both lambdas, filled by the work and read on
    // completion. The account is copied so the work never touches m_account; the waiting text
    // appears only when run returns true.
    auto overview = std::make_shared<ComputersOverview>();
    const PublishAccount account = m_account;
    if (m_work->run([overview, account] { *overview = readComputersOverview(account); },
                    [this, overview] { fill(*overview); }))
        summary->setText(QStringLiteral("Чтение состояния компьютеров…"));
}

void ComputersWindow::fill(const ComputersOverview &overview)
{
    // Sorting is off while rows are filled: with it on, QTableWidget re-sorts as each item is set
    // and later cells of a row land in other rows.
    table->setSortingEnabled(false);
    table->setRowCount(0);
    // A problem empties the table and takes the summary's place, and filled is still emitted.
    if (!overview.problem.isEmpty()) {
        summary->setText(overview.problem);
        Q_EMIT filled();
        return;
    }
    const QDateTime now = Clock::now();
    int silent = 0;
    table->setRowCount(int(overview.rows.size()));
    for (int row = 0; row < overview.rows.size(); ++row) {
        const ComputerRow &computer = overview.rows.at(row);
        const ComputerStatus &status = computer.status;
        // Stale rows are counted for the summary and drawn in dark red.
        const bool stale = statusIsStale(status.written, now);
        silent += stale ? 1 : 0;
        QString name = status.computer;
        if (name.isEmpty())
            name = computer.fileName.chopped(4); // without ".txt"
        const QString written = readable(status.written);
        const QString seen
            = stale ? QStringLiteral("%1 — нет связи").arg(written).trimmed() : written;
        // A non-empty unread text takes the Problem column over status.problem.
        const QStringList cells { name,
                                  seen,
                                  status.version,
                                  status.scheme,
                                  readable(status.list),
                                  status.clockOffsetS,
                                  status.lastBell,
                                  computer.unread.isEmpty() ? status.problem : computer.unread };
        for (int column = 0; column < Columns; ++column) {
            // Items show their text as it is, never as markup.
            auto *item = new QTableWidgetItem(cells.at(column));
            // Tooltips would render rich text, so the escaped copy shows the text as it is.
            item->setToolTip(cells.at(column).toHtmlEscaped());
            if (stale)
                item->setForeground(QColor(0xB0, 0x00, 0x00));
            table->setItem(row, column, item);
        }
    }
    table->setSortingEnabled(true);
    // Sorting is turned on only after all items are placed, then rows are ordered by name.
    table->sortByColumn(Name, Qt::AscendingOrder);
    table->resizeColumnsToContents();
    QString text = QStringLiteral("Компьютеров: %1. Без связи больше двух часов: %2.")
                       .arg(overview.rows.size())
                       .arg(silent);
    // leftOut is mentioned only when above zero.
    if (overview.leftOut > 0)
        text += QStringLiteral(" Не показаны: %1.").arg(overview.leftOut);
    summary->setText(text);
    Q_EMIT filled();
}
