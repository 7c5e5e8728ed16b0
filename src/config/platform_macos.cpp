// What differs on macOS from the other Unix-likes; what they share is in platform_posix.cpp.
#include "config/paths.h"
#include "config/platform.h"
#include "config/unit_drive.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mach-o/dyld.h>
#include <sys/sysctl.h>
#include <system_error>
#include <vector>

std::string SystemReleaseText() {
    char release[64] = {};
    std::size_t size = sizeof(release);
    // size goes in as the buffer's capacity; a longer version text makes the call fail rather than
    // be cut.
    if (sysctlbyname("kern.osproductversion", release, &size, nullptr, 0) != 0) {
        return {};
    }
    return release;
}

std::string SystemName() {
    return "macOS";
}

std::string RunningProgramFile() {
    uint32_t size = 0;
    // A size of 0 makes this call fail on purpose: it stores the needed length in size, which the
    // buffer and the second call then use.
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> buffer(size + 1, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) {
        return {};
    }
    std::error_code ec;
    const auto resolved = std::filesystem::canonical(buffer.data(), ec);
    // When links cannot be resolved, the path as the system reported it is still returned.
    return ec ? std::string(buffer.data()) : FromFsPath(resolved);
}

std::vector<std::string> UnitDriveSearchPlaces() {
    return {"/Volumes"};
}

std::string UserDataFolder() {
    // An empty HOME counts as unset; otherwise the result would be a folder at the root.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/Library/Application Support";
    }
    return {};
}
