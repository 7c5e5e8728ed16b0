/*
 * Finds the mounted drives that belong to a unit, told by a pedals file in their active folder,
 * and describes them for the user. LocateUnit then points the program's paths at a drive, but only
 * where there is no choice to make.
 */
#include "config/unit_drive.h"

#include "config/firmware_version.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string_view>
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
        // The last character tells a volume from a folder of volumes, so empty places have to be
        // skipped before back() is called.
        if (IsPathDelimiter(place.back())) {
            if (HoldsPedalsFile(ToFsPath(place))) {
                drives.push_back(place);
            }
            continue;
        }
        std::error_code ec;
        for (fs::directory_iterator it(ToFsPath(place), ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code entryError;
            if (it->is_directory(entryError) && HoldsPedalsFile(it->path())) {
                drives.push_back(WithTrailingDelimiter(FromFsPath(it->path())));
            }
        }
    }
    // By the names of the folders, "VM2" before "VM2 (2)", whatever their delimiters sort as.
    std::sort(drives.begin(), drives.end(), [](const std::string& a, const std::string& b) {
        // Each entry ends in a delimiter, so cutting one character is in range. Left in, "/" would
        // sort after a space and put "VM2 (2)/" before "VM2/".
        return std::string_view(a).substr(0, a.size() - 1) <
               std::string_view(b).substr(0, b.size() - 1);
    });
    return drives;
}

TAppPaths UnitPaths(const std::string& root) {
    return MakeAppPaths(WithTrailingDelimiter(root) + "program");
}

TUnitDrive DescribeUnitDrive(const std::string& root) {
    TUnitDrive unit{WithTrailingDelimiter(root), VolumeLabel(root), std::nullopt};
    if (unit.Name.empty()) {
        // Without its delimiter "/media/USER/VM2/" yields the name "VM2"; the root "/" leaves
        // nothing, and Root itself is then the name.
        const std::string folder = unit.Root.substr(0, unit.Root.size() - 1);
        unit.Name = ExtractFileName(folder);
        if (unit.Name.empty()) {
            unit.Name = folder.empty() ? unit.Root : folder; // a drive root: "E:"
        }
    }
    try {
        unit.Firmware = ReadFirmwareVersion(UnitPaths(root).VersionFile);
    } catch (const std::exception&) {
        // An unreadable version.txt counts as none: the unit is still told by its name and
        // place.
    }
    return unit;
}

TAppPaths LocateUnit(TAppPaths paths, const std::vector<std::string>& drives) {
    std::error_code ec;
    // With two drives or more nothing tells which is meant, so the paths come back unchanged, as
    // they do with none.
    if (fs::is_directory(ToFsPath(paths.ActiveFolder), ec) || drives.size() != 1) {
        return paths;
    }
    const TAppPaths unit = UnitPaths(drives.front());
    paths.ActiveFolder = unit.ActiveFolder;
    paths.PedalsFile = unit.PedalsFile;
    paths.VersionFile = unit.VersionFile;
    return paths;
}
