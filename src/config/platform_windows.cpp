#include "config/local_time.h"
#include "config/paths.h"
#include "config/platform.h"
#include "config/unit_drive.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <fcntl.h>
#include <io.h>
#include <iterator>
#include <memory>
#include <string_view>
// The system's other headers need windows.h first.
// clang-format off
#include <windows.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on

namespace {

std::string Utf8Of(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating zero
    return text;
}

// The first ASCII punctuation character of a date or time as the system writes it for the
// user: the user's own choice in the regional settings, else their locale's. The C library's
// locales of MinGW programs know only "C", so they cannot tell.
template <typename Format> char SeparatorOfUserFormat(Format format, char fallback) {
    SYSTEMTIME sample{};
    sample.wYear = 2001;
    sample.wMonth = 12;
    sample.wDay = 31;
    sample.wHour = 13;
    sample.wMinute = 45;
    sample.wSecond = 56;
    wchar_t text[128] = {};
    if (format(sample, text, static_cast<int>(std::size(text))) > 0) {
        for (const wchar_t c : std::wstring_view(text)) {
            if (c < 128 && std::iswpunct(static_cast<wint_t>(c))) {
                return static_cast<char>(c);
            }
        }
    }
    return fallback;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    // The wide command line is split the way the C library split argv; should it ever not be
    // there, the narrow arguments are better than none.
    if (!wide || count != argc) {
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8Of(wide.get()[i]));
    }
    return arguments;
}

void SetBinaryMode(std::FILE* stream) {
    _setmode(_fileno(stream), _O_BINARY);
}

char LocaleDateSeparator() {
    return SeparatorOfUserFormat(
        [](const SYSTEMTIME& t, wchar_t* text, int size) {
            return GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &t, nullptr, text,
                                   size, nullptr);
        },
        '/');
}

char LocaleTimeSeparator() {
    return SeparatorOfUserFormat(
        [](const SYSTEMTIME& t, wchar_t* text, int size) {
            return GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &t, nullptr, text, size);
        },
        ':');
}

std::tm LocalCalendarTime(std::time_t moment) {
    std::tm tm{};
    localtime_s(&tm, &moment);
    return tm;
}

std::string SystemReleaseText() {
    // GetVersionEx reports the version the program is manifested for; the kernel's own call does
    // not. Its address goes through a function type without parameters to tell the compiler
    // that the cast is meant.
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll")) {
        if (const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFn>(
                reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlGetVersion")))) {
            rtlGetVersion(&info);
        }
    }
    return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion);
}

std::string SystemName() {
    return "Windows";
}

const char PathDelim = '\\';

bool IsPathDelimiter(char c) {
    return c == '\\' || c == '/';
}

std::size_t DrivePrefixLength(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

std::string RunningProgramFile() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            return {};
        }
        if (n < buffer.size()) {
            buffer.resize(n);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    return FromFsPath(std::filesystem::path(buffer));
}

std::vector<std::string> UnitDriveSearchPlaces() {
    std::vector<std::string> roots;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        roots.push_back(std::string(1, letter) + ":\\");
    }
    return roots;
}

std::string VolumeLabel(const std::string& root) {
    wchar_t label[MAX_PATH + 1] = {};
    const std::wstring volume = ToFsPath(WithTrailingDelimiter(root)).wstring();
    if (!GetVolumeInformationW(volume.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                               nullptr, 0)) {
        return {};
    }
    return Utf8Of(label);
}

bool IsWritableFolder(const std::string& folder) {
    return _waccess(ToFsPath(folder).c_str(), 2) == 0;
}

bool SameFileName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

std::string UserDataFolder() {
    const wchar_t* data = _wgetenv(L"LOCALAPPDATA");
    return data != nullptr ? Utf8Of(data) : std::string();
}

std::string FileDialogFallbackFolder() {
    PWSTR folder = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder);
    // The call allocates the text even when it fails.
    const std::string documents = SUCCEEDED(result) ? Utf8Of(folder) : std::string();
    CoTaskMemFree(folder);
    return documents;
}

TLockTry TryLockFile(const std::string& path, TLockHandle& handle) {
    const HANDLE file = CreateFileW(ToFsPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return TLockTry::Failed;
    }
    OVERLAPPED whole{};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                    MAXDWORD, &whole)) {
        const bool busy = GetLastError() == ERROR_LOCK_VIOLATION;
        CloseHandle(file);
        return busy ? TLockTry::Busy : TLockTry::Failed;
    }
    handle = reinterpret_cast<TLockHandle>(file);
    return TLockTry::Locked;
}

void UnlockFile(TLockHandle handle) {
    // Closing the handle lets go of the locks taken through it.
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}
