// The Start-menu entry's program: starts bells.exe in a data folder, the folder that holds its
// settings, schemes, sounds and music and the only place it writes.
//   bells-start.exe          the user's own folder, %APPDATA%\Bells
//   bells-start.exe FOLDER   another folder, such as one shared by every user of a computer
// A folder that does not exist yet is made from the example data installed beside the program.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path programFolder()
{
    std::wstring file(32768, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size())));
    return fs::path(file).parent_path();
}

fs::path usersDataFolder()
{
    PWSTR appData = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &appData)))
        return {};
    fs::path folder = fs::path(appData) / L"Bells";
    CoTaskMemFree(appData);
    return folder;
}

// A folder given with a trailing separator ("D:\Bells\") is the folder itself: without it
// the copy beside would land inside the folder and the folder be made empty.
fs::path withoutTrailingSeparators(const fs::path &given)
{
    std::wstring text = given.wstring();
    while (text.size() > 1 && (text.back() == L'\\' || text.back() == L'/')
           && text[text.size() - 2] != L':')
        text.pop_back();
    return fs::path(text);
}

// The system's own words for a failure, in UTF-16: the standard library's message is in the
// ANSI code page, which widened byte by byte turns Cyrillic into garbage.
std::wstring systemMessage(const std::error_code &error)
{
    if (error.category() == std::system_category()) {
        PWSTR text = nullptr;
        const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER
                                                | FORMAT_MESSAGE_FROM_SYSTEM
                                                | FORMAT_MESSAGE_IGNORE_INSERTS,
                                            nullptr, static_cast<DWORD>(error.value()), 0,
                                            reinterpret_cast<PWSTR>(&text), 0, nullptr);
        if (length > 0 && text) {
            std::wstring message(text, length);
            LocalFree(text);
            while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n'
                                        || message.back() == L'.' || message.back() == L' '))
                message.pop_back();
            return message;
        }
    }
    const std::string narrow = error.message();
    const int length = MultiByteToWideChar(CP_ACP, 0, narrow.data(), static_cast<int>(narrow.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, narrow.data(), static_cast<int>(narrow.size()), wide.data(),
                            length);
    return wide;
}

void showError(const std::wstring &text, const fs::path &folder)
{
    const std::wstring message = text + L"\n" + folder.wstring();
    MessageBoxW(nullptr, message.c_str(), L"Звенира", MB_OK | MB_ICONERROR);
}

// The example copied into a folder beside the new one and renamed to it when complete, so a
// copy cut short is never taken for a data folder at the next start. Empty when it is made.
std::wstring makeFromExample(const fs::path &example, const fs::path &folder)
{
    const fs::path partial = folder.wstring() + L".new";
    std::error_code error;
    fs::remove_all(partial, error);
    error.clear();
    fs::create_directories(folder.parent_path(), error);
    if (!error) // the copy makes the folder itself
        fs::copy(example, partial, fs::copy_options::recursive, error);
    if (!error) // its first start takes school.ini beside the program
        std::ofstream(partial / L"first-start").close();
    if (!error)
        fs::rename(partial, folder, error);
    if (!error)
        return std::wstring();
    const std::wstring reason = systemMessage(error);
    std::error_code ignored;
    fs::remove_all(partial, ignored);
    return reason;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int argc = 0;
    LPWSTR *argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const fs::path folder
        = argc > 1 && argv ? withoutTrailingSeparators(fs::path(argv[1])) : usersDataFolder();
    LocalFree(argv);
    const fs::path program = programFolder();
    std::error_code error;
    if (folder.empty()) {
        showError(L"Не найдена папка данных пользователя (%APPDATA%).", folder);
        return 1;
    }
    if (!fs::exists(folder, error)) {
        const std::wstring reason = makeFromExample(program / L"example", folder);
        if (!reason.empty()) {
            showError(L"Не удалось создать папку данных из примера (" + reason + L").", folder);
            return 1;
        }
    }
    std::wstring commandLine = L"\"" + (program / L"bells.exe").wstring() + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &started)) {
        showError(L"Не удалось запустить программу в папке данных.", folder);
        return 1;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}
