/*
 * Builds the sound controls inside a given box and keeps them in step with settings cells: the
 * bell kind, two volumes, the warning lead time and, for each of four events, a chosen or random
 * sound file. The constructor builds the widgets and then binds them, so every binding finds its
 * widget. Bindings run both ways: a cell's changes reach the widgets through whenChanged, and the
 * user's changes are written back, a list's index only while combo_vibor is 1. choices() is the
 * one table joining each event's widgets, file list and cells, and binding, listing, repairing and
 * listening all walk it.
 */
#include "ui/settings/sound_panel.h"

#include "core/common/data_folder.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/file_lister.h"
#include "core/settings/settings_model.h"
#include "ui/common/list_name.h"
#include "ui/common/named_control.h"
#include "ui/common/pictures.h"
#include "ui/common/setting_bindings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QSlider *volumeSlider(QWidget *parent, const char *name, const QString &description)
{
    auto *slider = named(new QSlider(Qt::Horizontal, parent), name);
    // The range is 0 to 100, the scale listen divides by 100.0.
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setAccessibleName(description);
    return slider;
}

// The label beside a volume slider follows its value: "Оповещение - 80".
QLabel *volumeLabel(QWidget *parent, const char *name, const QString &prefix, QSlider *slider)
{
    // The first text comes from the slider's value at that moment. Later values arrive through the
    // connection, which ends with the label, its context.
    auto *label = named(new QLabel(prefix + QString::number(slider->value()), parent), name);
    QObject::connect(slider, &QSlider::valueChanged, label, [label, prefix](int value) {
        label->setText(prefix + QString::number(value));
    });
    return label;
}

// One event's "Выбранное" / "Случайное" pair over its file list, as its own exclusive group; the
// pair one above the other, so four events fit side by side.
QGroupBox *soundChoiceBox(const QString &title, QRadioButton *chosen, QRadioButton *random,
                          QComboBox *list, QToolButton *listen, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    // The group, owned by the box, makes these two buttons exclusive of each other alone, so one
    // event's choice never unchecks another's.
    auto *group = new QButtonGroup(box);
    group->addButton(chosen);
    group->addButton(random);
    // As wide as the box allows, not as the longest file name: four boxes share the row.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(6);
    nameList(list, QStringLiteral("Звук: ") + title);
    chosen->setAccessibleName(chosen->text() + QStringLiteral(": ") + title);
    random->setAccessibleName(random->text() + QStringLiteral(": ") + title);
    listen->setAccessibleName(QStringLiteral("Прослушать: ") + title);
    listen->setToolTip(listen->accessibleName());
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);
    layout->addWidget(chosen);
    layout->addWidget(random);
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(list, 1);
    listRow->addWidget(listen);
    layout->addLayout(listRow);
    return box;
}

bool isNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

// The panel's QObject parent is the box, so the panel goes when the box does.
SoundPanel::SoundPanel(QWidget *box, SettingsModel *settings, SoundFiles *files,
                       const PlayerFactory &makePlayer)
    : QObject(box), Memo2(files->voices[0]), Memo3(files->voices[1]), Memo4(files->voices[2]),
      warningVoiceFiles(files->voices[3]), m_settings(settings), m_listenPlayer(makePlayer())
{
    // listen plays through this pointer; the player itself is held in m_listenPlayer.
    MediaPlayer1 = m_listenPlayer.get();
    build(box);
    bind();
}

SoundPanel::~SoundPanel() = default;

void SoundPanel::build(QWidget *box)
{
    // This box and GroupBox3 are kept as members because showBellBoxes shows and hides them.
    sGroupBox4 = named(new QGroupBox(box), "sGroupBox4");
    QGroupBox *kindBox = sGroupBox4;
    sRadioButton3 = named(new QRadioButton(QStringLiteral("Голос"), kindBox), "sRadioButton3");
    sRadioButton4 = named(new QRadioButton(QStringLiteral("Звонок"), kindBox), "sRadioButton4");
    sRadioButton3->setChecked(true);
    auto *kindLayout = new QVBoxLayout(kindBox);
    kindLayout->addWidget(sRadioButton3);
    kindLayout->addWidget(sRadioButton4);

    volumeBox = new QGroupBox(QStringLiteral("Громкость"), box);
    TrackBar1 = volumeSlider(volumeBox, "TrackBar1", QStringLiteral("Громкость оповещения"));
    TrackBar2 = volumeSlider(volumeBox, "TrackBar2", QStringLiteral("Громкость музыки"));
    Label14 = volumeLabel(volumeBox, "Label14", QStringLiteral("Оповещение - "), TrackBar1);
    Label15 = volumeLabel(volumeBox, "Label15", QStringLiteral("Музыка - "), TrackBar2);
    auto *volumeLayout = new QVBoxLayout(volumeBox);
    volumeLayout->setContentsMargins(4, 2, 4, 2);
    volumeLayout->setSpacing(0);
    volumeLayout->addWidget(Label14);
    volumeLayout->addWidget(TrackBar1);
    volumeLayout->addWidget(Label15);
    volumeLayout->addWidget(TrackBar2);

    GroupBox3 = named(new QGroupBox(QStringLiteral("Звук"), box), "GroupBox3");
    QGroupBox *soundBox = GroupBox3;
    RadioButton1 = named(new QRadioButton(QStringLiteral("Выбранное")), "RadioButton1");
    RadioButton2 = named(new QRadioButton(QStringLiteral("Случайное")), "RadioButton2");
    RadioButton3 = named(new QRadioButton(QStringLiteral("Выбранное")), "RadioButton3");
    RadioButton4 = named(new QRadioButton(QStringLiteral("Случайное")), "RadioButton4");
    RadioButton5 = named(new QRadioButton(QStringLiteral("Выбранное")), "RadioButton5");
    RadioButton6 = named(new QRadioButton(QStringLiteral("Случайное")), "RadioButton6");
    ComboBox1 = named(new QComboBox, "ComboBox1");
    ComboBox2 = named(new QComboBox, "ComboBox2");
    ComboBox3 = named(new QComboBox, "ComboBox3");
    Image5 = named(new QToolButton, "Image5");
    Image6 = named(new QToolButton, "Image6");
    Image7 = named(new QToolButton, "Image7");
    warningChosen = named(new QRadioButton(QStringLiteral("Выбранное")), "warningChosen");
    warningRandom = named(new QRadioButton(QStringLiteral("Случайное")), "warningRandom");
    warningFiles = named(new QComboBox, "warningFiles");
    warningListen = named(new QToolButton, "warningListen");
    warningChosen->setChecked(true);
    // All four listen buttons share listen, which tells them apart by sender().
    for (QToolButton *listen : { Image5, Image6, Image7, warningListen }) {
        listen->setIcon(playIcon());
        connect(listen, &QToolButton::clicked, this, &SoundPanel::listen);
    }
    RadioButton1->setChecked(true);
    RadioButton4->setChecked(true);
    RadioButton6->setChecked(true);
    auto *soundLayout = new QHBoxLayout(soundBox);
    soundLayout->setContentsMargins(4, 2, 4, 2);
    soundLayout->addWidget(soundChoiceBox(QStringLiteral("Начало урока"), RadioButton1,
                                          RadioButton2, ComboBox1, Image5, soundBox));
    soundLayout->addWidget(soundChoiceBox(QStringLiteral("Перемена"), RadioButton3, RadioButton4,
                                          ComboBox2, Image6, soundBox));
    soundLayout->addWidget(soundChoiceBox(QStringLiteral("Окончание уроков"), RadioButton5,
                                          RadioButton6, ComboBox3, Image7, soundBox));
    soundLayout->addWidget(soundChoiceBox(QStringLiteral("Предупреждение"), warningChosen,
                                          warningRandom, warningFiles, warningListen, soundBox));

    // The warning's lead time under the bell switch: "Предупреждение" before each lesson.
    warningLead = named(new QComboBox(box), "warningLead");
    for (const int minutes : kWarningLeadChoices)
        warningLead->addItem(minutes == 0 ? QStringLiteral("нет")
                                          : QStringLiteral("за %1 мин. до урока").arg(minutes));
    warningLeadLabel = new QLabel(QStringLiteral("Предупреждение"), box);
    warningLeadLabel->setBuddy(warningLead);
    nameList(warningLead, QStringLiteral("Предупреждение до начала урока"));
}

// Entry i joins event i's widgets and file list with kSoundCells[i]. listVoiceFiles also takes
// BellEvent i's voice folder from this order, so reordering the entries would mix one event's
// folder, controls and cells with another's.
std::array<SoundPanel::Choice, kBellEvents> SoundPanel::choices() const
{
    return { {
        { RadioButton1, RadioButton2, ComboBox1, Image5, &Memo2, kSoundCells[0].random,
          kSoundCells[0].index },
        { RadioButton3, RadioButton4, ComboBox2, Image6, &Memo3, kSoundCells[1].random,
          kSoundCells[1].index },
        { RadioButton5, RadioButton6, ComboBox3, Image7, &Memo4, kSoundCells[2].random,
          kSoundCells[2].index },
        { warningChosen, warningRandom, warningFiles, warningListen, &warningVoiceFiles,
          kSoundCells[3].random, kSoundCells[3].index },
    } };
}

void SoundPanel::bind()
{
    bindFlag(sRadioButton3, sRadioButton4, m_settings, Cell::BellKindVoice);
    // Each change of BellsOn shows or hides the kind and sound boxes.
    m_settings->whenChanged(Cell::BellsOn, this,
                            [this] { showBellBoxes(m_settings->flag(Cell::BellsOn)); });
    bindNumber(TrackBar1, m_settings, Cell::BellVolume);
    bindNumber(TrackBar2, m_settings, Cell::MusicVolume);
    // The lead items were added in kWarningLeadChoices' order, so the position of the stored
    // minutes in that table is the item's index.
    const auto showWarningLead = [this] {
        const int minutes = warningLeadMinutesOf(*m_settings);
        const auto *choice
            = std::find(std::begin(kWarningLeadChoices), std::end(kWarningLeadChoices), minutes);
        warningLead->setCurrentIndex(static_cast<int>(choice - std::begin(kWarningLeadChoices)));
    };
    // This runs once here so the list starts on the stored lead, and again on each change of the
    // cell.
    showWarningLead();
    m_settings->whenChanged(Cell::WarningLead, warningLead, showWarningLead);
    connect(warningLead, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Item 0 ("нет") stores 0, as does an index outside the table, such as -1 for no current
        // item. Any other index stores the minutes at that place.
        const bool offered = index > 0 && index < static_cast<int>(std::size(kWarningLeadChoices));
        m_settings->setNumber(Cell::WarningLead, offered ? kWarningLeadChoices[index] : 0);
    });
    for (const Choice &choice : choices())
        bindChoice(choice);
}

// "Выбранное" shows the stored file in the list and lets the user pick another; "Случайное"
// leaves the list to the stored index and greys it. A list the program fills itself
// (combo_vibor off) stores nothing.
void SoundPanel::bindChoice(const Choice &choice)
{
    SettingsModel *settings = m_settings;
    bindFlag(choice.random, choice.chosen, settings, choice.randomCell);
    // The handlers capture choice by value, with its widget pointers, and not this. Their context
    // is choice.list, so they end with the list.
    const auto showChoice = [settings, choice] {
        const bool random = settings->flag(choice.randomCell);
        // On Случайное the stored index is not shown, and the list and its listen button are
        // greyed. On Выбранное the stored index is shown first, and both are enabled only if the
        // list has files.
        if (!random)
            choice.showStoredIndex(settings->text(choice.indexCell));
        choice.enable(!random);
    };
    settings->whenChanged(choice.randomCell, choice.list, showChoice);
    settings->whenChanged(choice.indexCell, choice.list, [settings, choice] {
        choice.showStoredIndex(settings->text(choice.indexCell));
    });
    connect(choice.list, &QComboBox::currentIndexChanged, this, [settings, choice](int index) {
        // The index is written only while combo_vibor is 1. When listing or showing a stored index
        // pauses it, the index they set is not written back.
        if (combo_vibor == 1)
            settings->setNumber(choice.indexCell, index);
    });
}

// A stored index beyond the list (a voice folder that lost files) shows no current item and
// stays stored for when the files are back; one that is no number changes nothing.
void SoundPanel::Choice::showStoredIndex(const QString &stored) const
{
    bool ok = false;
    // The stored text is parsed as a number: "3" shows item 3, while "abc" leaves the list as it
    // is.
    const int index = stored.toInt(&ok);
    if (!ok)
        return;
    // The pause keeps -1, shown for an index beyond the list, from being stored over it: with 5
    // files and 7 stored, the list shows nothing and 7 stays.
    const HandlersPaused paused(combo_vibor);
    list->setCurrentIndex(index < list->count() ? index : -1);
}

void SoundPanel::Choice::enable(bool chosenSound) const
{
    // An empty list stays greyed, and its listen button too, even on Выбранное.
    const bool usable = chosenSound && list->count() > 0;
    list->setEnabled(usable);
    listen->setEnabled(usable);
}

void SoundPanel::listVoiceFiles()
{
    // The pause covers the whole refill; clearing and filling each list would otherwise write its
    // changing index into the settings.
    const HandlersPaused paused(combo_vibor);
    int event = 0;
    for (const Choice &choice : choices()) {
        const QString folder = inDataFolder(voiceFolder(static_cast<BellEvent>(event++)));
        // The paths are emptied first, so nothing from an earlier listing stays.
        choice.files->clear();
        GetAllFiles(folder, folder, *choice.files);
        choice.list->clear();
        // The list shows file names only. The full path at the same index stays in files, where
        // listen finds it.
        for (const QString &path : *choice.files)
            choice.list->addItem(QFileInfo(path).fileName());
        // The first file becomes current, or none when the folder had nothing.
        choice.list->setCurrentIndex(choice.list->count() > 0 ? 0 : -1);
    }
}

void SoundPanel::repairStoredIndexes()
{
    for (const Choice &choice : choices()) {
        // Only an event on Выбранное whose stored index is not a number is repaired, with the
        // list's current index. Right after listVoiceFiles, that is 0 when there are files and -1
        // when there are none.
        if (!m_settings->flag(choice.randomCell) && !isNumber(m_settings->text(choice.indexCell)))
            m_settings->repair(choice.indexCell, QString::number(choice.list->currentIndex()));
    }
}

void SoundPanel::showBellBoxes(bool bellsOn)
{
    GroupBox3->hide();
    // The kind and sound boxes follow bellsOn; the volume box and the lead list stay as they are.
    sGroupBox4->setVisible(bellsOn);
    GroupBox3->setVisible(bellsOn);
}

int SoundPanel::warningLeadMinutes() const
{
    return warningLeadMinutesOf(*m_settings);
}

void SoundPanel::listen()
{
    // The list's full path, so a file found in a subfolder is played from where it lies.
    for (const Choice &choice : choices()) {
        // A call with no sender, or from another object, matches no entry and plays nothing.
        if (choice.listen != sender())
            continue;
        // value() returns an empty string for an index outside the paths, including -1 from an
        // empty list, so nothing plays.
        const QString file = choice.files->value(choice.list->currentIndex());
        if (file.isEmpty())
            return;
        MediaPlayer1->clear();
        MediaPlayer1->setFileName(file);
        // The stored bell volume, 0 to 100 as the sliders give it, becomes the player's 0 to 1: 80
        // plays at 0.8.
        MediaPlayer1->setVolume(m_settings->number(Cell::BellVolume) / 100.0);
        MediaPlayer1->play();
    }
}
