// Windows: the module list and a snapshot of the processes.
#include "support/own_process.h"

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

bool libraryLoaded(const QByteArray &name)
{
    HMODULE modules[1024];
    DWORD bytes = 0;
    // Lists this process's modules; bytes receives how many bytes of handles the list needs.
    if (!EnumProcessModules(GetCurrentProcess(), modules, sizeof(modules), &bytes))
        return false;
    for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
        char file[MAX_PATH] = {};
        // The whole path is searched, so name may match a folder as well as the file name.
        if (GetModuleFileNameA(modules[i], file, MAX_PATH) && QByteArray(file).contains(name))
            return true;
    }
    return false;
}

int runningChildProcesses()
{
    // Takes a snapshot of every process on the machine, which is filtered below by parent id.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    int count = 0;
    PROCESSENTRY32 entry {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        // Every entry whose parent id is this process counts as a child.
        if (entry.th32ParentProcessID == GetCurrentProcessId())
            ++count;
    }
    CloseHandle(snapshot);
    return count;
}

bool killProcess(qint64 pid)
{
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return false;
    // The ended process gets exit code 1, and the handle is closed in either case.
    const bool ended = TerminateProcess(process, 1);
    CloseHandle(process);
    return ended;
}
