// The window "Календарь": the rules of the mode folder's calendar.ini as a table sorted by date,
// today's rule marked. In local mode rules are added, changed and deleted, each written to the
// file at once and in its own line, so lines the window does not show (comments, lines that
// cannot be read) stay as they are. The server's calendar is shown read-only.
#pragma once

#include "core/schedule/school_calendar.h"

#include <QWidget>
#include <functional>

class CalendarRuleDialog;
class QLabel;
class QPushButton;
class QTableWidget;

class CalendarWindow : public QWidget
{
    Q_OBJECT
public:
    // `schemeNames` gives the list's names, the schemes a rule may name.
    CalendarWindow(std::function<QStringList()> schemeNames, QWidget *parent);

    // Reads the file again and shows the window in front.
    void showCalendar();
    // Whether the local calendar may be changed now: not while the administrator's lock is on.
    std::function<bool()> mayEdit = [] { return true; };

    QLabel *source; // where the calendar comes from and how rules combine
    QTableWidget *table; // "Даты", "День", "Комментарий"
    QLabel *unreadLines; // the file's lines that could not be read, kept as they are
    QPushButton *addButton; // "Добавить"
    QPushButton *changeButton; // "Изменить"
    QPushButton *deleteButton; // "Удалить"
    QPushButton *closeButton; // "Закрыть"

Q_SIGNALS:
    void calendarWritten(); // the window changed calendar.ini

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reload(int currentLine = -1);
    void fillTable(int currentLine);
    bool editable() const;
    const CalendarRule *currentRule() const;
    void addRule();
    void changeRule();
    void deleteRule();
    CalendarRuleDialog *openRuleDialog();
    // Applies `edit` to the file's lines `readAs` and writes them, unless the file is no longer
    // as read; then the table shows it anew and nothing is written. `lineAfter` is the line whose
    // rule is current afterwards.
    void writeLines(const QStringList &readAs, const std::function<void(QStringList &)> &edit,
                    int lineAfter);

    std::function<QStringList()> m_schemeNames;
    QStringList m_lines; // the file as read; empty without one
    bool m_tooLong = false; // longer than the program reads: shown, never written
    QList<CalendarRule> m_rules;
};
