#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The four numbers of a program version: major, minor, release, build.
struct TFileVersion {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Release = 0;
    std::uint16_t Build = 0;
};

// The running program's own version: on Windows from its version resource (none without one),
// elsewhere the version it was built as.
std::optional<TFileVersion> ProgramFileVersion();

// "major.minor.release.build" in decimal, or "No build information available" without a version.
std::string FormatProgramVersion(const std::optional<TFileVersion>& version);

// The program's own version as the About box shows it.
std::string GetProgramVersion();
