/*
 * Derives the program's folders and files from its own location, and splits and converts path
 * texts. InitAppPaths sends the running program's path through MakeAppPaths into one static
 * record, whose members the getters return by reference. Until InitAppPaths or SetAppPaths has
 * run, those texts are empty.
 */
#include "config/paths.h"

#include "config/platform.h"

#include <filesystem>
#include <system_error>

namespace {

TAppPaths& Paths() {
    static TAppPaths paths;
    return paths;
}

} // namespace

std::string ExtractFolder(std::string_view path) {
    // i is one past the character looked at, so the unsigned counter can end at 0: "a/b" stops at
    // 2 and gives "a/".
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathDelimiter(path[i - 1])) {
            return std::string(path.substr(0, i));
        }
    }
    return std::string(path.substr(0, DrivePrefixLength(path)));
}

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(ExtractFolder(path).size()));
}

std::string WithTrailingDelimiter(std::string_view folder) {
    std::string result(folder);
    // back() needs a character, so empty is tested first; an empty text becomes the delimiter
    // alone.
    if (result.empty() || !IsPathDelimiter(result.back())) {
        result += PathDelim;
    }
    return result;
}

TAppPaths MakeAppPaths(std::string_view programFile) {
    // The folder part keeps its trailing delimiter, so a program at a drive root gives the root
    // with one delimiter and a nested program gives its folder with one.
    TAppPaths paths;
    paths.AppFolder = WithTrailingDelimiter(ExtractFolder(programFile));
    paths.ActiveFolder = paths.AppFolder + "active" + PathDelim;
    paths.PedalsFile = paths.ActiveFolder + "pedals.txt";
    paths.VersionFile = paths.ActiveFolder + "version.txt";
    return paths;
}

std::filesystem::path ToFsPath(std::string_view text) {
    // The char8_t string makes the path read the bytes as UTF-8; from a plain string, Windows
    // would use the ANSI code page.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string FromFsPath(const std::filesystem::path& path) {
    const auto u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

void InitAppPaths() {
    SetAppPaths(MakeAppPaths(RunningProgramFile()));
}

void SetAppPaths(TAppPaths paths) {
    Paths() = std::move(paths);
}

const TAppPaths& AppPaths() {
    return Paths();
}
const std::string& AppFolder() {
    return Paths().AppFolder;
}
const std::string& ActiveFolder() {
    return Paths().ActiveFolder;
}
const std::string& PedalsFile() {
    return Paths().PedalsFile;
}
const std::string& VersionFile() {
    return Paths().VersionFile;
}
