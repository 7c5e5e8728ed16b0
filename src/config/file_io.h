#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// The most a configuration file may hold. A unit's file is a few kilobytes; anything near this
// is not one, and reading it would only take memory and time.
inline constexpr std::size_t kMaxConfigFileBytes = 16 * 1024 * 1024;

// Reads a whole file into memory. Only a regular file (or a link to one) of at most
// kMaxConfigFileBytes is read; a FIFO or device is refused without waiting on it. Throws
// FileError with the system's message, or a message of its own for a file of the wrong kind or
// size, on failure.
std::string ReadWholeFile(const std::string& path);

// Reads an open stream, such as standard input, to its end; at most kMaxConfigFileBytes.
std::string ReadWholeStream(std::FILE* stream);

// The start of the message of a save whose file, read back from the drive, differs from what was
// written; a short detail (sizes, or where the bytes first differ) follows it.
inline constexpr std::string_view kDriveDidNotKeepMessage =
    "The unit's drive did not keep what was written: ";

// What the system's message of a full drive gets when the new file could not be written: a
// drive with room for the new file alone may still be too full for a save.
inline constexpr std::string_view kRoomForBothNote =
    "; a save writes the new file beside the old one before it replaces it, so the drive needs "
    "room for both";

// What follows the system's message when the new file had already taken the old one's place
// and could not then be written through to the drive: the save may or may not have happened.
inline constexpr std::string_view kNotConfirmedNote =
    " after the new file had replaced the old one; the save is not confirmed: the drive may or "
    "may not hold the new file";

// Replaces the file at path with content so that the old file stays whole until the new one is
// complete: the content goes to a temporary file in the same folder, is flushed to disk, read
// back past the system's cache where the file system allows it and compared with content (a
// difference fails the save with kDriveDidNotKeepMessage), given the old file's FAT hidden,
// system (and on Windows archive) attributes, and then renamed over the old file; the new file
// and its folder are then flushed to disk again, as a FAT file system writes a renamed file's
// directory entry only with the file. A symbolic link is followed to its final target, which is
// the file replaced; the link stays. A file that this process may not write is not replaced. On
// a failure before the rename the old file is untouched, the temporary file is removed and
// FileError carries the system's message (with kRoomForBothNote for a full drive); a failure of
// the flush after the rename throws FileError with the system's message and kNotConfirmedNote.
void ReplaceFileContent(const std::string& path, std::string_view content);

// The file that a path finally names: symbolic links are followed, each relative one from the
// folder that holds it, to the first path that is not a link (which need not exist yet). Throws
// FileError for a loop of links.
std::filesystem::path FinalTarget(std::filesystem::path path);

// True for a name of the temporary files that a save writes beside its file before renaming
// it: ".setwright-", eight of 0-9 and a-z, ".tmp".
bool IsTemporaryName(std::string_view name);

// Creates the folder, and those it lies in, unless it is there. Throws FileError when it is not
// a folder afterwards.
void MakeFolder(const std::filesystem::path& folder);

// Makes a write beyond the process's file-size limit fail with "File too large" instead of
// ending the program with a signal. Called at the start of each program; does nothing where the
// platform has no such signal.
void IgnoreFileSizeSignal();
