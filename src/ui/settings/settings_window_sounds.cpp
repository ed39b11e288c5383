// The settings window's sound controls: bell kind, volumes, the sound choice of each event and
// the listen pictures beside the lists.
#include "ui/settings/settings_window.h"

#include "core/common/globals.h"
#include "core/settings/settings_model.h"
#include "ui/common/named_control.h"
#include "ui/common/pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Volumes run from 0 to 100 in steps of 1, the scale Image5Click divides by 100.0 for the player.
QSlider *volumeSlider(QWidget *parent, const char *name, const QString &description)
{
    auto *slider = named(new QSlider(Qt::Horizontal, parent), name);
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setAccessibleName(description);
    return slider;
}

// The label beside a volume slider follows its value: "Оповещение - 80".
QLabel *volumeLabel(QWidget *parent, const char *name, const QString &prefix, QSlider *slider)
{
    // The first text comes from the slider's value at that moment, 0 for a new slider. Later
    // values arrive through the connection, which has the label as its context and so ends when
    // the label is deleted.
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
    // The group, owned by the box, makes these two buttons exclusive of each other alone, so
    // checking one event's choice never unchecks another event's.
    auto *group = new QButtonGroup(box);
    group->addButton(chosen);
    group->addButton(random);
    // As wide as the box allows, not as the longest file name: four boxes share the row.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(6);
    list->setAccessibleName(QStringLiteral("Файл: ") + title);
    chosen->setAccessibleName(chosen->text() + QStringLiteral(": ") + title);
    random->setAccessibleName(random->text() + QStringLiteral(": ") + title);
    listen->setAccessibleName(QStringLiteral("Прослушать: ") + title);
    // The tooltip repeats the accessible name, such as "Прослушать: Перемена".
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

} // namespace

void TForm3::buildSoundBox(QGridLayout *settings)
{
    // Every group built here hangs in sGroupBox2, and the grid passed in places them.
    QWidget *box = sGroupBox2;
    auto *kindBox = named(new QGroupBox(box), "sGroupBox4");
    sRadioButton3 = named(new QRadioButton(QStringLiteral("Голос"), kindBox), "sRadioButton3");
    sRadioButton4 = named(new QRadioButton(QStringLiteral("Звонок"), kindBox), "sRadioButton4");
    // Голос is checked until something checks the other button.
    sRadioButton3->setChecked(true);
    auto *kindLayout = new QVBoxLayout(kindBox);
    kindLayout->addWidget(sRadioButton3);
    kindLayout->addWidget(sRadioButton4);

    auto *volumeBox = new QGroupBox(QStringLiteral("Громкость"), box);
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

    auto *soundBox = named(new QGroupBox(QStringLiteral("Звук"), box), "GroupBox3");
    // The event buttons, lists and listen buttons start without a parent; the layout
    // soundChoiceBox gives each event box takes them in.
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
    // All four listen buttons go to the one slot, which tells them apart by sender().
    for (QToolButton *listen : { Image5, Image6, Image7, warningListen }) {
        listen->setIcon(playIcon());
        connect(listen, &QToolButton::clicked, this, &TForm3::Image5Click);
    }
    // Until a setting is applied, the first event starts on Выбранное, the second and third on
    // Случайное, and the warning on Выбранное as set above.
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
    // A lead of 0 reads "нет" and any other reads as its minutes, so 5 becomes "за 5 мин. до
    // урока"; the items follow the table's order.
    for (const int minutes : kWarningLeadChoices)
        warningLead->addItem(minutes == 0 ? QStringLiteral("нет")
                                          : QStringLiteral("за %1 мин. до урока").arg(minutes));
    auto *leadLabel = new QLabel(QStringLiteral("Предупреждение"), box);
    leadLabel->setBuddy(warningLead);
    warningLead->setAccessibleName(QStringLiteral("Предупреждение до начала урока"));
    auto *bellSwitch = new QVBoxLayout;
    bellSwitch->setSpacing(0);
    // CheckBox1 is not built here, so it must exist before buildSoundBox runs.
    bellSwitch->addWidget(CheckBox1);
    bellSwitch->addWidget(leadLabel);
    bellSwitch->addWidget(warningLead);
    // The switch column sits at row 1, column 0; kind and volume sit at row 0, columns 1 and 2;
    // the four event boxes span row 2 across four columns.
    settings->addLayout(bellSwitch, 1, 0);

    settings->addWidget(kindBox, 0, 1);
    settings->addWidget(volumeBox, 0, 2);
    settings->addWidget(soundBox, 2, 0, 1, 4);
}

std::array<TForm3::SoundChoice, kBellEvents> TForm3::soundChoices()
{
    // Entry i joins event i's widgets and file list with kSoundCells[i]. Reordering the entries
    // would tie a control to another event's cells.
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

int TForm3::warningLeadMinutes() const
{
    return warningLeadMinutesOf(*m_settings);
}

void TForm3::Image5Click()
{
    // The list's full path, so a file found in a subfolder is played from where it lies.
    for (const SoundChoice &choice : soundChoices()) {
        // Only the entry whose listen button sent the click plays. A call with no sender matches
        // none and plays nothing.
        if (choice.listen != sender())
            continue;
        // value() gives an empty string for an index outside the paths, including -1 from an empty
        // list, so nothing plays then.
        const QString file = choice.files->value(choice.list->currentIndex());
        if (file.isEmpty())
            return;
        MediaPlayer1->clear();
        MediaPlayer1->setFileName(file);
        // The bell volume serves every event's preview: a stored 80 plays at 0.8.
        MediaPlayer1->setVolume(m_settings->number(Cell::BellVolume) / 100.0);
        MediaPlayer1->play();
    }
}
