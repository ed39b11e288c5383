/*
 * Builds the settings window's strip controls: a group of three colour buttons and a box with the
 * strip's position and its screen, each bound to a settings cell. The screen list is rebuilt from
 * the screens connected now whenever a screen is added or removed, or when the stored screen stops
 * matching the shown item. Rebuilding keeps a stored screen that is not connected as an extra
 * marked item, so the user's choice survives an unplugged projector.
 */
#include "ui/settings/strip_panel.h"

#include "core/settings/settings_model.h"
#include "ui/common/list_name.h"
#include "ui/common/named_control.h"
#include "ui/common/setting_bindings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

StripPanel::StripPanel(QWidget *parent, SettingsModel *settings)
    : QObject(parent), m_settings(settings)
{
    colourBox = new QGroupBox(QStringLiteral("Цвет текста на панели задач"), parent);
    sRadioButton1 = named(new QRadioButton(QStringLiteral("Белый"), colourBox), "sRadioButton1");
    sRadioButton2 = named(new QRadioButton(QStringLiteral("Черный"), colourBox), "sRadioButton2");
    textAuto = named(new QRadioButton(QStringLiteral("Авто"), colourBox), "textAuto");
    textAuto->setToolTip(QStringLiteral("Белый или черный — по яркости панели задач под полосой"));
    sRadioButton1->setChecked(true);
    auto *colourLayout = new QGridLayout(colourBox);
    colourLayout->addWidget(sRadioButton1, 0, 0);
    colourLayout->addWidget(sRadioButton2, 1, 0);
    colourLayout->addWidget(textAuto, 0, 1);
    // The three buttons store "1", "0" and "2" in Cell::WhiteText.
    bindChoice({ { sRadioButton1, QStringLiteral("1") },
                 { sRadioButton2, QStringLiteral("0") },
                 { textAuto, QStringLiteral("2") } },
               1, settings, Cell::WhiteText);

    placeBox = named(new QGroupBox(QStringLiteral("Полоса на панели задач"), parent), "placeBox");
    stripAlong = named(new QComboBox(placeBox), "stripAlong");
    stripAlong->addItem(QStringLiteral("по центру"), QStringLiteral("0"));
    stripAlong->addItem(QStringLiteral("слева"), QStringLiteral("1"));
    stripAlong->addItem(QStringLiteral("справа"), QStringLiteral("2"));

    stripScreen = named(new QComboBox(placeBox), "stripScreen");

    stripAlongLabel = new QLabel(QStringLiteral("Положение полосы"), placeBox);
    stripAlongLabel->setBuddy(stripAlong);
    stripScreenLabel = new QLabel(QStringLiteral("Экран"), placeBox);
    stripScreenLabel->setBuddy(stripScreen);
    auto *placeLayout = new QFormLayout(placeBox);
    placeLayout->setContentsMargins(4, 4, 4, 4);
    placeLayout->addRow(stripAlongLabel, stripAlong);
    placeLayout->addRow(stripScreenLabel, stripScreen);
    nameList(stripAlong, stripAlongLabel->text());
    nameList(stripScreen, stripScreenLabel->text());
    bindChoice(stripAlong, settings, Cell::StripAlong);

    listScreens();
    // A screen chosen elsewhere (the settings read again): the list shows it, marked if absent.
    settings->whenChanged(Cell::StripScreen, stripScreen, [this] {
        // Rebuilds only when the stored value differs from the current item's data, so a value
        // this list's own handler just stored does not rebuild the list that stored it.
        if (stripScreen->currentData().toString() != m_settings->text(Cell::StripScreen))
            listScreens();
    });
    connect(stripScreen, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 comes from an empty list and stores nothing.
        if (index >= 0)
            m_settings->setText(Cell::StripScreen, stripScreen->itemData(index).toString());
    });
    // A projector plugged in or out during a lesson shows up in the list without reopening the
    // window.
    connect(qApp, &QGuiApplication::screenAdded, this, &StripPanel::listScreens);
    connect(qApp, &QGuiApplication::screenRemoved, this, &StripPanel::listScreens);
}

void StripPanel::listScreens()
{
    // Without the blocker, clear() and the first addItem() would fire the index handler and
    // overwrite the stored screen with the primary's empty data before the choice could be
    // restored.
    const QSignalBlocker quiet(stripScreen);
    const QString chosen = m_settings->text(Cell::StripScreen);
    stripScreen->clear();
    // The primary screen's item carries empty data.
    stripScreen->addItem(QStringLiteral("основной"), QString());
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QSize size = screen->geometry().size();
        stripScreen->addItem(
            QStringLiteral("%1 (%2×%3)").arg(screen->name()).arg(size.width()).arg(size.height()),
            screen->name());
    }
    // For example, a stored "HDMI-1" with no such screen connected becomes the last item, "HDMI-1
    // (не подключен)", and stays selected.
    if (!chosen.isEmpty() && stripScreen->findData(chosen) < 0)
        stripScreen->addItem(QStringLiteral("%1 (не подключен)").arg(chosen), chosen);
    // If the stored screen is still not found, the max() falls back to item 0, the primary screen.
    stripScreen->setCurrentIndex(std::max(0, stripScreen->findData(chosen)));
}
