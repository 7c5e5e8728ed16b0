/*
 * Turns the version constants fixed at compile time into dotted text, passing them through an
 * optional so that the formatter can also handle none.
 */
#include "support/version_support.h"

#include "version.h"

std::optional<TFileVersion> BuildFileVersion() {
    // The same numbers go into the Windows version resource, so both always agree.
    return TFileVersion{VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR, VELMORA_VERSION_PATCH,
                        VELMORA_VERSION_BUILD};
}

std::string FormatProgramVersion(const std::optional<TFileVersion>& version) {
    // BuildFileVersion always fills the value, so only another caller's empty optional takes this
    // branch.
    if (!version) {
        return "No build information available";
    }
    return std::to_string(version->Major) + '.' + std::to_string(version->Minor) + '.' +
           std::to_string(version->Release) + '.' + std::to_string(version->Build);
}

std::string GetProgramVersion() {
    return FormatProgramVersion(BuildFileVersion());
}
