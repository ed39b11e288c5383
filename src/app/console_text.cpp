/*
 * Writes text either to the console of the command line that started the program or to a C stream,
 * and reads one line of standard input. On Windows the console is attached once and its answer is
 * kept for the whole process. Input is tried as UTF-8 first, then in the console's OEM code page
 * on Windows or the local 8-bit encoding elsewhere.
 */
#include "app/console_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The console of the command line that started the program, when its output goes nowhere else.
bool parentConsole()
{
    // Decided on the first call only: later calls never attach again and do not notice output
    // redirected since.
    static const bool attached = [] {
        // FILE_TYPE_UNKNOWN means standard output leads nowhere known; any other type means it
        // already goes somewhere, and the parent console is left alone.
        const bool redirected = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN;
        return !redirected && AttachConsole(ATTACH_PARENT_PROCESS);
    }();
    return attached;
}

void print(FILE *stream, const QString &text)
{
    if (parentConsole()) {
        // The console takes UTF-16 as it is, whatever its code page.
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr);
        // If the console cannot be opened, the text falls through to the stream below in UTF-8.
        if (console != INVALID_HANDLE_VALUE) {
            const std::wstring wide = text.toStdWString();
            DWORD written = 0;
            WriteConsoleW(console, wide.data(), DWORD(wide.size()), &written, nullptr);
            CloseHandle(console);
            return;
        }
    }
    // Flushed at once, so the text is out before the call returns.
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
#else
void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
#endif

} // namespace

void printOut(const QString &text)
{
    print(stdout, text);
}

void printError(const QString &text)
{
    print(stderr, text);
}

QString readInputLine()
{
    std::string line;
    std::getline(std::cin, line);
    // A line from Windows may end in CR LF, and getline removes only the LF.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const QByteArray bytes = QByteArray::fromStdString(line);
    // Stateless: each line is decoded on its own, and hasError reports any byte that is not valid
    // UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
#ifdef Q_OS_WIN
    // The first call only measures the wide length; a failure (0) gives an empty string rather
    // than a negative size.
    const int length
        = MultiByteToWideChar(CP_OEMCP, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    std::wstring wide(size_t(length > 0 ? length : 0), L'\0');
    MultiByteToWideChar(CP_OEMCP, 0, bytes.constData(), int(bytes.size()), wide.data(), length);
    return QString::fromStdWString(wide);
#else
    return QString::fromLocal8Bit(bytes);
#endif
}
