#include "config/os_version.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(OsVersionTest, IsTheKernelsMajorAndMinor) {
    std::istringstream release(ReadBytes("/proc/sys/kernel/osrelease"));
    unsigned major = 0;
    unsigned minor = 0;
    char dot = 0;
    release >> major >> dot >> minor;
    EXPECT_EQ(OsVersionText(), std::to_string(major) + "." + std::to_string(minor));
}

} // namespace
