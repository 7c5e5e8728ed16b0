/*
 * Cuts the system's release text down to "major.minor" and builds the line that names the running
 * system.
 */
#include "config/os_version.h"

#include "config/platform.h"

#include <cstdio>

namespace {

// "major.minor" from a release text such as "6.1.0-18-amd64" or "14.2.1".
std::string MajorMinorOf(const std::string& release) {
    unsigned major = 0;
    unsigned minor = 0;
    // One number is enough: "14" gives "14.0", as minor keeps its zero. Empty text makes sscanf
    // return a negative value, hence "0.0".
    if (std::sscanf(release.c_str(), "%u.%u", &major, &minor) < 1) {
        return "0.0";
    }
    return std::to_string(major) + "." + std::to_string(minor);
}

} // namespace

std::string OsVersionText() {
    return MajorMinorOf(SystemReleaseText());
}

std::string OsVersionLine() {
#ifdef _WIN32
    return "Windows version: " + OsVersionText();
#else
    const std::string release = SystemReleaseText();
    return SystemName() + " version: " + (release.empty() ? OsVersionText() : release);
#endif
}
