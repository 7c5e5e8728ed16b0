/*
 * Turns a file's unsaved actions into a checksummed text and back, and keeps that text in a
 * journal file. WriteJournal goes through JournalText and PendingJournal through ParseJournal, so
 * those two must agree on prefixes and line order. PendingJournal also compares the stored base
 * stamp with the file's present one and drops the journal when they differ. The folder is shared
 * state behind Journals, and JournalPath asks for it anew on each call, so a change of folder
 * takes effect at once.
 */
#include "config/journal_store.h"

#include "config/file_error.h"
#include "config/file_io.h"
#include "config/file_service.h"
#include "config/paths.h"
#include "config/store_folder.h"
#include "config/version_store.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeading = "velmora-setwright unsaved changes 1";
constexpr std::string_view kBase = "base ";
constexpr std::string_view kWritten = "written ";
constexpr std::string_view kEnd = "end ";
// Heading, base, written, seven actions, end.
constexpr std::size_t kLineCount = 3 + kInputCount + 1;

TStoreFolder& Journals() {
    static TStoreFolder folder("journals");
    return folder;
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminating zero. The zero padding matters, as ParseJournal insists
    // on 16 digits: 255 becomes "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The whole text as one number, or nothing: no sign, no spaces, nothing after it.
template <typename T> std::optional<T> Number(std::string_view text, int base = 10) {
    if (text.empty()) {
        return std::nullopt;
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // from_chars stops at the first character it cannot use, so "12x" reads as 12 without an
    // error; only the check of stop refuses it. A value too large for T comes back as an error.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string_view> After(std::string_view line, std::string_view prefix) {
    if (!line.starts_with(prefix)) {
        return std::nullopt;
    }
    return line.substr(prefix.size());
}

std::optional<TFileStamp> ParseBase(std::string_view text) {
    // "0" for a file that did not exist, or "1 SIZE HASH".
    if (text == "0") {
        return TFileStamp{};
    }
    if (!text.starts_with("1 ")) {
        return std::nullopt;
    }
    text.remove_prefix(2);
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const auto size = Number<std::uintmax_t>(text.substr(0, space));
    // Everything after the first space must be the hash, so a third field, as in "1 120 ab cd",
    // makes Number fail on the inner space.
    const auto hash = Number<std::uint64_t>(text.substr(space + 1), 16);
    if (!size || !hash) {
        return std::nullopt;
    }
    return TFileStamp{true, *size, *hash};
}

} // namespace

std::string JournalsFolder() {
    return Journals().Path();
}

void SetJournalsFolder(std::string folder) {
    Journals().Set(folder);
}

std::string JournalPath(const std::string& filePath) {
    return JournalsFolder() + VersionGroupName(filePath) + ".journal";
}

std::string JournalText(const TJournal& journal) {
    std::string text(kHeading);
    text += '\n';
    text += kBase;
    text += journal.Base.Exists
                ? "1 " + std::to_string(journal.Base.Size) + " " + Hex(journal.Base.Hash)
                : "0";
    text += '\n';
    text += kWritten;
    text += std::to_string(journal.WrittenMs);
    text += '\n';
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        text += TFileService::MakeLine(journal.Actions[n], n);
        text += '\n';
    }
    // Taken before the end line is added, so the hash covers the text up to and including the
    // newline in front of "end ".
    const std::uint64_t hash = Fnv1a64(text);
    text += kEnd;
    text += Hex(hash);
    text += '\n';
    return text;
}

std::optional<TJournal> ParseJournal(std::string_view bytes) {
    // With a newline certain at the end, the find below cannot miss, and end + 1 moves start on
    // each time. Empty input is refused here too.
    if (!bytes.ends_with('\n')) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\n', start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    // Once the count is right, the fixed indexes below are in range: 0 to 2 for the head, 3 to 9
    // for the actions, 10 for the end line.
    if (lines.size() != kLineCount || lines[0] != kHeading) {
        return std::nullopt;
    }
    // The hash covers every byte before the last line: a journal cut short or changed is not
    // taken, not even in part.
    const std::size_t hashed = bytes.size() - lines.back().size() - 1;
    // The hashed length leaves out the last line and its newline. That line has 20 characters, so
    // in a journal of 400 bytes the first 379 are hashed.
    const auto end = After(lines.back(), kEnd);
    // The length is checked by itself because Number would also take a hash with its leading zeros
    // missing. Digits that do not parse give an empty optional, which equals no hash.
    if (!end || end->size() != 16 ||
        Number<std::uint64_t>(*end, 16) != Fnv1a64(bytes.substr(0, hashed))) {
        return std::nullopt;
    }
    TJournal journal;
    const auto base = After(lines[1], kBase);
    const auto written = After(lines[2], kWritten);
    // A missing prefix is passed on as an empty optional, so the one check below covers both a
    // wrong prefix and a bad value.
    const std::optional<TFileStamp> stamp = base ? ParseBase(*base) : std::nullopt;
    const auto time = written ? Number<std::int64_t>(*written) : std::nullopt;
    if (!stamp || !time) {
        return std::nullopt;
    }
    journal.Base = *stamp;
    journal.WrittenMs = *time;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const std::string line(lines[static_cast<std::size_t>(3 + n - kFirstInput)]);
        // A line must name the input whose place it stands in, so swapped or repeated action lines
        // are refused even when the hash fits.
        if (TFileService::InputOfLine(line) != n) {
            return std::nullopt;
        }
        // Read as the configuration file's lines are.
        TFileService reader;
        reader.LoadBytes(line);
        journal.Actions[n] = reader.Pedals[n];
    }
    return journal;
}

void WriteJournal(const std::string& filePath, const TJournal& journal) {
    MakeFolder(ToFsPath(JournalsFolder()));
    ReplaceFileContent(JournalPath(filePath), JournalText(journal));
}

std::optional<TJournal> PendingJournal(const std::string& filePath) {
    const std::string path = JournalPath(filePath);
    std::error_code ec;
    // With an error code, exists answers false instead of throwing: a path that cannot be checked
    // counts as no journal, and nothing is removed.
    if (!fs::exists(ToFsPath(path), ec)) {
        return std::nullopt;
    }
    std::optional<TJournal> journal;
    try {
        journal = ParseJournal(ReadWholeFile(path));
    } catch (const std::exception&) {
        // Unreadable is as good as torn.
    }
    // The empty case is tested first, as the comparison reads through the optional. A journal made
    // while the file did not exist goes stale once the file is there.
    if (!journal || journal->Base != StampOfFile(filePath)) {
        RemoveJournal(filePath);
        return std::nullopt;
    }
    return journal;
}

void RemoveJournal(const std::string& filePath) {
    std::error_code ec;
    fs::remove(ToFsPath(JournalPath(filePath)), ec);
}
