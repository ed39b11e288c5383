// "Без звонков сегодня": a day without bells and music chosen for an exam or an assembly, until
// midnight, then ordinary again by itself. Kept in the settings, so a restart the same day keeps
// it.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class SettingsModel;

class QuietDay : public QObject
{
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("Без звонков сегодня");

    QuietDay(SettingsModel *settings, QObject *parent);

    // The stored choice: on when it was made today.
    void load(const QDate &today);
    // Whether today is quiet; a choice made on another day ends here, by itself.
    bool isOn(const QDate &today);
    // Today quiet or not, as the user chose.
    void set(bool on);

    // Whether a stored choice ("2026-12-13") makes `today` quiet.
    static bool storedFor(const QString &stored, const QDate &today);

Q_SIGNALS:
    void changed(bool on);
    // The choice could not be stored; it holds until the program ends.
    void notStored(const QString &message);

private:
    void setDay(const QDate &day);

    SettingsModel *m_settings;
    QDate m_day; // the quiet day; invalid when none
};
