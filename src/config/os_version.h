#pragma once

#include <string>

// "major.minor" of the running operating system, in decimal: the kernel release on Linux, the
// product version on macOS, the Windows version on Windows.
std::string OsVersionText();
