// What differs on Linux and the other Unix-likes from macOS; what they share with it is in
// platform_posix.cpp.
#include "config/paths.h"
#include "config/platform.h"
#include "config/unit_drive.h"

#include <cstdlib>
#include <filesystem>
#include <sys/utsname.h>
#include <system_error>

std::string SystemReleaseText() {
    utsname names{};
    if (uname(&names) != 0) {
        return {};
    }
    return names.release;
}

std::string SystemName() {
    utsname names{};
    if (uname(&names) != 0 || names.sysname[0] == '\0') {
        return "Linux";
    }
    return names.sysname;
}

std::string RunningProgramFile() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : FromFsPath(self);
}

std::vector<std::string> UnitDriveSearchPlaces() {
    std::vector<std::string> places;
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0') {
        places.push_back(std::string("/media/") + user);
        places.push_back(std::string("/run/media/") + user);
    }
    places.emplace_back("/mnt");
    return places;
}

std::string UserDataFolder() {
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return data;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share";
    }
    return {};
}
