#pragma once

#include <string>

// "major.minor" of the running operating system, in decimal: the kernel release on Linux, the
// product version on macOS, the Windows version on Windows.
std::string OsVersionText();

// The error log's line that names the running system, without its line end. On Windows
// "Windows version: " and OsVersionText, the line the log has always had; elsewhere the system's
// name and its release as the system writes it ("Linux version: 6.1.0-18-amd64", "macOS
// version: 14.2.1"), where a kernel's major and minor alone would pass for a Windows version.
std::string OsVersionLine();
