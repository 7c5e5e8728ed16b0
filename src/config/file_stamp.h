#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// FNV-1a, 64 bits: a quick hash of a file's bytes to tell one content from another. Not for
// anything that must withstand a deliberate collision.
std::uint64_t Fnv1a64(std::string_view bytes);

// What a file was when it was last read or written: enough to tell that it changed since, even
// when a change keeps its size and falls within the file system's time resolution.
struct TFileStamp {
    bool Exists = false;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type WriteTime{};
    std::uint64_t Hash = 0;

    bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file's bytes as they are now on disk. A file that does not exist, or cannot
// be read, has a stamp with Exists false.
TFileStamp StampOfFile(const std::string& path);
