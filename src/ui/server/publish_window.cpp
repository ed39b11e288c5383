/*
 * Lets the user check and publish the local schedules on the school server with an account typed
 * into the form. check and publish both go through runAway, which shows a waiting line, runs the
 * work on BackgroundWork and then lists its outcome in report. Only one such job runs at a time,
 * with the three action buttons off meanwhile. Address and port are refilled from the settings
 * each time the window is shown while idle.
 */
#include "ui/server/publish_window.h"

#include "core/settings/settings_model.h"
#include "ui/common/background_work.h"
#include "ui/common/named_control.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// Gives the field the caption as its accessible name; the visible label is set separately in the
// form.
QLineEdit *field(const QString &caption, const char *name)
{
    auto *made = named(new QLineEdit, name);
    made->setAccessibleName(caption);
    return made;
}

} // namespace

PublishWindow::PublishWindow(SettingsModel *settings, std::function<QString()> localFolder,
                             QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint),
      m_settings(settings), m_localFolder(std::move(localFolder)), m_work(new BackgroundWork(this))
{
    setObjectName(QStringLiteral("PublishWindow"));
    setWindowTitle(QStringLiteral("Публикация на сервере школы"));
    address = field(QStringLiteral("Адрес сервера"), "address");
    port = field(QStringLiteral("Порт"), "port");
    user = field(QStringLiteral("Пользователь"), "user");
    password = field(QStringLiteral("Пароль"), "password");
    password->setEchoMode(QLineEdit::Password);
    checkButton = namedButton(QStringLiteral("Проверить"), "checkButton");
    publishButton = namedButton(QStringLiteral("Опубликовать"), "publishButton");
    computersButton = namedButton(QStringLiteral("Компьютеры школы"), "computersButton");
    closeButton = namedButton(QStringLiteral("Закрыть"), "closeButton");
    report = named(new QListWidget, "report");
    report->setAccessibleName(QStringLiteral("Что изменится на сервере"));
    report->setWordWrap(true);
    report->setMinimumSize(520, 220);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Адрес сервера:"), address);
    form->addRow(QStringLiteral("Порт:"), port);
    form->addRow(QStringLiteral("Пользователь:"), user);
    form->addRow(QStringLiteral("Пароль:"), password);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *each : { checkButton, publishButton, computersButton })
        buttons->addWidget(each);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(report, 1);
    layout->addLayout(buttons);

    connect(checkButton, &QPushButton::clicked, this, &PublishWindow::check);
    connect(publishButton, &QPushButton::clicked, this, &PublishWindow::publish);
    connect(computersButton, &QPushButton::clicked, this, &PublishWindow::computersWanted);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Close stays enabled while work runs.
    connect(m_work, &BackgroundWork::busyChanged, this, [this](bool busy) {
        for (QPushButton *each : { checkButton, publishButton, computersButton })
            each->setEnabled(!busy);
    });
}

bool PublishWindow::working() const
{
    return m_work->busy();
}

void PublishWindow::showPublishing()
{
    // While a job runs, the fields keep what it was started with instead of being reset from the
    // settings.
    if (!working()) {
        address->setText(m_settings->text(Cell::ServerAddress));
        port->setText(m_settings->text(Cell::ServerPort));
    }
    show();
    raise();
    activateWindow();
    (user->text().isEmpty() ? user : password)->setFocus();
}

PublishAccount PublishWindow::account() const
{
    // Address and port are trimmed of spaces; user and password are passed exactly as typed.
    return { address->text().trimmed(), port->text().trimmed(), user->text(), password->text() };
}

void PublishWindow::askForAccount()
{
    showLines({ QStringLiteral("Введите пользователя и пароль публикации, затем нажмите "
                               "«Компьютеры школы»") });
}

void PublishWindow::check()
{
    // Results go through a shared object held by both lambdas. The account and folder are taken
    // here, before the work starts, so the work reads no widget.
    auto outcome = std::make_shared<CheckOutcome>();
    const PublishAccount target = account();
    const QString folder = m_localFolder();
    runAway(
        QStringLiteral("Проверка…"),
        [outcome, target, folder] {
            const LocalSchedules local = readLocalSchedules(folder);
            // A problem reading the local schedules ends the check before the server is asked.
            if (!local.problem.isEmpty())
                outcome->problem = local.problem;
            else
                *outcome = checkPublish(target, local);
        },
        [this, outcome] {
            if (!outcome->problem.isEmpty())
                showLines({ outcome->problem });
            else if (outcome->lines.isEmpty())
                showLines({ QStringLiteral("На сервере то же расписание") });
            else
                showLines(outcome->lines);
        });
}

void PublishWindow::publish()
{
    auto outcome = std::make_shared<PublishOutcome>();
    const PublishAccount target = account();
    const QString folder = m_localFolder();
    runAway(
        QStringLiteral("Публикация…"),
        [outcome, target, folder] {
            *outcome = publishSchedules(target, readLocalSchedules(folder));
        },
        [this, outcome] {
            showLines({ outcome->message });
            // The message is shown either way; published is emitted only for an outcome marked
            // published.
            if (outcome->published)
                Q_EMIT published();
        });
}

void PublishWindow::runAway(const QString &doing, std::function<void()> work,
                            std::function<void()> show)
{
    // A job started while one runs is dropped without a message.
    if (working())
        return;
    showLines({ doing });
    // The keyboard stays where the outcome will be read, not on a button turned off meanwhile.
    report->setFocus();
    // workDone follows the outcome being shown.
    m_work->run(std::move(work), [this, show = std::move(show)] {
        show();
        Q_EMIT workDone();
    });
}

void PublishWindow::showLines(const QStringList &lines)
{
    report->clear();
    for (const QString &line : lines) {
        // Each line is its own item with the same text as its tooltip; the first item is made
        // current so the keyboard starts on it.
        auto *item = new QListWidgetItem(line, report);
        item->setToolTip(line);
    }
    if (report->count() > 0)
        report->setCurrentRow(0);
}
