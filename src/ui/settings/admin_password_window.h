// "Пароль администратора": sets, changes or removes this computer's own password, asking the
// current one first. The password itself is kept only in the fields until the window closes.
#pragma once

#include <QDialog>

class AdminLock;
class QLabel;
class QLineEdit;
class QPushButton;

class AdminPasswordWindow : public QDialog
{
    Q_OBJECT
public:
    AdminPasswordWindow(AdminLock *lock, QWidget *parent);

    QLineEdit *currentPassword; // "Текущий пароль", while one is set
    QLineEdit *newPassword; // "Новый пароль"
    QLineEdit *repeatedPassword; // "Новый пароль ещё раз"
    QLabel *schoolNote; // the school's password is in force
    QLabel *outcome; // what the last button did
    QPushButton *saveButton; // "Сохранить"
    QPushButton *removeButton; // "Удалить пароль", while one is set
    // "Скопировать строку пароля": the line for school.ini and policy.ini, while one is set
    QPushButton *copyLineButton;
    QPushButton *closeButton; // "Закрыть"

    void showForLock();

public Q_SLOTS:
    void reject() override; // "Закрыть", Escape or closing: the fields emptied

private:
    void save();
    void remove();
    void copyLine();
    void showState();
    bool currentIsRight();
    void tell(const QString &text);
    void clearFields();

    AdminLock *m_lock;
    QLabel *m_currentLabel;
};
