// The settings window's controls: what each one stores the moment it changes and what it changes
// in the running program, the music folder button, and storing the server on closing.
#include "ui/settings/settings_window.h"

#include "core/common/data_folder.h"
#include "core/common/globals.h"
#include "core/schedule/day_runner.h"
#include "core/server/server_link.h"
#include "core/settings/autostart.h"
#include "core/settings/settings_model.h"
#include "ui/common/error_report.h"
#include "ui/common/setting_bindings.h"
#include "ui/server/server_panel.h"
#include "ui/settings/sound_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

void TForm3::wireSettingControls()
{
    SettingsModel *settings = m_settings;
    bindFlag(CheckBox1, settings, Cell::BellsOn);
    bindFlag(sCheckBox1, settings, Cell::SidePanelShown);
    bindFlag(CheckBox2, settings, Cell::WidgetShown);
    bindFlag(CheckBox3, settings, Cell::BreakMusic);
    bindFlag(CheckBox4, settings, Cell::ZeroLesson);
    bindFlag(CheckBox7, settings, Cell::BreakInsteadOfEnd);
    bindFlag(hideOverFullScreen, settings, Cell::HideOverFullScreen);
    bindFlag(CheckBox6, settings, Cell::SchemesInOrder);
    // The box shows the flag; only a change by the user makes or removes the shortcut, which
    // comes first, and then the flag is stored.
    settings->whenChanged(Cell::Autostart, CheckBox5, [this] {
        const QSignalBlocker quiet(CheckBox5);
        CheckBox5->setChecked(m_settings->flag(Cell::Autostart));
    });
    connect(CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        reportingErrors([this, on] {
            on ? autostartSwitchedOn() : autostartSwitchedOff();
            m_settings->setFlag(Cell::Autostart, on);
        });
    });
    // The column width moves in steps of 5 however it is moved: a value between two steps is
    // put on the nearer one, and that is the value of the setting.
    TrackBar3->setValue(settings->number(Cell::ColumnWidth));
    settings->whenChanged(Cell::ColumnWidth, TrackBar3,
                          [this] { TrackBar3->setValue(m_settings->number(Cell::ColumnWidth)); });
    connect(TrackBar3, &QSlider::valueChanged, this, [this](int value) {
        const int step = TrackBar3->singleStep();
        const int snapped = (value + step / 2) / step * step;
        if (snapped != value)
            TrackBar3->setValue(snapped);
        else
            m_settings->setNumber(Cell::ColumnWidth, value);
    });

    connect(Rectangle7, &QPushButton::clicked, this, [] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(inDataFolder(QStringLiteral("music"))));
    });
}

void TForm3::saveOnClose()
{
    server->storeServerAddress();
    m_day->tickTimer->stop();
    link->Timer2->stop();
    if (sListView2->count() > 0) {
        // A list with no selection uses its first scheme.
        const int selected = qMax(sListView2->currentRow(), 0);
        shem_num = selected + 1;
        Q_EMIT stripTextShown(true);
        m_day->startScheme(sListView2->item(selected)->text());
        tek_spis = sListView2->item(selected)->text(); // stays in force as the mode is applied
    } else {
        Q_EMIT listEmptied();
    }
    ServLockal();
    Pereschet_num_ur();
}
