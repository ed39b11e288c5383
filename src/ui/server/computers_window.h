// The window "Компьютеры школы": one row per computer that writes its status to the school
// server, read with the publishing account: name, last seen, version, scheme, list, clock offset,
// last bell and problem; a computer not heard of for two hours is marked "нет связи". Sortable by
// any column; every text shown as plain text.
#pragma once

#include "core/server/computers_overview.h"

#include <QWidget>

class BackgroundWork;
class QLabel;
class QPushButton;
class QTableWidget;

class ComputersWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ComputersWindow(QWidget *parent);

    // Shows the window and reads the overview with the account.
    void showComputers(const PublishAccount &account);

    QLabel *summary; // how many computers, how many not heard of, or why there is no overview
    QTableWidget *table;
    QPushButton *refreshButton; // "Обновить"
    QPushButton *closeButton; // "Закрыть"

Q_SIGNALS:
    void filled(); // the overview read is shown

private:
    void read();
    void fill(const ComputersOverview &overview);

    PublishAccount m_account;
    BackgroundWork *m_work;
};
