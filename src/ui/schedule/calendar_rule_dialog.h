// The dialog of one school calendar rule: its first and last day from date pickers, then what
// the day is (no bells with a text, one of the list's schemes, or another weekday's times) and
// a comment. It closes with "Сохранить" only for a rule that can be written as it reads.
#pragma once

#include "core/schedule/school_calendar.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

class CalendarRuleDialog : public QDialog
{
    Q_OBJECT
public:
    CalendarRuleDialog(const QStringList &schemeNames, const QDate &today, QWidget *parent);

    void setRule(const CalendarRule &rule);
    CalendarRule rule() const; // as the controls stand, texts trimmed

    QDateEdit *firstDay;
    QDateEdit *lastDay;
    QRadioButton *noBells; // "Нет звонков"
    QRadioButton *scheme; // "Схема"
    QRadioButton *asWeekday; // "Как в день недели"
    QLineEdit *dayText; // the strip's text on a day without bells
    QComboBox *schemeBox;
    QComboBox *weekdayBox;
    QLineEdit *comment;
    QLabel *problem; // why the rule was not saved

    void accept() override;

private:
    void enableTheKindsField();

    QStringList m_schemeNames;
};
