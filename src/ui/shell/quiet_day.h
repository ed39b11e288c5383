// "Без звонков сегодня": a day without bells and music chosen from the tray menu for an exam or
// an assembly, until midnight, then ordinary again by itself. Kept in the settings, so a
// restart the same day keeps it.
#pragma once

#include <QDate>
#include <QObject>

class QAction;
class SettingsModel;

class QuietDay : public QObject
{
    Q_OBJECT
public:
    QuietDay(SettingsModel *settings, QObject *parent);

    QAction *action; // checkable "Без звонков сегодня"

    // The stored choice into the entry: on when it was made today.
    void load(const QDate &today);
    // Whether today is quiet; a choice made on another day ends here, by itself.
    bool isOn(const QDate &today);

    // Whether a stored choice ("2026-12-13") makes `today` quiet.
    static bool storedFor(const QString &stored, const QDate &today);

Q_SIGNALS:
    void changed(bool on);

private:
    void setDay(const QDate &day);

    SettingsModel *m_settings;
    QDate m_day; // the quiet day; invalid when none
};
