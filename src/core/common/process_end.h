// How a process of the program ends once its own work is done and its files are closed. On
// Windows it ends there and then, without the libraries' teardown at unload: MinGW's thread
// library can wait in it forever for a lock held by a thread the system already stopped (seen
// under Wine after threads that used the network), and "Выход" must always end the program.
// Elsewhere main just returns the code.
#pragma once

int endProcess(int code);
