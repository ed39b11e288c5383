// The school's clock in the settings window: how far this computer's clock is from the school
// server's, in words, and "Звонить по часам сервера", which puts the bells on the server's time.
#pragma once

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class SettingsModel;

class SchoolClockBox : public QWidget
{
    Q_OBJECT
public:
    SchoolClockBox(SettingsModel *settings, QWidget *parent);

    QCheckBox *useServerClock; // "Звонить по часам сервера", bound to its setting
    QLabel *offsetWords; // "Часы компьютера отстают от сервера на ...", hidden when close enough

    // A refresh's measured offset of the server's clock from this computer's, in milliseconds.
    void setMeasuredOffset(qint64 offsetMs);
    // Puts the bells on the measured offset when the check box is on in server mode, else on the
    // computer's own clock, and says how far the clocks are apart in server mode only. Called
    // again when the mode changes.
    void apply();

Q_SIGNALS:
    // The words about the clocks changed; empty when there is nothing to say.
    void wordsChanged(const QString &words);

private:
    std::optional<qint64> m_measured;
};
