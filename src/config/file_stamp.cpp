/*
 * Reads a whole file and reduces its bytes to a size and a hash, so that two stamps can be
 * compared in place of two contents.
 */
#include "config/file_stamp.h"

#include "config/file_io.h"

#include <exception>

std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        // Without the cast, a negative char would be sign-extended and flip the upper hash bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

TFileStamp StampOfFile(const std::string& path) {
    TFileStamp stamp;
    try {
        const std::string bytes = ReadWholeFile(path);
        stamp.Exists = true;
        stamp.Size = bytes.size();
        stamp.Hash = Fnv1a64(bytes);
    } catch (const std::exception&) {
        // Unreadable counts as gone: a save will say why when it tries.
    }
    return stamp;
}
