/*
 * Shows calendar.ini's rules as a table and, when editing is allowed, changes the file one line at
 * a time. reload reads the file into m_lines and m_rules and refills the table through fillTable.
 * Each table item carries its rule's line index, so currentRule maps a row back to m_rules.
 * addRule, changeRule and deleteRule capture m_lines as read and hand writeLines an edit of those
 * lines; writeLines writes only if the file on disk still matches, then reloads with the chosen
 * line current.
 */
#include "ui/schedule/calendar_window.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/common/text_file.h"
#include "core/schedule/scheme_paths.h"
#include "ui/common/error_report.h"
#include "ui/common/named_control.h"
#include "ui/common/window_placement.h"
#include "ui/schedule/calendar_rule_dialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Item data role holding the rule's line index in the file. Every cell of a row carries it, so the
// current item in any column leads to the same rule.
constexpr int kLineRole = Qt::UserRole;

} // namespace

CalendarWindow::CalendarWindow(std::function<QStringList()> schemeNames, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint),
      m_schemeNames(std::move(schemeNames))
{
    setObjectName(QStringLiteral("CalendarWindow"));
    setWindowTitle(QStringLiteral("Календарь"));
    source = named(new QLabel, "source");
    source->setTextFormat(Qt::PlainText);
    source->setWordWrap(true);
    table = named(new QTableWidget(0, 3), "table");
    table->setAccessibleName(QStringLiteral("Особые дни школы"));
    table->setHorizontalHeaderLabels(
        { QStringLiteral("Даты"), QStringLiteral("День"), QStringLiteral("Комментарий") });
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    table->setCornerButtonEnabled(false); // one rule at a time: nothing to select all of
    table->horizontalHeader()->setStretchLastSection(true);
    table->installEventFilter(this);
    // A double-click edits only when the calendar may be changed, the same check the buttons and
    // keys use.
    connect(table, &QTableWidget::cellDoubleClicked, this, [this] {
        if (editable())
            changeRule();
    });
    unreadLines = named(new QLabel, "unreadLines");
    unreadLines->setTextFormat(Qt::PlainText); // the file's own lines
    unreadLines->setWordWrap(true);
    unreadLines->setStyleSheet(QStringLiteral("color: #B00000"));
    unreadLines->hide();

    addButton = namedButton(QStringLiteral("Добавить"), "addButton");
    changeButton = namedButton(QStringLiteral("Изменить"), "changeButton");
    deleteButton = namedButton(QStringLiteral("Удалить"), "deleteButton");
    closeButton = namedButton(QStringLiteral("Закрыть"), "closeButton");
    connect(addButton, &QPushButton::clicked, this, &CalendarWindow::addRule);
    connect(changeButton, &QPushButton::clicked, this, &CalendarWindow::changeRule);
    connect(deleteButton, &QPushButton::clicked, this, &CalendarWindow::deleteRule);
    connect(closeButton, &QPushButton::clicked, this, &CalendarWindow::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(changeButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addWidget(table, 1);
    layout->addWidget(unreadLines);
    layout->addLayout(buttons);
    resize(640, 420);
}

void CalendarWindow::showCalendar()
{
    // The file is read again on each showing, so changes made elsewhere appear. Only a hidden
    // window is centred, so a visible one stays where it was put.
    reload();
    if (!isVisible())
        centreOnScreen(this);
    show();
    raise();
    activateWindow();
    table->setFocus();
}

bool CalendarWindow::editable() const
{
    // Editing needs all three at once: the mode is not "server", the file is within
    // kSchoolCalendarMaxLines lines, and mayEdit agrees.
    return dir_spis != QLatin1String("server") && !m_tooLong && mayEdit();
}

void CalendarWindow::reload(int currentLine)
{
    // State is cleared first, so anything the read leaves unset is empty rather than kept from the
    // previous file.
    m_lines.clear();
    m_rules.clear();
    m_tooLong = false;
    QStringList problems;
    reportingErrors([&] {
        m_lines = readSchoolCalendarFile();
        // Counted on the raw lines before parsing. A file over the limit is still parsed and
        // shown, but editable turns false.
        m_tooLong = m_lines.size() > kSchoolCalendarMaxLines;
        SchoolCalendar calendar = parseSchoolCalendar(m_lines, m_schemeNames());
        m_rules = calendar.rules;
        problems = calendar.problems;
    });
    // The first matching reason wins: server mode, then no permission, then a file that is too
    // long. Only otherwise does the label explain how overlapping rules combine.
    if (dir_spis == QLatin1String("server"))
        source->setText(QStringLiteral("Календарь получен с сервера школы: изменить его можно "
                                       "только на сервере."));
    else if (!mayEdit())
        source->setText(QStringLiteral("Календарь открыт для просмотра: изменить его можно в "
                                       "настройках после ввода пароля администратора."));
    else if (m_tooLong)
        source->setText(QStringLiteral("В файле календаря больше %1 строк: изменить его можно "
                                       "только в текстовом редакторе.")
                            .arg(kSchoolCalendarMaxLines));
    else
        source->setText(QStringLiteral("Каникулы, праздники и дни с другими звонками. Если "
                                       "правила говорят об одном дне, действует добавленное "
                                       "позже."));
    unreadLines->setText(problems.isEmpty()
                             ? QString()
                             : QStringLiteral("Эти строки файла не прочитаны и остаются в нём "
                                              "как есть:\n")
                                 + problems.join(QLatin1Char('\n')));
    unreadLines->setVisible(!problems.isEmpty());
    for (QPushButton *edit : { addButton, changeButton, deleteButton })
        edit->setVisible(editable());
    fillTable(currentLine);
}

void CalendarWindow::fillTable(int currentLine)
{
    // Sorts a copy, so m_rules keeps file order for calendarRuleFor. stable_sort keeps file order
    // among rules with equal dates; 01.01–08.01 and 01.01–03.01 sort with the one ending 03.01
    // first.
    QList<CalendarRule> byDate = m_rules;
    std::stable_sort(byDate.begin(), byDate.end(),
                     [](const CalendarRule &a, const CalendarRule &b) {
                         return a.from != b.from ? a.from < b.from : a.to < b.to;
                     });
    // Today's rule is looked up with Clock::bellTime's date, and its row is current when the
    // caller names no line.
    const std::optional<CalendarRule> today = calendarRuleFor(m_rules, Clock::bellTime().date());
    const int todayLine = today ? today->line : -1;
    if (currentLine < 0)
        currentLine = todayLine;
    table->setRowCount(static_cast<int>(byDate.size()));
    // Row 0 is current when no row has the wanted line; no row is current when the table is empty.
    int currentRow = byDate.isEmpty() ? -1 : 0;
    for (int row = 0; row < byDate.size(); ++row) {
        const CalendarRule &rule = byDate[row];
        const bool isToday = rule.line == todayLine;
        const QStringList cells
            = { calendarRuleDates(rule) + (isToday ? QStringLiteral(" (сегодня)") : QString()),
                calendarRuleMeaning(rule), rule.comment };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setData(kLineRole, rule.line);
            QFont font = item->font();
            font.setBold(isToday);
            item->setFont(font);
            table->setItem(row, column, item);
        }
        if (rule.line == currentLine)
            currentRow = row;
    }
    table->resizeColumnToContents(0);
    table->resizeColumnToContents(1);
    if (currentRow >= 0)
        table->setCurrentCell(currentRow, 0);
}

const CalendarRule *CalendarWindow::currentRule() const
{
    const QTableWidgetItem *item = table->currentItem();
    // A current cell that is not selected counts as no rule, so buttons and keys act only on a
    // selected row.
    if (!item || !item->isSelected())
        return nullptr;
    const int line = item->data(kLineRole).toInt();
    // The returned pointer points into m_rules and is good only until the next reload clears that
    // list.
    for (const CalendarRule &rule : m_rules) {
        if (rule.line == line)
            return &rule;
    }
    return nullptr;
}

CalendarRuleDialog *CalendarWindow::openRuleDialog()
{
    auto *dialog = new CalendarRuleDialog(m_schemeNames(), Clock::now().date(), this);
    // The dialog deletes itself when closed. Callers show it with open(), which returns at once,
    // so the result arrives through the accepted signal.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

void CalendarWindow::addRule()
{
    if (!editable())
        return;
    CalendarRuleDialog *dialog = openRuleDialog();
    dialog->setWindowTitle(QStringLiteral("Новое правило календаря"));
    connect(dialog, &QDialog::accepted, this, [this, dialog, readAs = m_lines] {
        const QString line = schoolCalendarLine(dialog->rule());
        // A new rule goes last, so it wins over the rules already there for its days.
        writeLines(
            readAs, [&](QStringList &lines) { lines << line; }, static_cast<int>(readAs.size()));
    });
    dialog->open();
}

void CalendarWindow::changeRule()
{
    const CalendarRule *rule = editable() ? currentRule() : nullptr;
    if (!rule)
        return;
    // The line index is copied because reload, run by writeLines, clears m_rules and leaves rule
    // dangling.
    const int line = rule->line;
    CalendarRuleDialog *dialog = openRuleDialog();
    dialog->setRule(*rule);
    connect(dialog, &QDialog::accepted, this, [this, dialog, line, readAs = m_lines] {
        const QString text = schoolCalendarLine(dialog->rule());
        writeLines(
            readAs, [&](QStringList &lines) { lines[line] = text; }, line);
    });
    dialog->open();
}

void CalendarWindow::deleteRule()
{
    const CalendarRule *rule = editable() ? currentRule() : nullptr;
    if (!rule)
        return;
    const int line = rule->line;
    auto *question = new QMessageBox(QMessageBox::Question, windowTitle(),
                                     QStringLiteral("Удалить правило «%1: %2»?")
                                         .arg(calendarRuleDates(*rule), calendarRuleMeaning(*rule)),
                                     QMessageBox::NoButton, this);
    question->setObjectName(QStringLiteral("deleteQuestion"));
    question->setTextFormat(Qt::PlainText);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = question->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    yes->setObjectName(QStringLiteral("yesButton"));
    QPushButton *no = question->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    no->setObjectName(QStringLiteral("noButton"));
    // No is both default and escape button, so Enter or Escape keeps the rule.
    question->setDefaultButton(no);
    question->setEscapeButton(no);
    connect(yes, &QPushButton::clicked, this, [this, line, readAs = m_lines] {
        // The row is taken before writeLines refills the table. lineAfter -1 makes today's rule
        // current, then the selection returns to the same row position, or to the last row:
        // deleting row 4 of rows 0–4 selects row 3.
        const int row = table->currentRow();
        writeLines(
            readAs, [&](QStringList &lines) { lines.removeAt(line); }, -1);
        table->setCurrentCell(qMin(row, table->rowCount() - 1), 0);
    });
    question->open();
}

void CalendarWindow::writeLines(const QStringList &readAs,
                                const std::function<void(QStringList &)> &edit, int lineAfter)
{
    reportingErrors([&] {
        // The mode may have changed while a rule's dialog or question was open: the server's
        // calendar is never written here.
        if (!editable()) {
            reload();
            showError(QStringLiteral("Программа перешла в режим «Сервер», пока окно было "
                                     "открыто: календарь сервера изменить нельзя, правило не "
                                     "записано."));
            return;
        }
        // Only a starting value: the read may replace it with the file's encoding, which the write
        // below reuses.
        TextFile::Encoding encoding = TextFile::Encoding::Cp1251;
        // Comparing the whole file with the snapshot keeps outside changes from being overwritten
        // and keeps the edit's line index on the same line.
        if (readSchoolCalendarFile(&encoding) != readAs) {
            reload();
            showError(QStringLiteral("Файл календаря изменился, пока окно было открыто. Окно "
                                     "показывает его заново: повторите изменение."));
            return;
        }
        QStringList lines = readAs;
        edit(lines);
        // A file written by hand in UTF-8 stays UTF-8, so letters Windows-1251 has not survive.
        TextFile::writeLines(schoolCalendarPath(), lines, encoding);
        reload(lineAfter);
        Q_EMIT calendarWritten();
    });
}

bool CalendarWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table && event->type() == QEvent::KeyPress && editable()) {
        // Handled keys return true so the table does not act on them too; Enter, Return and F2 all
        // edit the chosen rule.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Insert:
            addRule();
            return true;
        case Qt::Key_Delete:
            deleteRule();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            changeRule();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalendarWindow::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget window does not close on Escape by itself, so it is done here.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
