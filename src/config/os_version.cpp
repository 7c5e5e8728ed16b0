#include "config/os_version.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#elif defined(__APPLE__)
#include <sys/sysctl.h>
#else
#include <sys/utsname.h>
#endif

namespace {

// "major.minor" from a release text such as "6.1.0-18-amd64" or "14.2.1".
std::string MajorMinorOf(const char* release) {
    unsigned major = 0;
    unsigned minor = 0;
    if (std::sscanf(release, "%u.%u", &major, &minor) < 1) {
        return "0.0";
    }
    return std::to_string(major) + "." + std::to_string(minor);
}

} // namespace

std::string OsVersionText() {
#ifdef _WIN32
    // GetVersionEx reports the version the program is manifested for; the kernel's own call does
    // not.
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll")) {
        if (const auto rtlGetVersion =
                reinterpret_cast<RtlGetVersionFn>(GetProcAddress(ntdll, "RtlGetVersion"))) {
            rtlGetVersion(&info);
        }
    }
    return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion);
#elif defined(__APPLE__)
    char release[64] = {};
    std::size_t size = sizeof(release);
    if (sysctlbyname("kern.osproductversion", release, &size, nullptr, 0) != 0) {
        return "0.0";
    }
    return MajorMinorOf(release);
#else
    utsname names{};
    if (uname(&names) != 0) {
        return "0.0";
    }
    return MajorMinorOf(names.release);
#endif
}
