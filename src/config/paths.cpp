#include "config/paths.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#include <vector>
#endif

namespace {

TAppPaths& Paths() {
    static TAppPaths paths;
    return paths;
}

} // namespace

bool IsPathDelimiter(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

std::string ExtractFolder(std::string_view path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathDelimiter(path[i - 1])) {
            return std::string(path.substr(0, i));
        }
    }
#ifdef _WIN32
    if (path.size() >= 2 && path[1] == ':') {
        return std::string(path.substr(0, 2));
    }
#endif
    return {};
}

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(ExtractFolder(path).size()));
}

std::string WithTrailingDelimiter(std::string_view folder) {
    std::string result(folder);
    if (result.empty() || !IsPathDelimiter(result.back())) {
        result += PathDelim;
    }
    return result;
}

TAppPaths MakeAppPaths(std::string_view programFile) {
    // The folder part keeps its trailing delimiter, so a program at a drive root gives the root
    // with one delimiter and a nested program gives its folder with one.
    TAppPaths paths;
    paths.AppFolder = WithTrailingDelimiter(ExtractFolder(programFile));
    paths.ActiveFolder = paths.AppFolder + "active" + PathDelim;
    paths.PedalsFile = paths.ActiveFolder + "pedals.txt";
    paths.VersionFile = paths.ActiveFolder + "version.txt";
    return paths;
}

std::string RunningProgramFile() {
#ifdef _WIN32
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
#elif defined(__APPLE__)
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> buffer(size + 1, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) {
        return {};
    }
    std::error_code ec;
    const auto resolved = std::filesystem::canonical(buffer.data(), ec);
    return ec ? std::string(buffer.data()) : FromFsPath(resolved);
#else
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : FromFsPath(self);
#endif
}

std::filesystem::path ToFsPath(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string FromFsPath(const std::filesystem::path& path) {
    const auto u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

void InitAppPaths() {
    SetAppPaths(MakeAppPaths(RunningProgramFile()));
}

void SetAppPaths(TAppPaths paths) {
    Paths() = std::move(paths);
}

const std::string& AppFolder() {
    return Paths().AppFolder;
}
const std::string& ActiveFolder() {
    return Paths().ActiveFolder;
}
const std::string& PedalsFile() {
    return Paths().PedalsFile;
}
const std::string& VersionFile() {
    return Paths().VersionFile;
}
