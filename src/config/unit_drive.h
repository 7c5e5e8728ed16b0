#pragma once

#include "config/paths.h"

#include <optional>
#include <string>
#include <vector>

// Where the unit's drive may be mounted on this system: folders whose sub-folders are mounted
// volumes (Linux: /media/USER, /run/media/USER and /mnt; macOS: /Volumes), or the volumes
// themselves (Windows: the drive roots).
std::vector<std::string> UnitDriveSearchPlaces();

// The roots of the mounted volumes, among the places given, that hold active/pedals.txt, each
// ending in a delimiter, in the order of their names. A place that ends in a delimiter is a
// volume itself; any other place holds volumes as its sub-folders.
std::vector<std::string> FindUnitDrives(const std::vector<std::string>& places);

// The label the system gives the volume at root; empty where the system names a volume by the
// folder it is mounted on (Linux, macOS) or the volume has none.
std::string VolumeLabel(const std::string& root);

// A unit's drive as the user tells it from another.
struct TUnitDrive {
    std::string Root; // where it is mounted, ending in a delimiter
    std::string Name; // its label, else the name of the folder it is mounted on, else Root
    // The firmware version its version.txt gives (as the About box reads it); none when the
    // file is missing, too short or cannot be read.
    std::optional<std::string> Firmware;
};
TUnitDrive DescribeUnitDrive(const std::string& root);

// The paths of the unit whose drive's root this is: its active folder and files.
TAppPaths UnitPaths(const std::string& root);

// The program's paths, with the unit's own active folder when the program does not sit on the
// unit's drive: when paths has no active folder and exactly one unit drive is found, its active
// folder and files take the place of those beside the program. The program's own folder stays.
TAppPaths LocateUnit(TAppPaths paths, const std::vector<std::string>& drives);

// True when files can be created in the folder.
bool IsWritableFolder(const std::string& folder);
