// The settings window's sounds: the bell kind, the two volumes, each event's choice of voice file
// with its listen picture, and the warning's lead time; every control bound to the settings
// model. The window places its boxes.
#pragma once

#include "core/schedule/bell_choice.h"
#include "core/schedule/media_player.h"
#include "core/settings/settings_layout.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QToolButton;
class SettingsModel;
struct SoundFiles;

class SoundPanel : public QObject
{
    Q_OBJECT
public:
    // The controls made inside `box`; the voice files are the day runner's.
    SoundPanel(QWidget *box, SettingsModel *settings, SoundFiles *files,
               const PlayerFactory &makePlayer);
    ~SoundPanel() override;

    QGroupBox *sGroupBox4; // the bell kind
    QRadioButton *sRadioButton3; // "Голос"
    QRadioButton *sRadioButton4; // "Звонок"
    QGroupBox *volumeBox; // "Громкость"
    QSlider *TrackBar1; // bell volume 0..100
    QSlider *TrackBar2; // music volume 0..100
    QLabel *Label14; // "Оповещение - " and the bell volume
    QLabel *Label15; // "Музыка - " and the music volume
    QGroupBox *GroupBox3; // "Звук": the four events' choices
    // Sound choice per event: "Выбранное" / "Случайное" and the voice file list.
    QRadioButton *RadioButton1, *RadioButton2; // lesson start
    QRadioButton *RadioButton3, *RadioButton4; // break
    QRadioButton *RadioButton5, *RadioButton6; // end of lessons
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QToolButton *Image5, *Image6, *Image7; // listen to the list's current file
    // The warning before a lesson: its lead time ("нет", "за 1 мин." ...) and its sound.
    QLabel *warningLeadLabel;
    QComboBox *warningLead;
    QRadioButton *warningChosen, *warningRandom;
    QComboBox *warningFiles;
    QToolButton *warningListen;
    MediaPlayer *MediaPlayer1; // the window's own player for listening
    // The voice files, full paths, item for item of the lists: start, break, end, warning.
    QStringList &Memo2, &Memo3, &Memo4, &warningVoiceFiles;

    // One event's sound controls, its voice files and where its choice is stored.
    struct Choice
    {
        QRadioButton *chosen, *random;
        QComboBox *list;
        QToolButton *listen;
        QStringList *files; // full paths, item for item of the list
        SettingCell randomCell, indexCell;
        // The list and its listen picture: usable only when chosen and holding a file.
        void enable(bool chosenSound) const;
        void showStoredIndex(const QString &stored) const;
    };
    // By BellEvent: lesson start, break, end of lessons, warning.
    std::array<Choice, kBellEvents> choices() const;

    // Each event's voice files from its folder: full paths in the hidden list, names in the
    // drop-down list, the first one current.
    void listVoiceFiles();
    // A chosen sound whose stored index is no number takes the list's current item, as stored;
    // a random one never reads its index, so a bad one does no harm.
    void repairStoredIndexes();
    void showBellBoxes(bool bellsOn);
    int warningLeadMinutes() const; // 0 when the warning is off

private:
    void build(QWidget *box);
    void bind();
    void bindChoice(const Choice &choice);
    void listen(); // the sender's list's current file, at the bell volume

    SettingsModel *m_settings;
    std::unique_ptr<MediaPlayer> m_listenPlayer;
};
