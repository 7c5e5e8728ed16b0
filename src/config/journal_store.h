#pragma once

#include "config/file_stamp.h"
#include "config/pedal_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A file's unsaved changes, kept aside while they are unsaved so that they outlive a crash.
struct TJournal {
    // The file as the changes were made on: as it was last read or written. A file that no
    // longer has these bytes has been saved (or changed) since, and the changes are stale.
    TFileStamp Base;
    // When the journal was written: milliseconds since 1970-01-01 UTC.
    std::int64_t WrittenMs = 0;
    // The seven actions as the file's lines would hold them.
    PerInput<TPedalText> Actions;

    bool operator==(const TJournal&) const = default;
};

// The folder of the journals, ending in a delimiter: "velmora-setwright/journals" in the user's
// data folder unless another has been set. Empty sets it back to that one.
std::string JournalsFolder();
void SetJournalsFolder(std::string folder);

// A file's journal: named as the file's folder of kept versions is, so that files of the same
// name on two units keep two journals.
std::string JournalPath(const std::string& filePath);

// The journal's bytes: a heading line, the base stamp, the time, the seven action lines in the
// configuration file's own form and a last line with a hash of all before it.
std::string JournalText(const TJournal& journal);
// The journal the bytes hold; nothing when they are not a whole, well-formed journal.
std::optional<TJournal> ParseJournal(std::string_view bytes);

// Replaces the file's journal in one step: a reader sees the old journal or the new one, never
// part of one. Throws FileError when it could not be written.
void WriteJournal(const std::string& filePath, const TJournal& journal);
// The file's journal when there is one that can be read whole and was made on the file as it is
// now. A journal that cannot be read, or that is stale, is removed.
std::optional<TJournal> PendingJournal(const std::string& filePath);
// Removes the file's journal; there being none is no failure, and a failure is not reported.
void RemoveJournal(const std::string& filePath);
