/*
 * Recognises mounted volumes by the marker file active/pedals.txt and points the active folder and
 * its files at such a volume. FindUnitDrives yields roots that end in a delimiter, and LocateUnit
 * needs that ending when it appends a name to the root. Lookup errors count as "not found".
 */
#include "config/unit_drive.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool HoldsPedalsFile(const fs::path& root) {
    std::error_code ec;
    return fs::is_regular_file(root / "active" / "pedals.txt", ec);
}

} // namespace

std::vector<std::string> FindUnitDrives(const std::vector<std::string>& places) {
    std::vector<std::string> drives;
    for (const std::string& place : places) {
        if (place.empty()) {
            continue;
        }
        if (IsPathDelimiter(place.back())) {
            if (HoldsPedalsFile(ToFsPath(place))) {
                drives.push_back(place);
            }
            continue;
        }
        std::error_code ec;
        // A missing or unreadable place ends this loop through ec; a bad entry sets only
        // entryError, so later volumes are still tried.
        for (fs::directory_iterator it(ToFsPath(place), ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code entryError;
            if (it->is_directory(entryError) && HoldsPedalsFile(it->path())) {
                drives.push_back(WithTrailingDelimiter(FromFsPath(it->path())));
            }
        }
    }
    return drives;
}

TAppPaths LocateUnit(TAppPaths paths, const std::vector<std::string>& drives) {
    std::error_code ec;
    if (fs::is_directory(ToFsPath(paths.ActiveFolder), ec) || drives.size() != 1) {
        return paths;
    }
    const TAppPaths unit = MakeAppPaths(drives.front() + "program");
    paths.ActiveFolder = unit.ActiveFolder;
    paths.PedalsFile = unit.PedalsFile;
    paths.VersionFile = unit.VersionFile;
    return paths;
}
