// "Введите пароль администратора": the small window a locked action opens first. The action runs
// once the right password is given; "Отмена" or closing the window drops it.
#pragma once

#include <QDialog>
#include <functional>

class AdminLock;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// A dialog, not modal: the bells and the other windows go on while it waits.
class PasswordPrompt : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordPrompt(AdminLock *lock);

    QLineEdit *passwordField; // "Пароль"
    QLabel *message; // "Неверный пароль", and the wait after three
    QPushButton *okButton; // "ОК"
    QPushButton *cancelButton; // "Отмена"

    // How long the right password opens the lock: for the one action, or until the settings
    // window closes.
    enum class Opening { Once, UntilSettingsClose };
    // Runs `action` at once while nothing is locked; else asks, and runs it after the right
    // password. A second request while the window asks takes the place of the first.
    void guard(std::function<void()> action, Opening opening = Opening::Once);

public Q_SLOTS:
    void reject() override; // "Отмена", Escape or closing: the action is dropped

private:
    void answer();
    void showWait();

    AdminLock *m_lock;
    QTimer *m_waitTimer;
    std::function<void()> m_action;
    Opening m_opening = Opening::Once;
};
