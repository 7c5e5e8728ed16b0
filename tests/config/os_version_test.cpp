#include "config/os_version.h"
#include "temp_folder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>

namespace {

#ifdef _WIN32
// The version that the system itself keeps in the page that it shares with every process
// (KUSER_SHARED_DATA), which no compatibility setting of the program changes.
std::string KernelVersion() {
    constexpr std::uintptr_t kSharedData = 0x7FFE0000;
    const auto major = *reinterpret_cast<const volatile std::uint32_t*>(kSharedData + 0x26C);
    const auto minor = *reinterpret_cast<const volatile std::uint32_t*>(kSharedData + 0x270);
    return std::to_string(major) + "." + std::to_string(minor);
}
#else
std::string KernelVersion() {
    std::istringstream release(ReadBytes("/proc/sys/kernel/osrelease"));
    unsigned major = 0;
    unsigned minor = 0;
    char dot = 0;
    release >> major >> dot >> minor;
    return std::to_string(major) + "." + std::to_string(minor);
}
#endif

TEST(OsVersionTest, IsTheSystemsOwnMajorAndMinor) {
    EXPECT_EQ(OsVersionText(), KernelVersion());
}

// The log's line names the system it ran on: Windows keeps the line it always had, and a Linux
// kernel's numbers are not passed off as a Windows version.
TEST(OsVersionTest, TheLogsLineNamesTheSystem) {
#ifdef _WIN32
    EXPECT_EQ(OsVersionLine(), "Windows version: " + KernelVersion());
#elif defined(__APPLE__)
    EXPECT_TRUE(OsVersionLine().starts_with("macOS version: ")) << OsVersionLine();
#else
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    EXPECT_EQ(OsVersionLine(), firstLine(ReadBytes("/proc/sys/kernel/ostype")) + " version: " +
                                   firstLine(ReadBytes("/proc/sys/kernel/osrelease")));
    EXPECT_TRUE(OsVersionLine().starts_with("Linux version: ")) << OsVersionLine();
#endif
}

} // namespace
