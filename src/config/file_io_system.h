#pragma once

// What the file functions of config/file_io.h share with the half of them that each system has
// in a file of its own (file_io_posix.cpp, file_io_windows.cpp). Not for use outside them.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace file_io {

// FileError with the message of the error number; of EIO for 0.
[[noreturn]] void ThrowErrno(int error);
[[noreturn]] void ThrowTooLarge();
[[noreturn]] void ThrowNotRegular(std::filesystem::file_type type);
// FileError for a failed write or flush of the temporary file: ThrowErrno's message, with
// kRoomForBothNote when the drive is full.
[[noreturn]] void ThrowWriteError(int error);
// FileError for a failed flush once the new file has replaced the old one: ThrowErrno's message
// with kNotConfirmedNote.
[[noreturn]] void ThrowNotConfirmed(int error);

// The name of a new temporary file: short and independent of the target's, so that a target
// whose name is near the file system's limit still gets one.
std::string TemporaryName(std::mt19937& random);

// Opens a regular file of at most kMaxConfigFileBytes to read its bytes; throws FileError for
// anything else, without waiting on a FIFO or device. The caller closes the stream.
std::FILE* OpenFileToRead(const std::filesystem::path& file);

// Compares the bytes read back from a file just written with the bytes meant, after the tests'
// read-back filter (config/file_io_testing.h) has had its say; throws FileError with
// kDriveDidNotKeepMessage and where they differ when they do.
void CheckKept(std::string_view meant, std::string readBack);

// Gives the tests' hook (config/file_io_testing.h) the temporary file just written, before it is
// read back.
void BeforeReadBack(const std::filesystem::path& temporary);

// POSIX systems: opens a file to read what the drive holds rather than what the system's cache
// remembers of it, as far as the system and the file system allow; with direct false, without
// the direct reads that need aligned buffers. aligned tells that reads need a buffer, offset and
// length aligned to kReadBackAlignment. Returns -1 with errno set on failure. Each system's
// file_io_SYSTEM.cpp has its body.
inline constexpr std::size_t kReadBackAlignment = 4096;
int OpenUncached(const std::filesystem::path& file, bool direct, bool& aligned);

// POSIX systems: the FAT attributes (hidden, system) of the file that a save replaces, which the
// new file is to keep; 0 where the file system has none or they cannot be read. GiveFatAttributes
// gives them to the open new file and throws FileError when the file system refuses. Linux has
// them in file_io_linux.cpp; macOS keeps none of them here.
#ifdef __APPLE__
inline unsigned FatAttributesToKeep(const std::filesystem::path&) {
    return 0;
}
inline void GiveFatAttributes(int, unsigned) {}
#elif !defined(_WIN32)
unsigned FatAttributesToKeep(const std::filesystem::path& file);
void GiveFatAttributes(int fd, unsigned attributes);
#endif

// Writes content to a new temporary file in folder, flushes it to disk, reads it back and
// compares (CheckKept), and renames it over target; on failure the temporary file is removed and
// target is untouched.
void WriteOverFile(const std::filesystem::path& target, const std::filesystem::path& folder,
                   std::string_view content);

} // namespace file_io
