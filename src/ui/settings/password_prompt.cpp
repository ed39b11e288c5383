/*
 * Holds back a locked action until AdminLock accepts a password, then runs it once. guard stores
 * the action and opens the dialog, answer checks the typed text, and showWait keeps the OK button
 * and field disabled while AdminLock makes the user wait, ticking once a second to count down.
 * Only one action is pending at a time, and reject drops it.
 */
#include "ui/settings/password_prompt.h"

#include "core/settings/admin_lock.h"
#include "ui/common/named_control.h"
#include "ui/common/window_placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kWrong = QStringLiteral("Неверный пароль");

} // namespace

// With no parent it is a window of its own.
PasswordPrompt::PasswordPrompt(AdminLock *lock)
    : QDialog(nullptr,
              Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint),
      m_lock(lock), m_waitTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("PasswordPrompt"));
    setWindowTitle(QStringLiteral("Введите пароль администратора"));
    auto *caption = new QLabel(QStringLiteral("Введите пароль администратора"));
    auto *fieldLabel = new QLabel(QStringLiteral("Пароль:"));
    passwordField = named(new QLineEdit, "passwordField");
    passwordField->setEchoMode(QLineEdit::Password);
    passwordField->setAccessibleName(QStringLiteral("Пароль"));
    fieldLabel->setBuddy(passwordField);
    message = named(new QLabel, "passwordMessage");
    message->setStyleSheet(QStringLiteral("color: #b00000"));
    okButton = namedButton(QStringLiteral("ОК"), "okButton");
    okButton->setDefault(true);
    cancelButton = namedButton(QStringLiteral("Отмена"), "cancelButton");

    auto *field = new QHBoxLayout;
    field->addWidget(fieldLabel);
    field->addWidget(passwordField, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(field);
    layout->addWidget(message);
    layout->addLayout(buttons);
    setMinimumWidth(340);

    // Enter in the field presses "ОК", the dialog's default button.
    connect(okButton, &QPushButton::clicked, this, &PasswordPrompt::answer);
    connect(cancelButton, &QPushButton::clicked, this, &PasswordPrompt::reject);
    // Each tick reads secondsToWait again, so the countdown comes from the lock, not from the
    // timer.
    m_waitTimer->setInterval(1000);
    connect(m_waitTimer, &QTimer::timeout, this, &PasswordPrompt::showWait);
}

void PasswordPrompt::guard(std::function<void()> action, Opening opening)
{
    if (!m_lock->isLocked()) {
        action();
        return;
    }
    // A later call replaces an action that is still waiting.
    m_action = std::move(action);
    m_opening = opening;
    passwordField->clear();
    // A countdown message left from earlier attempts stays for showWait to refresh.
    if (m_lock->secondsToWait() == 0)
        message->clear();
    showWait();
    centreOnScreen(this);
    show();
    raise();
    activateWindow();
    passwordField->setFocus();
}

void PasswordPrompt::answer()
{
    // Nothing is checked while a wait keeps the button disabled.
    if (!okButton->isEnabled())
        return;
    const QString given = passwordField->text();
    // Cleared before checking, so the text never stays in the field, right or wrong.
    passwordField->clear();
    switch (m_lock->check(given)) {
    case AdminLock::Answer::Right: {
        if (m_opening == Opening::UntilSettingsClose)
            m_lock->keepOpen();
        // Taken out of m_action before hiding and running, so the action runs once and may itself
        // call guard again.
        const std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        message->clear();
        hide();
        if (action)
            action();
        return;
    }
    // Both show the wrong-password text; showWait then replaces it with the countdown if AdminLock
    // asks for a wait.
    case AdminLock::Answer::Wrong:
    case AdminLock::Answer::Wait:
        message->setText(kWrong);
        passwordField->setAccessibleDescription(kWrong);
        showWait();
        return;
    }
}

void PasswordPrompt::showWait()
{
    const int seconds = m_lock->secondsToWait();
    // Both come back the moment the lock reports 0 seconds.
    okButton->setEnabled(seconds == 0);
    passwordField->setEnabled(seconds == 0);
    if (seconds == 0) {
        if (m_waitTimer->isActive()) { // the wait is over: a new answer is taken
            m_waitTimer->stop();
            message->clear();
            passwordField->clear(); // whatever reached the field meanwhile was not taken
            passwordField->setAccessibleDescription(QString());
        }
        passwordField->setFocus();
        return;
    }
    // With 5 seconds left this reads "Неверный пароль. Следующая попытка через 5 с", and the timer
    // keeps it counting down.
    const QString wait
        = QStringLiteral("%1. Следующая попытка через %2 с").arg(kWrong).arg(seconds);
    message->setText(wait);
    passwordField->setAccessibleDescription(wait);
    if (!m_waitTimer->isActive())
        m_waitTimer->start();
}

void PasswordPrompt::reject()
{
    m_action = nullptr;
    passwordField->clear();
    QDialog::reject();
}
