/*
 * Keeps each of the user's setups as one text file in the setups folder, with no index beside it:
 * the folder's listing is the list of setups, and a file's name less its suffix is the setup's
 * name. CheckSetupName decides which names count, and ListKeptSetups applies it to what it finds.
 * The functions that write, rename or delete build the path from the name without checking it, so
 * callers check first. The folder's location is the only state held in memory.
 */
#include "config/setup_store.h"

#include "config/file_error.h"
#include "config/file_io.h"
#include "config/paths.h"
#include "config/platform.h"
#include "config/store_folder.h"
#include "config/text.h"
#include "config/version_store.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSetupFileSuffix = ".txt";

TStoreFolder& Setups() {
    static TStoreFolder folder("setups");
    return folder;
}

// What Windows takes for a device in any folder, whatever follows the name's first dot.
bool IsReservedName(std::string_view name) {
    // Only the part before the first dot counts, less its trailing spaces: "NUL.old" gives "nul"
    // and "con .x" gives "con", both reserved.
    std::string base = LowerCase(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') {
        base.pop_back();
    }
    constexpr std::array<std::string_view, 6> kDevices = {"con", "prn",    "aux",
                                                          "nul", "conin$", "conout$"};
    if (std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end()) {
        return true;
    }
    // Exactly four characters are wanted, so "com1" is reserved while "com10" and "comb" are not.
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) &&
           base[3] >= '0' && base[3] <= '9';
}

// C0, DEL and C1 controls; false for bytes that are not a whole UTF-8 character.
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    // U+0080 to U+009F are encoded as C2 80 to C2 9F, hence the bound on the second byte; C2 A0,
    // the no-break space, is no control.
    return (character.size() == 1 && (lead < 0x20 || lead == 0x7F)) ||
           (character.size() == 2 && lead == 0xC2 &&
            static_cast<unsigned char>(character[1]) < 0xA0);
}

fs::path SetupFile(std::string_view name) {
    // Plain joining works because SetupsFolder ends in a delimiter.
    return ToFsPath(SetupsFolder() + std::string(name) + std::string(kSetupFileSuffix));
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // When either file is missing, equivalent reports an error and returns false, so a new name
    // that is still free is not the same file.
    return fs::equivalent(a, b, ec);
}

} // namespace

// Returns the first fault met: the characters are checked from left to right, then the length, the
// edges and the device names. A name with several faults reports just one of them.
TSetupName CheckSetupName(std::string_view name) {
    if (name.empty()) {
        return TSetupName::Empty;
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++characters) {
        const std::size_t length = Utf8SequenceLength(name, i);
        // A length of 0 must be caught here: IsControl reads the first byte of what it is given,
        // and the loop would not advance.
        if (length == 0 || IsControl(name.substr(i, length))) {
            return TSetupName::Control;
        }
        if (length == 1) {
            const char c = name[i];
            if (c == '/' || c == '\\') {
                return TSetupName::Separator;
            }
            if (std::string_view("<>:\"|?*").find(c) != std::string_view::npos) {
                return TSetupName::Forbidden;
            }
        }
        i += length;
    }
    // Counts characters, not bytes: 60 two-byte letters take 120 bytes and still pass.
    if (characters > kMaxSetupNameLength) {
        return TSetupName::TooLong;
    }
    const auto edge = [](char c) { return c == '.' || c == ' '; };
    if (edge(name.front()) || edge(name.back())) {
        return TSetupName::Edges;
    }
    if (IsReservedName(name)) {
        return TSetupName::Reserved;
    }
    return TSetupName::Fine;
}

std::string SetupsFolder() {
    return Setups().Path();
}

void SetSetupsFolder(std::string folder) {
    Setups().Set(folder);
}

std::vector<TKeptSetup> ListKeptSetups() {
    std::vector<TKeptSetup> setups;
    std::error_code ec;
    // A folder that is missing or cannot be opened gives an empty list, not an error.
    for (fs::directory_iterator it(ToFsPath(SetupsFolder()), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code entryError;
        const std::string file = FromFsPath(it->path().filename());
        // The suffix is compared with its case, so "Blues.TXT" is left out. An entry whose type
        // cannot be read is skipped as well.
        if (!it->is_regular_file(entryError) || !file.ends_with(kSetupFileSuffix)) {
            continue;
        }
        const std::string name = file.substr(0, file.size() - kSetupFileSuffix.size());
        if (CheckSetupName(name) == TSetupName::Fine) {
            setups.push_back({name, FromFsPath(it->path())});
        }
    }
    std::sort(setups.begin(), setups.end(), [](const TKeptSetup& a, const TKeptSetup& b) {
        const std::string lowerA = LowerCase(a.Name);
        const std::string lowerB = LowerCase(b.Name);
        // Names that differ only in case fall back to a byte comparison, which puts "Blues" before
        // "blues", so the order does not depend on how the folder is read.
        return lowerA != lowerB ? lowerA < lowerB : a.Name < b.Name;
    });
    return setups;
}

std::string KeptSetupPath(std::string_view name) {
    return FromFsPath(SetupFile(name));
}

void WriteKeptSetup(std::string_view name, std::string_view bytes) {
    // Made before the write, so that the first setup kept has a folder to go to.
    MakeFolder(ToFsPath(SetupsFolder()));
    ReplaceFileContent(KeptSetupPath(name), bytes);
}

void RenameKeptSetup(std::string_view name, std::string_view newName) {
    const fs::path from = SetupFile(name);
    const fs::path to = SetupFile(newName);
    std::error_code ec;
    // A rename replaces what it is given; another setup must not go that way. The same file
    // under another case of its name, on a system that does not tell them apart, is this one.
    const bool sameFile = IsSameFile(from, to);
    if (fs::exists(to, ec) && !sameFile) {
        throw FileError("A setup named " + std::string(newName) + " is kept already");
    }
    // Where only the case changes, some systems take a rename to the same file for nothing
    // to do: it goes by a name of its own first.
    if (sameFile) {
        const fs::path between = SetupFile(std::string(name) + ".renaming");
        fs::rename(from, between, ec);
        if (!ec) {
            fs::rename(between, to, ec);
        }
        if (ec) {
            // A separate error code, so that the throw below reports why the rename failed and not
            // how the way back went.
            std::error_code back;
            fs::rename(between, from, back);
        }
    } else {
        fs::rename(from, to, ec);
    }
    if (ec) {
        throw FileError(ec.message());
    }
}

void DeleteKeptSetup(std::string_view name) {
    std::error_code ec;
    // Removing a file that is not there sets no error, so deleting a setup already gone succeeds.
    fs::remove(SetupFile(name), ec);
    if (ec) {
        throw FileError(ec.message());
    }
}
