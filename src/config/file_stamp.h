#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// FNV-1a, 64 bits: a quick hash of a file's bytes to tell one content from another. Not for
// anything that must withstand a deliberate collision.
std::uint64_t Fnv1a64(std::string_view bytes);

// What a file held when it was last read or written: its size and the hash of its bytes, which
// tell a change apart even when it keeps the size or falls within the file system's time
// resolution (a file only touched has not changed).
struct TFileStamp {
    bool Exists = false;
    std::uintmax_t Size = 0;
    std::uint64_t Hash = 0;

    bool operator==(const TFileStamp&) const = default;
};

// The stamp of a file that holds these bytes.
TFileStamp StampOfBytes(std::string_view bytes);

// The stamp of the file's bytes as they are now on disk. A file that does not exist, or cannot
// be read, has a stamp with Exists false; readError, when given, then gets why it could not be
// read, and stays empty for a file that is simply not there.
TFileStamp StampOfFile(const std::string& path, std::string* readError = nullptr);
