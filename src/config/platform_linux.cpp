// What differs on Linux and the other Unix-likes from macOS; what they share with it is in
// platform_posix.cpp.
#include "config/paths.h"
#include "config/platform.h"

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

std::string RunningProgramFile() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : FromFsPath(self);
}
