// What differs on Linux and the other Unix-likes from macOS; what they share with it is in
// platform_posix.cpp.
#include "config/platform.h"

#include <sys/utsname.h>

std::string SystemReleaseText() {
    utsname names{};
    if (uname(&names) != 0) {
        return {};
    }
    return names.release;
}
