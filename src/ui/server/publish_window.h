// The window "Публикация на сервере школы": the local schedules checked against the school
// server's ("Проверить") and sent to it ("Опубликовать") with the publishing account, whose
// password lives in its field only, never on disk. The work runs on a thread of its own, so the
// bells ring on while a slow server is waited for; the window shows its lines when it is done.
#pragma once

#include "core/server/publisher.h"

#include <QWidget>
#include <functional>

class BackgroundWork;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SettingsModel;

class PublishWindow : public QWidget
{
    Q_OBJECT
public:
    // `localFolder` gives the folder of the local schedules.
    PublishWindow(SettingsModel *settings, std::function<QString()> localFolder, QWidget *parent);

    // The server's address and port from the settings, then the window in front.
    void showPublishing();
    // The account as the fields hold it, for the overview of the computers.
    PublishAccount account() const;
    bool working() const;
    // Says the account is needed for the overview of the computers.
    void askForAccount();

    QLineEdit *address; // "Адрес сервера"
    QLineEdit *port; // "Порт"
    QLineEdit *user; // "Пользователь"
    QLineEdit *password; // "Пароль"
    QPushButton *checkButton; // "Проверить"
    QPushButton *publishButton; // "Опубликовать"
    QPushButton *computersButton; // "Компьютеры школы"
    QPushButton *closeButton; // "Закрыть"
    QListWidget *report; // the check's lines, or what the publish did

Q_SIGNALS:
    void computersWanted();
    void published(); // every file went out and read back as sent
    void workDone(); // a check or a publish finished and its lines are shown

private:
    void check();
    void publish();
    // Runs `work` on a thread of its own with the buttons off, then `show` here.
    void runAway(const QString &doing, std::function<void()> work, std::function<void()> show);
    void showLines(const QStringList &lines);

    SettingsModel *m_settings;
    std::function<QString()> m_localFolder;
    BackgroundWork *m_work;
};
