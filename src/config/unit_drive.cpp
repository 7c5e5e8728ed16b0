#include "config/unit_drive.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

bool HoldsPedalsFile(const fs::path& root) {
    std::error_code ec;
    return fs::is_regular_file(root / "active" / "pedals.txt", ec);
}

} // namespace

std::vector<std::string> UnitDriveSearchPlaces() {
#ifdef _WIN32
    std::vector<std::string> roots;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        roots.push_back(std::string(1, letter) + ":\\");
    }
    return roots;
#elif defined(__APPLE__)
    return {"/Volumes"};
#else
    std::vector<std::string> places;
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0') {
        places.push_back(std::string("/media/") + user);
        places.push_back(std::string("/run/media/") + user);
    }
    places.emplace_back("/mnt");
    return places;
#endif
}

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

bool IsWritableFolder(const std::string& folder) {
#ifdef _WIN32
    return _waccess(ToFsPath(folder).c_str(), 2) == 0;
#else
    return access(ToFsPath(folder).c_str(), W_OK) == 0;
#endif
}
