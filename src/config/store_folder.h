#pragma once

#include <string>
#include <string_view>

// The program's folder in the user's data folder, ending in a delimiter: "velmora-setwright".
std::string ProgramDataFolder();

// One folder of the program's own data (its kept versions, journals, setups): the one of that
// name in ProgramDataFolder, unless another has been set for it.
class TStoreFolder {
public:
    explicit TStoreFolder(std::string_view name) : name_(name) {}

    // The folder, ending in a delimiter.
    std::string Path() const;
    // Sets the folder; empty goes back to the one in the user's data folder.
    void Set(std::string_view folder);

private:
    std::string name_;
    std::string set_;
};
