#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The longest name a setup may have, in characters: with ".txt" it stays a file name that every
// system takes, in a folder whose path leaves room for it.
inline constexpr std::size_t kMaxSetupNameLength = 60;

// Whether a name can be a setup's, and if not, why. A setup's name is its file's name, less
// ".txt", on every system: a setup folder copied from one system to another stays whole.
enum class TSetupName {
    Fine,
    Empty,
    TooLong,   // more than kMaxSetupNameLength characters
    Separator, // "/" or "\"
    Forbidden, // one of < > : " | ? *, which Windows does not take in a file name
    Control,   // a control character, or bytes that are not UTF-8 text
    Edges,     // begins or ends with a dot or a space: ".", "..", a hidden file, or a name that
               // Windows would cut short
    Reserved,  // a device's name on Windows (CON, NUL, COM1, ...), also with an extension
    Starter,   // the name of a setup that comes with the program
    Kept,      // the name of a setup kept already
};

// The rules of a file name alone; never Starter or Kept.
TSetupName CheckSetupName(std::string_view name);

// The folder of the setups the user keeps, ending in a delimiter: "velmora-setwright/setups"
// in the user's data folder unless another has been set. Empty sets it back to that one.
std::string SetupsFolder();
void SetSetupsFolder(std::string folder);

// A setup the user keeps: a configuration file in the setups folder named after it.
struct TKeptSetup {
    std::string Name;
    std::string Path;

    bool operator==(const TKeptSetup&) const = default;
};

// The kept setups, in the order of their names (letters compared without regard to case). Only
// files named NAME.txt whose NAME passes CheckSetupName count.
std::vector<TKeptSetup> ListKeptSetups();
// The file of the kept setup of that name, which must pass CheckSetupName.
std::string KeptSetupPath(std::string_view name);

// Writes the setup's file in one step, replacing one of that name. Throws FileError.
void WriteKeptSetup(std::string_view name, std::string_view bytes);
// Gives a kept setup another name; refuses a name that another setup's file has. Throws
// FileError.
void RenameKeptSetup(std::string_view name, std::string_view newName);
// Throws FileError when the file is there and cannot be removed.
void DeleteKeptSetup(std::string_view name);
