#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The program's two name texts.
inline constexpr std::string_view AppName = "Velmora Setwright App";
inline constexpr std::string_view AppTitle = "Velmora Setwright App (Win)";

// The platform's path delimiter. Defined with the rest of what differs by system
// (config/platform.h), as are IsPathDelimiter and RunningProgramFile.
extern const char PathDelim;

// True for a character that separates path components on this platform.
bool IsPathDelimiter(char c);

// The folders and files the program uses, derived from where the program itself is. Nothing is
// checked for existence: the unit's drive may not be attached.
struct TAppPaths {
    std::string AppFolder;    // folder of the program, ending in one delimiter
    std::string ActiveFolder; // AppFolder + "active" + delimiter
    std::string PedalsFile;   // ActiveFolder + "pedals.txt"
    std::string VersionFile;  // ActiveFolder + "version.txt"
};

// The paths for a program whose own file is at programFile.
TAppPaths MakeAppPaths(std::string_view programFile);

// Full path of the running program's own file; empty when the platform does not tell.
std::string RunningProgramFile();

// Computes the paths from the running program once, at start-up, before any window exists.
void InitAppPaths();
// Sets the paths explicitly (start-up code that locates the unit elsewhere, tests).
void SetAppPaths(TAppPaths paths);

// The paths as set, and each of them.
const TAppPaths& AppPaths();
const std::string& AppFolder();
const std::string& ActiveFolder();
const std::string& PedalsFile();
const std::string& VersionFile();

// Folder part of a path, up to and including its last delimiter; empty when it has none.
std::string ExtractFolder(std::string_view path);
// Last component of a path, after its last delimiter.
std::string ExtractFileName(std::string_view path);
// The text with one delimiter appended unless it already ends in one.
std::string WithTrailingDelimiter(std::string_view folder);

// Paths are held as UTF-8 text; these convert to and from the file system's own form.
std::filesystem::path ToFsPath(std::string_view text);
std::string FromFsPath(const std::filesystem::path& path);
