#include "support/version_support.h"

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
    return FormatProgramVersion(ProgramFileVersion());
}
