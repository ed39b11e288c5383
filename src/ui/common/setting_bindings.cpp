/*
 * Ties one settings cell to one or more controls in both directions. Each binder first shows the
 * cell's value, then registers a refresh with the model's whenChanged, using a control as context.
 * It also connects the control's change signal to the model's setter, with the model as context. A
 * refresh from the model emits that same change signal, which writes back the value just read.
 */
#include "ui/common/setting_bindings.h"

#include "core/settings/settings_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>

void bindFlag(QCheckBox *box, SettingsModel *settings, SettingCell cell)
{
    box->setChecked(settings->flag(cell));
    // The box is the context of the refresh, and the model is the context of the write, so each
    // direction hangs on the object it would touch.
    settings->whenChanged(cell, box, [=] { box->setChecked(settings->flag(cell)); });
    QObject::connect(box, &QCheckBox::toggled, settings,
                     [=](bool on) { settings->setFlag(cell, on); });
}

void bindFlag(QRadioButton *on, QRadioButton *off, SettingsModel *settings, SettingCell cell)
{
    // Checks `on` for a set flag and `off` otherwise; it never unchecks either button itself.
    const auto show = [=] { (settings->flag(cell) ? on : off)->setChecked(true); };
    show();
    settings->whenChanged(cell, on, show);
    // However the button becomes the selected one: a click, a key, or a screen reader's toggle.
    QObject::connect(on, &QRadioButton::toggled, settings, [=](bool selected) {
        // Only the newly selected button writes. The toggled(false) of the button losing selection
        // is ignored, so each change stores one value.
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

void bindChoice(const QList<std::pair<QRadioButton *, QString>> &buttons, int fallback,
                SettingsModel *settings, SettingCell cell)
{
    const auto show = [=] {
        const QString stored = settings->text(cell);
        // Starts from the fallback, which must be a valid index into `buttons`. If several buttons
        // share the stored value, the last of them wins.
        QRadioButton *chosen = buttons.at(fallback).first;
        for (const auto &[button, value] : buttons) {
            if (value == stored)
                chosen = button;
        }
        chosen->setChecked(true);
    };
    show();
    settings->whenChanged(cell, buttons.first().first, show);
    for (const auto &[button, value] : buttons) {
        // The init-capture copies each button's own value into its lambda, and only the button
        // being checked writes it.
        QObject::connect(button, &QRadioButton::toggled, settings, [=, value = value](bool on) {
            if (on)
                settings->setText(cell, value);
        });
    }
}

void bindChoice(QComboBox *list, SettingsModel *settings, SettingCell cell)
{
    // findData gives -1 for a stored value that no item carries, and std::max turns that into
    // index 0.
    const auto show
        = [=] { list->setCurrentIndex(std::max(0, list->findData(settings->text(cell)))); };
    show();
    settings->whenChanged(cell, list, show);
    QObject::connect(list, &QComboBox::currentIndexChanged, settings, [=](int index) {
        // A list being emptied reports index -1, which is not written to the cell.
        if (index >= 0)
            settings->setText(cell, list->itemData(index).toString());
    });
}
