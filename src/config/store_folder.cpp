/*
 * Works out where the program's own data goes: Path builds the default at each call unless Set has
 * stored another folder.
 */
#include "config/store_folder.h"

#include "config/paths.h"
#include "config/platform.h"

std::string ProgramDataFolder() {
    return WithTrailingDelimiter(UserDataFolder()) + "velmora-setwright" + PathDelim;
}

std::string TStoreFolder::Path() const {
    return set_.empty() ? ProgramDataFolder() + name_ + PathDelim : set_;
}

void TStoreFolder::Set(std::string_view folder) {
    set_ = folder.empty() ? std::string() : WithTrailingDelimiter(folder);
}
