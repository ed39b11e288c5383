// The settings window's server: the address and port as typed, the switch between server and
// local mode, and the link box under "Прочее" that says whether the server answers, with the
// school clock. The window places its boxes and applies a mode.
#pragma once

#include <QObject>

class ModeSwitch;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class SchoolClockBox;
class ServerLink;
class SettingsModel;

class ServerPanel : public QObject
{
    Q_OBJECT
public:
    // The server and mode boxes made inside `box`; the link box stands alone until placed.
    ServerPanel(QWidget *box, SettingsModel *settings, ServerLink *link);

    QGroupBox *serverBox; // "Сервер"
    QLineEdit *sEdit2; // server address "Адрес (IP)"
    QLineEdit *sEdit3; // server port "Порт"
    QGroupBox *modeBox; // "Загружать расписание"
    ModeSwitch *Rectangle21; // knob left server, right local
    QGroupBox *Rct_link; // "Связь с сервером"
    QLabel *LabelLink; // whether the server answers, and which schedules run meanwhile
    SchoolClockBox *schoolClock; // the server's clock against this computer's

    // The stored address and port into the fields and the globals; what cannot be one is left
    // out.
    void loadServerAddress();
    // The fields as typed, stored when they changed.
    void storeServerAddress();
    // The knob where Switch says: left for server mode, right for local.
    void PologSwitch();
    // The knob let go at `x`: the half it stands in chooses the mode.
    void knobReleased(int x);
    // The link's state in words, in server mode; shown in the full window only.
    void showLinkState(bool schedulesOnDisk, bool fullWindow);

Q_SIGNALS:
    // The knob let go: Switch 0 for server mode, 1 for local.
    void modeChosen(int switchValue);

private:
    SettingsModel *m_settings;
    ServerLink *m_link;
};
