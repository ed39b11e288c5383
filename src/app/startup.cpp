#include "app/startup.h"

#include "app/all_windows.h"
#include "core/common/clock.h"
#include "core/common/data_folder.h"
#include "core/common/globals.h"
#include "core/schedule/bell_choice.h"
#include "core/schedule/day_runner.h"
#include "core/schedule/file_lister.h"
#include "core/schedule/quiet_day.h"
#include "ui/settings/settings_window.h"
#include "ui/shell/message_window.h"
#include "ui/shell/side_panel.h"
#include "ui/shell/time_widget.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {

// Each event's voice files: full paths in the hidden list, names in the drop-down list.
void fillVoiceLists()
{
    const HandlersPaused paused(combo_vibor);
    int event = 0;
    for (const TForm3::SoundChoice &choice : Form3->soundChoices()) {
        const QString folder = inDataFolder(voiceFolder(static_cast<BellEvent>(event++)));
        choice.files->clear();
        GetAllFiles(folder, folder, *choice.files);
        choice.list->clear();
        for (const QString &path : *choice.files)
            choice.list->addItem(QFileInfo(path).fileName());
        choice.list->setCurrentIndex(choice.list->count() > 0 ? 0 : -1);
    }
}

} // namespace

void startUp()
{
    Form6->LabError->hide();
    fillVoiceLists();
    Form3->LoadSetting(); // ends by applying the stored mode, which loads the scheme list
    dayRunner->journalStartUp();
    dayRunner->quietDay->load(Clock::bellTime().date());
    // The timetable grid is made at its remembered size when the window first loads a
    // timetable: most computers never show it, and its cells would cost start-up time.
    // The strip's first status and placement at once, not at the timers' first second.
    if (dayRunner->tickTimer->isActive())
        Form1->Soob();
    Form4->Timer3Timer();
}
