#pragma once

#include "config/paths.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

// A fresh folder for one test, removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("velmora-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as the program's paths hold it (UTF-8, with a trailing delimiter).
    std::string Text() const { return FromFsPath(path_) + PathDelim; }
    // A file or folder in it; name is UTF-8 text and may hold "/" between its components.
    std::string File(const std::string& name) const {
        return FromFsPath((path_ / ToFsPath(name)).make_preferred());
    }

private:
    std::filesystem::path path_;
};

// The path with each "/" written as this system's own delimiter.
inline std::string Native(std::string path) {
    std::replace(path.begin(), path.end(), '/', PathDelim);
    return path;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names of the entries of a folder, in no particular order.
inline std::vector<std::string> EntryNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Sets the last-write time of a file or a folder. MinGW's C library cannot open a folder to
// set its time, so on Windows the system's own call does it.
inline void SetWriteTime(const std::filesystem::path& path, std::filesystem::file_time_type time) {
#ifdef _WIN32
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::int64_t kTicksFrom1601To1970 = 116'444'736'000'000'000;
    const auto since1970 = std::chrono::file_clock::to_sys(time).time_since_epoch();
    const auto ticks = std::chrono::duration_cast<Ticks>(since1970).count() + kTicksFrom1601To1970;
    FILETIME written{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    const HANDLE handle = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool set =
        handle != INVALID_HANDLE_VALUE && SetFileTime(handle, nullptr, nullptr, &written);
    const DWORD error = GetLastError();
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
    if (!set) {
        throw std::filesystem::filesystem_error(
            "cannot set the write time", path,
            std::error_code(static_cast<int>(error), std::system_category()));
    }
#else
    std::filesystem::last_write_time(path, time);
#endif
}
