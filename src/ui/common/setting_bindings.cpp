#include "ui/common/setting_bindings.h"

#include "core/settings/settings_model.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>

void bindFlag(QCheckBox *box, SettingsModel *settings, SettingCell cell)
{
    box->setChecked(settings->flag(cell));
    settings->whenChanged(cell, box, [=] { box->setChecked(settings->flag(cell)); });
    QObject::connect(box, &QCheckBox::toggled, settings,
                     [=](bool on) { settings->setFlag(cell, on); });
}

void bindFlag(QRadioButton *on, QRadioButton *off, SettingsModel *settings, SettingCell cell)
{
    const auto show = [=] { (settings->flag(cell) ? on : off)->setChecked(true); };
    show();
    settings->whenChanged(cell, on, show);
    // However the button becomes the selected one: a click, a key, or a screen reader's toggle.
    QObject::connect(on, &QRadioButton::toggled, settings, [=](bool selected) {
        if (selected)
            settings->setFlag(cell, true);
    });
    QObject::connect(off, &QRadioButton::toggled, settings, [=](bool selected) {
        if (selected)
            settings->setFlag(cell, false);
    });
}

void bindNumber(QSlider *slider, SettingsModel *settings, SettingCell cell)
{
    slider->setValue(settings->number(cell));
    settings->whenChanged(cell, slider, [=] { slider->setValue(settings->number(cell)); });
    QObject::connect(slider, &QSlider::valueChanged, settings,
                     [=](int value) { settings->setNumber(cell, value); });
}
