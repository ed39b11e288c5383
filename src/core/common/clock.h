// The only way the program reads the time of day, so tests can fix the moment.
#pragma once

#include <QDateTime>

namespace Clock {

QDateTime now();

// The time the bells run on: now() put right by the school server's clock, when the school rings
// by it; now() itself otherwise.
QDateTime bellTime();
void setBellOffsetMs(qint64 offsetMs); // 0: the computer's own clock
qint64 bellOffsetMs();

// Tests: freeze the clock at a moment, move it on, or give it back to the system.
void setFixed(const QDateTime &moment);
void advanceSeconds(int seconds);
void useSystem();

} // namespace Clock
