// The start-up sequence of the first copy, run when the message window has been created: the
// voice-file lists, the settings with the mode and the scheme list, the strip's first status.
#pragma once

void startUp();
