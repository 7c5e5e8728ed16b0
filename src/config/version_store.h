#pragma once

#include "config/store_folder.h"

#include <string>
#include <string_view>
#include <vector>

// How many earlier versions of one file are kept; the oldest beyond these are deleted.
inline constexpr int kMaxKeptVersions = 50;

// One kept version of a file.
struct TKeptVersion {
    std::string Path; // the version's own file
    std::string When; // local time it was kept, "YYYY-MM-DD HH:MM:SS.mmm"
};

// The folder that holds the kept versions, ending in a delimiter: "velmora-setwright/versions"
// in the user's data folder unless another has been set.
std::string VersionsFolder();
// Sets the versions folder; empty goes back to the one in the user's data folder.
void SetVersionsFolder(std::string folder);

// The folder name of a file's versions: its unit's folder, the active folder and its own name,
// made safe as a folder name, then a short hash of its full path, so that files of the same name
// on two units stay apart.
std::string VersionGroupName(const std::string& filePath);

// Keeps the bytes as the newest version of the file, named by the local time, and deletes the
// oldest beyond kMaxKeptVersions. Returns the new version's path; throws FileError when it could
// not be written.
std::string KeepVersion(const std::string& filePath, std::string_view bytes);

// The file's kept versions, newest first.
std::vector<TKeptVersion> ListVersions(const std::string& filePath);
