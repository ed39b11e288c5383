// Windows: a shell shortcut (.lnk) in the startup folder named by the registry, made through
// IShellLinkW and saved through IPersistFile.
#include "core/settings/autostart_platform.h"

#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <utility>

namespace {

// A text value under the shell folders key of `root`; empty when the key or value is missing.
std::wstring GetStartup(HKEY root, const wchar_t *par)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root,
                      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_READ, &key)
        != ERROR_SUCCESS)
        return std::wstring();
    // The buffer is zeroed so that a value stored without a terminator still ends in one.
    wchar_t value[MAX_PATH * 4] = {};
    // One wide character is held back, so the read can never overwrite the final zero.
    DWORD size = sizeof(value) - sizeof(wchar_t);
    DWORD type = 0;
    const LONG read
        = RegQueryValueExW(key, par, nullptr, &type, reinterpret_cast<BYTE *>(value), &size);
    RegCloseKey(key);
    // REG_EXPAND_SZ is returned as stored; any environment references in it are not expanded here.
    if (read != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::wstring();
    return std::wstring(value);
}

// COM for the calling thread while it lives.
class ComScope
{
public:
    // S_FALSE, when COM is already initialised the same way, counts as success and is balanced by
    // CoUninitialize; a failure such as a different apartment mode leaves COM as it was.
    ComScope() : m_ok(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) { }
    ~ComScope()
    {
        if (m_ok)
            CoUninitialize();
    }
    ComScope(const ComScope &) = delete;
    ComScope &operator=(const ComScope &) = delete;

private:
    bool m_ok;
};

} // namespace

// The user's own startup folder first: the machine's "Common Startup" is for every user and
// only an administrator may write there.
std::wstring AutostartPlatform::startupFolder()
{
    // The keys are tried in this order, and the first non-empty folder wins; empty only when all
    // three are missing.
    for (const auto &[root, name] : { std::pair { HKEY_CURRENT_USER, L"Startup" },
                                      std::pair { HKEY_LOCAL_MACHINE, L"Startup" },
                                      std::pair { HKEY_LOCAL_MACHINE, L"Common Startup" } }) {
        const std::wstring folder = GetStartup(root, name);
        if (!folder.empty())
            return folder;
    }
    return std::wstring();
}

std::wstring AutostartPlatform::shortcutExtension()
{
    return L".lnk";
}

bool AutostartPlatform::writeShortcut(const std::wstring &file, const std::wstring &,
                                      const std::wstring &program, const std::wstring &workDir,
                                      const std::wstring &icon)
{
    const ComScope com;
    IShellLinkW *link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&link))))
        return false;
    link->SetPath(program.c_str());
    // With no icon given, the program's own icon is taken from its file.
    link->SetIconLocation((icon.empty() ? program : icon).c_str(), 0);
    link->SetArguments(L"");
    link->SetWorkingDirectory(workDir.c_str());
    IPersistFile *persist = nullptr;
    bool saved = false;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&persist)))) {
        // FALSE keeps the link object's current file unchanged while saving; the result decides
        // the return value.
        saved = SUCCEEDED(persist->Save(file.c_str(), FALSE));
        persist->Release();
    }
    // Each interface obtained is released on every path, the persist interface before the link.
    link->Release();
    return saved;
}

bool AutostartPlatform::shortcutPointsAt(const std::wstring &file, const std::wstring &program)
{
    const ComScope com;
    IShellLinkW *link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&link))))
        return false;
    bool same = false;
    IPersistFile *persist = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&persist)))) {
        wchar_t target[MAX_PATH * 4] = {};
        // GetPath is asked only when Load succeeded, so a missing or unreadable file gives false.
        if (SUCCEEDED(persist->Load(file.c_str(), STGM_READ))
            && SUCCEEDED(link->GetPath(target, MAX_PATH * 4, nullptr, 0)))
            same = lstrcmpiW(target, program.c_str()) == 0;
        persist->Release();
    }
    link->Release();
    return same;
}
