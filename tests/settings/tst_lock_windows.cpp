// The administrator's lock in the program's windows: every action it guards (the strip's arrows,
// which change the scheme the bells ring by, among them), without a password, with the right one
// (typed and given by mouse, keyboard and the accessibility interface), a wrong one and three
// wrong ones; what stays open to everyone; the window that sets the
// password; and the password never written anywhere.
#include "app/all_windows.h"
#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/quiet_day.h"
#include "core/settings/admin_lock.h"
#include "core/settings/password_hash.h"
#include "core/settings/settings_model.h"
#include "support/app_loop.h"
#include "support/data_dir.h"
#include "support/file_bytes.h"
#include "support/test_main.h"
#include "support/windows_fixture.h"
#include "ui/common/picture_button.h"
#include "ui/editor/bell_editor.h"
#include "ui/editor/bell_grid.h"
#include "ui/schedule/calendar_window.h"
#include "ui/settings/admin_password_window.h"
#include "ui/settings/password_prompt.h"
#include "ui/settings/settings_window.h"
#include "ui/shell/arrow_image.h"
#include "ui/shell/side_panel.h"
#include "ui/shell/time_widget.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// "учитель" with the salt "saltsaltsaltsalt".
const QString kTeacherLine = u"pbkdf2-sha256$100000$c2FsdHNhbHRzYWx0c2FsdA==$"
                             "5BHGooYfqG1kCqPQm6nSB2dCMgOdOyItAVLyXZZl4dg="_s;
const QString kRight = u"учитель"_s;
const QDate kMonday(2026, 12, 7);

enum class Guarded {
    MenuSettings,
    DoubleClick,
    QuietDay,
    ModeSwitch,
    CompactChange,
    StripArrow,
    Exit
};
int schemeBefore = 0; // the scheme in force before an arrow was clicked
enum class Given { NoPassword, Right, Wrong, ThreeWrong };
enum class Method { Mouse, Keyboard, Accessibility };

QAction *trayEntry(const char *name)
{
    return Form1->findChild<QAction *>(QLatin1String(name));
}

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Types text as a keyboard does, letters beyond ASCII too.
void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Types the answer into the prompt and gives it: a click on "ОК", Enter in the field, or the
// field's text and the button's press through the accessibility interface.
void answer(const QString &password, Method method)
{
    PasswordPrompt *prompt = passwordPrompt;
    switch (method) {
    case Method::Mouse:
        typeInto(prompt->passwordField, password);
        QTest::mouseClick(prompt->okButton, Qt::LeftButton);
        break;
    case Method::Keyboard:
        typeInto(prompt->passwordField, password);
        QTest::keyClick(prompt->passwordField, Qt::Key_Return);
        break;
    case Method::Accessibility:
        accessible(prompt->passwordField)->editableTextInterface()->insertText(0, password);
        accessible(prompt->okButton)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The press clicks as a user would see it, the button shown down for a moment.
        QTRY_VERIFY(!prompt->okButton->isDown());
        break;
    }
}

// Starts the guarded action as a user does.
void start(Guarded action)
{
    switch (action) {
    case Guarded::MenuSettings:
        trayEntry("N5")->trigger();
        break;
    case Guarded::DoubleClick:
        Q_EMIT Form1->TrayIcon->activated(QSystemTrayIcon::DoubleClick);
        break;
    case Guarded::QuietDay:
        trayEntry("N9")->trigger();
        break;
    case Guarded::ModeSwitch:
        // The full window already open (as after the password), then locked again meanwhile
        // by the school's policy: the switch still asks.
        Form3->showSettings(0);
        Form3->Rectangle21MouseUp(10); // the left half: server mode
        break;
    case Guarded::CompactChange:
        QTest::mouseClick(Form4->sImage3, Qt::LeftButton);
        QVERIFY(Form3->isVisible());
        QCOMPARE(Form3->readOnly(), adminLock->isLocked());
        QCOMPARE(Form3->unlockButton->isVisible(), adminLock->isLocked());
        if (Form3->readOnly()) {
            QVERIFY(!Form3->editor->grid.comb[1][1]->isEnabled());
            QCOMPARE(Form3->sListView2->contextMenuPolicy(), Qt::NoContextMenu);
            QTest::mouseClick(Form3->unlockButton, Qt::LeftButton);
        }
        break;
    case Guarded::StripArrow:
        schemeBefore = shem_num;
        QTest::mouseClick(Form1->Image2, Qt::LeftButton);
        break;
    case Guarded::Exit:
        trayEntry("N4")->trigger();
        break;
    }
}

// Whether the action was done; `loopCode` is what the message loop ended with.
bool done(Guarded action, int loopCode)
{
    switch (action) {
    case Guarded::MenuSettings:
    case Guarded::DoubleClick:
        return Form3->isVisible() && Form3->sGroupBox2->isVisible();
    case Guarded::QuietDay:
        // The entry shows the day as it is, also when the answer was wrong.
        return dayRunner->quietDay->isOn(kMonday) && trayEntry("N9")->isChecked();
    case Guarded::ModeSwitch:
        return Switch == 0;
    case Guarded::CompactChange:
        return Form3->isVisible() && !Form3->readOnly()
            && Form3->editor->grid.comb[1][1]->isEnabled();
    case Guarded::StripArrow:
        return shem_num != schemeBefore;
    case Guarded::Exit:
        return loopCode == 0;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Guarded)
Q_DECLARE_METATYPE(Given)
Q_DECLARE_METATYPE(Method)

class TestLockWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void everyGuardedAction_data();
    void everyGuardedAction();
    void theRightPasswordOpensUntilTheWindowCloses();
    void openToEveryoneWhileLocked();
    void promptReadsAsWhatItIs();
    void passwordWindowSetsChangesRemoves();
    void thePasswordIsWrittenNowhere();

private:
    void lockWith(const QString &line) { settingsModel->setText(Cell::AdminPassword, line); }

    std::unique_ptr<TempDataFolder> m_data;
    qint64 m_nowMs = 0;
};

void TestLockWindows::init()
{
    m_data = std::make_unique<TempDataFolder>();
    m_data->writeLines(u"local/spisok.ini"_s,
                       { "", "", "---", "", "", "---", "Основное", "Второе" });
    Clock::setFixed(QDateTime(kMonday, QTime(7, 0)));
    createWindows();
    Form3->CreateNewShema(u"Основное"_s);
    Form3->CreateNewShema(u"Второе"_s);
    Form3->LoadSetting(); // local mode, as a new data folder starts
    m_nowMs = 1000;
    adminLock->monotonicMs = [this] { return m_nowMs; };
}

void TestLockWindows::cleanup()
{
    destroyWindows();
    m_data.reset();
    Clock::useSystem();
}

void TestLockWindows::everyGuardedAction_data()
{
    QTest::addColumn<Guarded>("action");
    QTest::addColumn<Given>("given");
    QTest::addColumn<Method>("method");
    const std::pair<Guarded, const char *> actions[] = {
        { Guarded::MenuSettings, "settings from the menu" },
        { Guarded::DoubleClick, "settings by double click" },
        { Guarded::QuietDay, "quiet day" },
        { Guarded::ModeSwitch, "mode switch" },
        { Guarded::CompactChange, "compact window change" },
        { Guarded::StripArrow, "the strip's arrow" },
        { Guarded::Exit, "exit" },
    };
    const std::pair<Method, const char *> methods[]
        = { { Method::Mouse, "mouse" },
            { Method::Keyboard, "keyboard" },
            { Method::Accessibility, "accessibility" } };
    for (const auto &[action, name] : actions) {
        QTest::addRow("%s, no password", name) << action << Given::NoPassword << Method::Mouse;
        for (const auto &[method, how] : methods) {
            QTest::addRow("%s, right, %s", name, how) << action << Given::Right << method;
            QTest::addRow("%s, wrong, %s", name, how) << action << Given::Wrong << method;
        }
        QTest::addRow("%s, three wrong", name) << action << Given::ThreeWrong << Method::Keyboard;
    }
}

void TestLockWindows::everyGuardedAction()
{
    QFETCH(Guarded, action);
    QFETCH(Given, given);
    QFETCH(Method, method);
    if (given != Given::NoPassword)
        lockWith(kTeacherLine);
    // Inside the application's own loop, which only "Выход" ends.
    const int loopCode = runLoopWith([&] {
        start(action);
        if (given == Given::NoPassword) {
            QVERIFY(!passwordPrompt->isVisible());
            return;
        }
        QVERIFY(passwordPrompt->isVisible());
        QCOMPARE(passwordPrompt->windowTitle(), u"Введите пароль администратора"_s);
        QVERIFY(!done(action, kStillRunning)); // nothing before the answer
        if (given == Given::Right) {
            answer(kRight, method);
            QVERIFY(!passwordPrompt->isVisible());
            return;
        }
        answer(u"ученик"_s, method);
        QCOMPARE(passwordPrompt->message->text(), u"Неверный пароль"_s);
        QVERIFY(passwordPrompt->isVisible());
        QVERIFY(passwordPrompt->passwordField->text().isEmpty());
        if (given == Given::Wrong)
            return;
        answer(u"ученица"_s, method);
        answer(u"ученики"_s, method);
        QCOMPARE(passwordPrompt->message->text(),
                 u"Неверный пароль. Следующая попытка через 30 с"_s);
        QVERIFY(!passwordPrompt->okButton->isEnabled());
        // Through the accessibility interface too, nothing is taken while the wait runs.
        answer(kRight, Method::Accessibility);
        QVERIFY(passwordPrompt->isVisible());
        QVERIFY(!done(action, kStillRunning));
        m_nowMs += AdminLock::kWaitMs;
        QTRY_VERIFY(passwordPrompt->okButton->isEnabled());
        QVERIFY(passwordPrompt->message->text().isEmpty());
        answer(kRight, method);
        QVERIFY(!passwordPrompt->isVisible());
    });
    const bool expected = given != Given::Wrong;
    QCOMPARE(done(action, loopCode), expected);
    if (action == Guarded::QuietDay)
        QCOMPARE(trayEntry("N9")->isChecked(), expected);
    if (action != Guarded::Exit)
        QCOMPARE(loopCode, kStillRunning);
    if (given == Given::Wrong) {
        // "Отмена" drops the action: a right answer later does not do it.
        QTest::mouseClick(passwordPrompt->cancelButton, Qt::LeftButton);
        QVERIFY(!passwordPrompt->isVisible());
        QVERIFY(!done(action, kStillRunning));
    }
}

// The right password opens the settings until their window closes; the next opening asks again.
void TestLockWindows::theRightPasswordOpensUntilTheWindowCloses()
{
    lockWith(kTeacherLine);
    trayEntry("N5")->trigger();
    answer(kRight, Method::Keyboard);
    QVERIFY(Form3->isVisible());
    QVERIFY(!adminLock->isLocked());
    // Meanwhile the quiet day and a second opening ask nothing.
    trayEntry("N9")->trigger();
    QVERIFY(!passwordPrompt->isVisible());
    QVERIFY(dayRunner->quietDay->isOn(kMonday));
    Form1->TrayDblClick();
    QVERIFY(!passwordPrompt->isVisible());

    Form3->close();
    QVERIFY(adminLock->isLocked());
    trayEntry("N9")->trigger();
    QVERIFY(passwordPrompt->isVisible());
    QVERIFY(dayRunner->quietDay->isOn(kMonday)); // still as it was
    QTest::keyClick(passwordPrompt, Qt::Key_Escape);
    QVERIFY(!passwordPrompt->isVisible());
    QVERIFY(trayEntry("N9")->isChecked());
}

// The timetable, the menu, the journal and the calendar need no password; the calendar opens
// read-only, and the compact window shows the schedules without letting them change.
void TestLockWindows::openToEveryoneWhileLocked()
{
    lockWith(kTeacherLine);
    for (const char *entry : { "N7", "N8" }) {
        trayEntry(entry)->trigger();
        QVERIFY2(!passwordPrompt->isVisible(), entry);
    }
    CalendarWindow *calendar = Form3->calendarWindow();
    QTRY_VERIFY(calendar->isVisible());
    QVERIFY(!calendar->addButton->isVisible());
    QVERIFY(calendar->source->text().contains(u"пароля администратора"_s));
    calendar->close();

    QTest::mouseClick(Form4->sImage3, Qt::LeftButton);
    QVERIFY(!passwordPrompt->isVisible());
    QVERIFY(Form3->readOnly());
    QVERIFY(!Form3->publishOnServerButton->isVisible());
    // Closing it read-only changes nothing and asks nothing.
    Form3->close();
    QVERIFY(!Form3->isVisible());
    QVERIFY(adminLock->isLocked());

    // Unlocked through "Изменить…", the calendar may be changed too.
    QTest::mouseClick(Form4->sImage3, Qt::LeftButton);
    QTest::mouseClick(Form3->unlockButton, Qt::LeftButton);
    answer(kRight, Method::Mouse);
    QVERIFY(!Form3->readOnly());
    QVERIFY(!Form3->unlockButton->isVisible());
    QVERIFY(Form3->publishOnServerButton->isVisible());
    calendar->showCalendar();
    QVERIFY(calendar->addButton->isVisible());
}

// What a screen reader meets in the prompt: a password field named "Пароль", the two buttons by
// their captions, and the reason a password was refused on the field.
void TestLockWindows::promptReadsAsWhatItIs()
{
    lockWith(kTeacherLine);
    trayEntry("N4")->trigger();
    QAccessibleInterface *field = accessible(passwordPrompt->passwordField);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), u"Пароль"_s);
    QVERIFY(field->state().passwordEdit);
    QCOMPARE(accessible(passwordPrompt->okButton)->text(QAccessible::Name), u"ОК"_s);
    QCOMPARE(accessible(passwordPrompt->cancelButton)->text(QAccessible::Name), u"Отмена"_s);
    // The window's own focus: no window manager (under Wine) need make the window active.
    QCOMPARE(passwordPrompt->focusWidget(), passwordPrompt->passwordField);
    answer(u"ученик"_s, Method::Keyboard);
    QCOMPARE(field->text(QAccessible::Description), u"Неверный пароль"_s);
    // The keyboard reaches the buttons in order.
    QTest::keyClick(passwordPrompt->passwordField, Qt::Key_Tab);
    QCOMPARE(passwordPrompt->focusWidget(), passwordPrompt->okButton);
    QTest::keyClick(passwordPrompt->okButton, Qt::Key_Tab);
    QCOMPARE(passwordPrompt->focusWidget(), passwordPrompt->cancelButton);
    QTest::keyClick(passwordPrompt->cancelButton, Qt::Key_Space);
    QVERIFY(!passwordPrompt->isVisible());
}

// "Пароль администратора…": a password set, changed only with the current one, removed.
void TestLockWindows::passwordWindowSetsChangesRemoves()
{
    Form1->LoadOknoNastrojki(0);
    QVERIFY(Form3->adminPasswordButton->isVisible());
    QTest::mouseClick(Form3->adminPasswordButton, Qt::LeftButton);
    AdminPasswordWindow *window = Form3->adminPasswordWindow;
    QVERIFY(window->isVisible());
    QVERIFY(!window->currentPassword->isVisible()); // none to ask for yet
    QVERIFY(!window->removeButton->isVisible());

    typeInto(window->newPassword, u"первый"_s);
    typeInto(window->repeatedPassword, u"другой"_s);
    QTest::mouseClick(window->saveButton, Qt::LeftButton);
    QCOMPARE(window->outcome->text(), u"Пароли не совпадают"_s);
    QVERIFY(!adminLock->passwordSet());
    typeInto(window->repeatedPassword, u"первый"_s);
    QTest::mouseClick(window->saveButton, Qt::LeftButton);
    QCOMPARE(window->outcome->text(), u"Пароль сохранён"_s);
    QVERIFY(adminLock->passwordSet());
    QVERIFY(!adminLock->isLocked()); // open while the settings window is
    QVERIFY(window->currentPassword->isVisible());
    QVERIFY(window->newPassword->text().isEmpty());
    // The line for school.ini and policy.ini, from the clipboard: the hash, never the password.
    QTest::mouseClick(window->copyLineButton, Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(PasswordHash::matches(copied, u"первый"_s));
    QCOMPARE(copied, settingsModel->text(Cell::AdminPassword));

    // A change asks the current one.
    typeInto(window->currentPassword, u"не тот"_s);
    typeInto(window->newPassword, u"второй"_s);
    typeInto(window->repeatedPassword, u"второй"_s);
    QTest::mouseClick(window->saveButton, Qt::LeftButton);
    QCOMPARE(window->outcome->text(), u"Неверный текущий пароль"_s);
    QVERIFY(adminLock->isOwnPassword(u"первый"_s));
    typeInto(window->currentPassword, u"первый"_s);
    QTest::mouseClick(window->saveButton, Qt::LeftButton);
    QCOMPARE(window->outcome->text(), u"Пароль сохранён"_s);
    QVERIFY(adminLock->isOwnPassword(u"второй"_s));

    // The lock is on again once the settings window closes.
    window->close();
    Form3->close();
    QVERIFY(adminLock->isLocked());
    Form1->LoadOknoNastrojki(0);
    answer(u"второй"_s, Method::Keyboard);
    QVERIFY(Form3->isVisible());

    QTest::mouseClick(Form3->adminPasswordButton, Qt::LeftButton);
    typeInto(window->currentPassword, u"второй"_s);
    QTest::mouseClick(window->removeButton, Qt::LeftButton);
    QCOMPARE(window->outcome->text(), u"Пароль удалён"_s);
    QVERIFY(!adminLock->passwordSet());
    window->close();
    Form3->close();
    QVERIFY(!adminLock->isLocked());
}

// Neither the password given in the prompt nor the one set reaches a file of the data folder (the
// settings, the journal, the caches) or a message.
void TestLockWindows::thePasswordIsWrittenNowhere()
{
    const QString secret = u"Тайна-2026"_s;
    Form1->LoadOknoNastrojki(0);
    QTest::mouseClick(Form3->adminPasswordButton, Qt::LeftButton);
    typeInto(Form3->adminPasswordWindow->newPassword, secret);
    typeInto(Form3->adminPasswordWindow->repeatedPassword, secret);
    QTest::mouseClick(Form3->adminPasswordWindow->saveButton, Qt::LeftButton);
    Form3->adminPasswordWindow->close();
    Form3->close();
    trayEntry("N9")->trigger();
    answer(secret + u"x"_s, Method::Keyboard); // a wrong one
    answer(secret, Method::Keyboard);
    QVERIFY(dayRunner->quietDay->isOn(kMonday));
    dayRunner->journal(u"проверка"_s);
    destroyWindows();

    int files = 0;
    QDirIterator each(m_data->path(QString()), QDir::Files, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QByteArray bytes = bytesOf(each.next());
        ++files;
        for (const QByteArray &form : { secret.toUtf8(), secret.toLocal8Bit() })
            QVERIFY2(!bytes.contains(form), qPrintable(each.filePath()));
    }
    QVERIFY(files >= 3); // the settings, the journal, the schedules at least
    createWindows(); // for cleanup
}

BELLS_TEST_MAIN(TestLockWindows)
#include "tst_lock_windows.moc"
