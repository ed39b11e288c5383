/*
 * Wraps window creation and teardown for tests, and casts Form1's two players to RecordingPlayer,
 * which holds only when createWindows made recording players.
 */
#include "support/windows_fixture.h"

#include "app/all_windows.h"
#include "core/common/globals.h"
#include "core/settings/settings_store.h"

void createWindows(const PlayerFactory &makePlayer, StartUp startUp)
{
    resetGlobals();
    createAllWindows(makePlayer, startUp);
    makeFreeRoomsWindow(); // as it is before a person can click anything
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
