// The command line's platform code, all of it: Windows' streams, console, arguments and pipes; Linux needs none.
#include "cli/Platform.h"

#include <cerrno>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#endif

namespace zelcli::platform {

#ifdef _WIN32
namespace {
// The console's code pages before zel changed them (0: not changed), put back at the end and on Ctrl+C.
UINT savedOutputCp = 0, savedInputCp = 0;

void RestoreConsole() {
    if (savedOutputCp != 0) SetConsoleOutputCP(savedOutputCp);
    if (savedInputCp != 0) SetConsoleCP(savedInputCp);
    savedOutputCp = savedInputCp = 0;
}

BOOL WINAPI OnConsoleBreak(DWORD) {
    RestoreConsole();
    return FALSE;  // and end as the console would have ended zel
}

// The C library's own reading of the wide command line (what a wide entry would be given), declared by no header.
struct StartupInfo {
    int newMode;
};
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** env, int expandWildcards, StartupInfo* info);

std::string Utf8(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.pop_back();  // the terminating zero
    return out;
}
}  // namespace

Session::Session() {
    // The C library would write CR LF for every LF and stop reading at a Ctrl+Z: zel's bytes are the same as on Linux.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // zel writes UTF-8 (degF, m3, um with their signs); a console shows it only in its UTF-8 code page. The console
    // is the user's window, shared with the shell: its pages are put back when zel ends.
    if (GetConsoleWindow() != nullptr) {
        savedOutputCp = GetConsoleOutputCP();
        savedInputCp = GetConsoleCP();
        SetConsoleOutputCP(CP_UTF8);
        SetConsoleCP(CP_UTF8);
        SetConsoleCtrlHandler(OnConsoleBreak, TRUE);
    }
}

Session::~Session() {
    std::fflush(stdout);  // what is still buffered reaches the console in its UTF-8 page
    RestoreConsole();
}

char** Arguments(int& argc, char** argv) {
    // The arguments as the user typed them, whatever the ANSI code page, on every Windows version: read wide and
    // written in UTF-8. Kept for the whole run, as argv is. No wildcard is expanded, as a Linux shell's quotes would
    // keep it.
    static std::vector<std::string> texts;
    static std::vector<char*> pointers;
    int wideCount = 0;
    wchar_t** wide = nullptr;
    wchar_t** env = nullptr;
    StartupInfo info{0};
    if (__wgetmainargs(&wideCount, &wide, &env, 0, &info) != 0 || wide == nullptr) return argv;
    for (int i = 0; i < wideCount; ++i) texts.push_back(Utf8(wide[i]));
    for (auto& t : texts) pointers.push_back(t.data());
    pointers.push_back(nullptr);
    argc = wideCount;
    return pointers.data();
}

bool ClosedPipe(int error) {
    // The C library reports a write into a pipe whose reader has gone as EINVAL, the system as ERROR_NO_DATA.
    return error == EPIPE || _doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE;
}

std::filesystem::path FilePath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
#else
Session::Session() = default;
Session::~Session() = default;

char** Arguments(int&, char** argv) { return argv; }

bool ClosedPipe(int error) { return error == EPIPE; }

std::filesystem::path FilePath(const std::string& utf8) { return utf8; }
#endif

}  // namespace zelcli::platform

