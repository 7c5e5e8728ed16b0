// What differs on macOS from the other Unix-likes; what they share is in platform_posix.cpp.
#include "config/platform.h"

#include <sys/sysctl.h>

std::string SystemReleaseText() {
    char release[64] = {};
    std::size_t size = sizeof(release);
    if (sysctlbyname("kern.osproductversion", release, &size, nullptr, 0) != 0) {
        return {};
    }
    return release;
}
