/*
 * Shows a dialog that sets, changes or removes this computer's own admin password through
 * AdminLock, and copies its password line for the ini files. Saving and removing first check the
 * current password, then report in the outcome label and redraw which controls show. Whether an
 * own password exists decides whether the current field, removal and copy are offered. The fields
 * are emptied after each successful action and on closing, so no typed password stays in the
 * widgets.
 */
#include "ui/settings/admin_password_window.h"

#include "core/settings/admin_lock.h"
#include "ui/common/named_control.h"
#include "ui/common/window_placement.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes one masked field with its caption as accessible name and its given object name.
QLineEdit *passwordField(const QString &caption, const char *name)
{
    auto *made = named(new QLineEdit, name);
    made->setEchoMode(QLineEdit::Password);
    made->setAccessibleName(caption);
    return made;
}

} // namespace

// Kept above other windows, with only a title and a close button in its frame.
AdminPasswordWindow::AdminPasswordWindow(AdminLock *lock, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint),
      m_lock(lock)
{
    setObjectName(QStringLiteral("AdminPasswordWindow"));
    setWindowTitle(QStringLiteral("Пароль администратора"));
    currentPassword = passwordField(QStringLiteral("Текущий пароль"), "currentPassword");
    newPassword = passwordField(QStringLiteral("Новый пароль"), "newPassword");
    repeatedPassword = passwordField(QStringLiteral("Новый пароль ещё раз"), "repeatedPassword");
    schoolNote = named(
        new QLabel(QStringLiteral("Сейчас действует пароль, заданный сервером школы. Пароль этого "
                                  "компьютера действует, когда сервер его не задаёт.")),
        "schoolNote");
    schoolNote->setWordWrap(true);
    outcome = named(new QLabel, "outcome");
    outcome->setWordWrap(true);
    saveButton = namedButton(QStringLiteral("Сохранить"), "saveButton");
    removeButton = namedButton(QStringLiteral("Удалить пароль"), "removeButton");
    copyLineButton = namedButton(QStringLiteral("Скопировать строку пароля"), "copyLineButton");
    copyLineButton->setToolTip(QStringLiteral("Строка для school.ini и policy.ini: по ней "
                                              "проверяется пароль, сам пароль в ней не виден"));
    closeButton = namedButton(QStringLiteral("Закрыть"), "closeButton");
    saveButton->setDefault(true); // Enter in a field saves

    auto *form = new QFormLayout;
    // Kept as a member so showState can hide this label together with its field.
    m_currentLabel = new QLabel(QStringLiteral("Текущий пароль:"));
    form->addRow(m_currentLabel, currentPassword);
    form->addRow(QStringLiteral("Новый пароль:"), newPassword);
    form->addRow(QStringLiteral("Новый пароль ещё раз:"), repeatedPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(removeButton);
    buttons->addWidget(copyLineButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(schoolNote);
    layout->addLayout(form);
    layout->addWidget(outcome);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(saveButton, &QPushButton::clicked, this, &AdminPasswordWindow::save);
    connect(removeButton, &QPushButton::clicked, this, &AdminPasswordWindow::remove);
    connect(copyLineButton, &QPushButton::clicked, this, &AdminPasswordWindow::copyLine);
    connect(closeButton, &QPushButton::clicked, this, &AdminPasswordWindow::reject);
}

void AdminPasswordWindow::showForLock()
{
    clearFields();
    outcome->clear();
    // showState runs before show so the right controls appear at once; the focus is chosen after
    // show, because isVisible is false for every child of a hidden window.
    showState();
    centreOnScreen(this);
    show();
    raise();
    activateWindow();
    (currentPassword->isVisible() ? currentPassword : newPassword)->setFocus();
}

void AdminPasswordWindow::showState()
{
    const bool own = m_lock->hasOwnPassword();
    m_currentLabel->setVisible(own);
    currentPassword->setVisible(own);
    removeButton->setVisible(own);
    copyLineButton->setVisible(own);
    // The school note depends only on bySchool, whether or not an own password is set.
    schoolNote->setVisible(m_lock->bySchool());
}

bool AdminPasswordWindow::currentIsRight()
{
    // save and remove both start here; on a wrong password the field is emptied and focused, and
    // the caller stops.
    if (m_lock->isOwnPassword(currentPassword->text()))
        return true;
    tell(QStringLiteral("Неверный текущий пароль"));
    currentPassword->clear();
    currentPassword->setFocus();
    return false;
}

void AdminPasswordWindow::save()
{
    if (!currentIsRight())
        return;
    // Checked in the order current, empty, mismatch, so the first problem is the one reported; a
    // mismatch empties only the repeat field.
    if (newPassword->text().isEmpty()) {
        tell(QStringLiteral("Введите новый пароль"));
        newPassword->setFocus();
        return;
    }
    if (newPassword->text() != repeatedPassword->text()) {
        tell(QStringLiteral("Пароли не совпадают"));
        repeatedPassword->clear();
        repeatedPassword->setFocus();
        return;
    }
    const bool stored = m_lock->setOwnPassword(newPassword->text());
    // Whoever set it may go on in the settings window; it locks once the window closes.
    m_lock->keepOpen();
    // keepOpen runs whether or not storing succeeded; the fields are cleared before showState,
    // which may now show the current-password field after a first password.
    clearFields();
    showState();
    tell(stored ? QStringLiteral("Пароль сохранён")
                : QStringLiteral("Пароль не удалось сохранить"));
}

void AdminPasswordWindow::remove()
{
    if (!currentIsRight())
        return;
    const bool stored = m_lock->setOwnPassword(QString());
    clearFields();
    showState();
    tell(stored ? QStringLiteral("Пароль удалён") : QStringLiteral("Пароль не удалось удалить"));
    // Focus goes to the new field, since showState may have just hidden the current one.
    newPassword->setFocus();
}

void AdminPasswordWindow::copyLine()
{
    // The line comes from ownPasswordLine; the message says where to paste it.
    QGuiApplication::clipboard()->setText(m_lock->ownPasswordLine());
    tell(QStringLiteral("Строка пароля скопирована: вставьте её в school.ini (раздел [lock], "
                        "password=) или в policy.ini на сервере (password=)"));
}

void AdminPasswordWindow::tell(const QString &text)
{
    outcome->setText(text);
    outcome->setAccessibleName(text);
}

void AdminPasswordWindow::clearFields()
{
    currentPassword->clear();
    newPassword->clear();
    repeatedPassword->clear();
}

void AdminPasswordWindow::reject()
{
    // Every way of closing comes here, so typed passwords do not wait in the hidden dialog for the
    // next showForLock.
    clearFields();
    QDialog::reject();
}
