/*
 * Stamps bytes in memory and files on disk through the same hash, so equal content gives equal
 * stamps.
 */
#include "config/file_stamp.h"

#include "config/file_io.h"
#include "config/paths.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        // Without the cast, a signed char from 0x80 up would sign-extend and flip the hash's upper
        // bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

TFileStamp StampOfBytes(std::string_view bytes) {
    return {true, bytes.size(), Fnv1a64(bytes)};
}

TFileStamp StampOfFile(const std::string& path, std::string* readError) {
    if (readError != nullptr) {
        readError->clear();
    }
    try {
        return StampOfBytes(ReadWholeFile(path));
    } catch (const std::exception& failure) {
        std::error_code ec;
        // If this check itself fails, exists returns false and readError stays empty.
        if (readError != nullptr && fs::exists(ToFsPath(path), ec)) {
            *readError = failure.what();
        }
    }
    return {};
}
