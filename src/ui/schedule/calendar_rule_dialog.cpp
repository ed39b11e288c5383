/*
 * Edits one calendar rule: a date range, one of three kinds, and a comment. The kinds are no bells
 * with a panel text, a named scheme, or another weekday's bells. setRule fills the form, rule()
 * reads it back, and accept closes the dialog only when calendarRuleProblem finds nothing.
 * Otherwise it shows the reason, alerts screen readers and moves the keyboard to the field at
 * fault. Only the checked kind's field is enabled and read.
 */
#include "ui/schedule/calendar_rule_dialog.h"

#include "core/schedule/weekday.h"
#include "ui/common/list_name.h"
#include "ui/common/named_control.h"

#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QDateEdit *datePicker(const QDate &day, const QString &accessibleName, const char *name)
{
    // Made without a parent; the layout at the end of the constructor places it in the dialog.
    auto *picker = named(new QDateEdit(day), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy")); // as in the file, whatever the locale
    picker->setAccessibleName(accessibleName);
    return picker;
}

} // namespace

CalendarRuleDialog::CalendarRuleDialog(const QStringList &schemeNames, const QDate &today,
                                       QWidget *parent)
    : QDialog(parent), m_schemeNames(schemeNames)
{
    setObjectName(QStringLiteral("CalendarRuleDialog"));
    setWindowTitle(QStringLiteral("Правило календаря"));

    firstDay = datePicker(today, QStringLiteral("Первый день"), "firstDay");
    lastDay = datePicker(today, QStringLiteral("Последний день"), "lastDay");
    // Matches the first day's starting date; the connection below keeps the minimum in step with
    // the first day afterwards.
    lastDay->setMinimumDate(today);
    // The last day is never before the first: moving the first past it moves it along.
    connect(firstDay, &QDateEdit::dateChanged, lastDay, &QDateEdit::setMinimumDate);
    auto *fromLabel = new QLabel(QStringLiteral("С"), this);
    fromLabel->setBuddy(firstDay);
    auto *toLabel = new QLabel(QStringLiteral("по"), this);
    toLabel->setBuddy(lastDay);

    noBells = named(new QRadioButton(QStringLiteral("Нет звонков")), "noBells");
    scheme = named(new QRadioButton(QStringLiteral("Схема")), "scheme");
    asWeekday = named(new QRadioButton(QStringLiteral("Как в день недели")), "asWeekday");
    dayText = named(new QLineEdit, "dayText");
    dayText->setPlaceholderText(QStringLiteral("например, Каникулы"));
    dayText->setAccessibleName(QStringLiteral("Текст на панели в день без звонков"));
    schemeBox = named(new QComboBox, "schemeBox");
    schemeBox->addItems(schemeNames);
    nameList(schemeBox, QStringLiteral("Схема звонков на этот день"));
    weekdayBox = named(new QComboBox, "weekdayBox");
    // Each item carries its weekday 1..7 as data, which setRule looks up and rule() reads.
    for (int day = 1; day <= 7; ++day)
        weekdayBox->addItem(DenNed(day), day);
    nameList(weekdayBox, QStringLiteral("День недели, чьи звонки звучат"));
    // With no scheme names that kind cannot be chosen, and noBells is the starting kind.
    scheme->setEnabled(!schemeNames.isEmpty());
    noBells->setChecked(true);
    for (QRadioButton *kind : { noBells, scheme, asWeekday }) {
        kind->setAccessibleName(kind->text());
        // Each toggle, on or off, re-enables the fields; the call below sets them for the starting
        // kind.
        connect(kind, &QRadioButton::toggled, this, &CalendarRuleDialog::enableTheKindsField);
    }
    enableTheKindsField();

    comment = named(new QLineEdit, "comment");
    comment->setAccessibleName(QStringLiteral("Комментарий"));
    auto *commentLabel = new QLabel(QStringLiteral("Комментарий"), this);
    commentLabel->setBuddy(comment);
    problem = named(new QLabel(this), "problem");
    // Plain text, so a reason containing < or & shows as written; the label stays hidden until a
    // save fails.
    problem->setTextFormat(Qt::PlainText);
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color: #B00000"));
    problem->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    QPushButton *save = buttons->button(QDialogButtonBox::Save);
    save->setText(QStringLiteral("Сохранить"));
    save->setObjectName(QStringLiteral("saveButton"));
    save->setAccessibleName(save->text());
    save->setDefault(true);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(QStringLiteral("Отмена"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(cancel->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &CalendarRuleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CalendarRuleDialog::reject);

    auto *form = new QGridLayout;
    form->addWidget(fromLabel, 0, 0);
    auto *dates = new QHBoxLayout;
    dates->addWidget(firstDay);
    dates->addWidget(toLabel);
    dates->addWidget(lastDay);
    dates->addStretch();
    form->addLayout(dates, 0, 1);
    form->addWidget(noBells, 1, 0);
    form->addWidget(dayText, 1, 1);
    form->addWidget(scheme, 2, 0);
    form->addWidget(schemeBox, 2, 1);
    form->addWidget(asWeekday, 3, 0);
    form->addWidget(weekdayBox, 3, 1);
    form->addWidget(commentLabel, 4, 0);
    form->addWidget(comment, 4, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

void CalendarRuleDialog::enableTheKindsField()
{
    dayText->setEnabled(noBells->isChecked());
    schemeBox->setEnabled(scheme->isChecked());
    weekdayBox->setEnabled(asWeekday->isChecked());
}

void CalendarRuleDialog::setRule(const CalendarRule &rule)
{
    // The first day is set first, and its dateChanged lowers lastDay's minimum, so a last day
    // before today is within range when it is set.
    firstDay->setDate(rule.from);
    lastDay->setDate(rule.to);
    switch (rule.kind) {
    case CalendarRule::Kind::NoBells:
        noBells->setChecked(true);
        dayText->setText(rule.text);
        break;
    case CalendarRule::Kind::Scheme:
        scheme->setChecked(true);
        // A name not in the list gives -1, leaving the box with no current item.
        schemeBox->setCurrentIndex(schemeBox->findText(rule.text));
        break;
    case CalendarRule::Kind::AsWeekday:
        asWeekday->setChecked(true);
        weekdayBox->setCurrentIndex(weekdayBox->findData(rule.weekday));
        break;
    }
    comment->setText(rule.comment);
}

CalendarRule CalendarRuleDialog::rule() const
{
    CalendarRule rule;
    rule.from = firstDay->date();
    rule.to = lastDay->date();
    // The checked kind decides which field is read; when neither scheme nor asWeekday is checked,
    // the rule is NoBells.
    if (scheme->isChecked()) {
        rule.kind = CalendarRule::Kind::Scheme;
        rule.text = schemeBox->currentText();
    } else if (asWeekday->isChecked()) {
        rule.kind = CalendarRule::Kind::AsWeekday;
        rule.weekday = weekdayBox->currentData().toInt();
    } else {
        rule.kind = CalendarRule::Kind::NoBells;
        // Trimmed, so a text of spaces counts as empty.
        rule.text = dayText->text().trimmed();
    }
    rule.comment = comment->text().trimmed();
    return rule;
}

void CalendarRuleDialog::accept()
{
    // An empty reason means the rule may be saved.
    const QString why = calendarRuleProblem(rule(), m_schemeNames);
    if (why.isEmpty()) {
        QDialog::accept();
        return;
    }
    problem->setText(QStringLiteral("Не сохранено: ") + why + QLatin1Char('.'));
    problem->show();
    // The Alert event makes a screen reader announce the reason.
    QAccessibleEvent alert(problem, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // The keyboard goes to the field at fault: the comment, or else the day's own field.
    CalendarRule withoutComment = rule();
    withoutComment.comment.clear();
    // If the rule passes once its comment is removed, the comment alone was at fault; otherwise
    // the day text is at fault for no bells, and the first day for the other kinds.
    if (calendarRuleProblem(withoutComment, m_schemeNames).isEmpty())
        comment->setFocus();
    else if (noBells->isChecked())
        dayText->setFocus();
    else
        firstDay->setFocus();
}
