#include "support/windows_fixture.h"

#include "app/all_windows.h"
#include "core/common/globals.h"
#include "core/settings/settings_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

void createWindows(const PlayerFactory &makePlayer, StartUp startUp)
{
    resetGlobals();
    createAllWindows(makePlayer, startUp);
    // What waits for the strip's first frame (the free rooms window) is made before a test goes
    // on, as it is before a person can click anything.
    const QDeadlineTimer deadline(5000);
    while (Form1 && !Form7 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void destroyWindows()
{
    destroyAllWindows();
    closeSettingsStore();
}

RecordingPlayer *bellPlayer()
{
    return static_cast<RecordingPlayer *>(Form1->MediaPlayer1);
}

RecordingPlayer *musicPlayer()
{
    return static_cast<RecordingPlayer *>(Form1->MediaPlayer2);
}
