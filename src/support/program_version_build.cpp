// Where programs carry no version resource, the program's version is the one it was built as.
#include "support/version_support.h"
#include "version.h"

std::optional<TFileVersion> ProgramFileVersion() {
    return TFileVersion{VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR, VELMORA_VERSION_PATCH,
                        VELMORA_VERSION_BUILD};
}
