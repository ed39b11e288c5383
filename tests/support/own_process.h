// What a test asks of its own process: whether a library is loaded into it, and how many
// processes it has started that still run.
#pragma once

#include <QByteArray>

// True when a loaded library's file name contains `name` ("bells_menu_view").
bool libraryLoaded(const QByteArray &name);

int runningChildProcesses();

// Ends a process at once, as a crash would; true when it was ended.
bool killProcess(qint64 pid);
