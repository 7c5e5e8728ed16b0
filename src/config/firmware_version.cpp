/*
 * Pulls a version text out of the second line of a small text file. ReadFirmwareVersion reads two
 * lines through ReadLine into one buffer, then cuts the second at the position FirstDigitPos
 * gives. Too few lines give nothing, while a failed open or read throws.
 */
#include "config/firmware_version.h"

#include "config/file_error.h"
#include "config/paths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

std::size_t FirstDigitPos(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            // One past the index, so that 0 is free to mean no digit: "v1.2" gives 2, and the
            // caller's substr(1) yields "1.2".
            return i + 1;
        }
    }
    return 0;
}

namespace {

// Reads one line without its line end; false when the stream was already at its end.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    int c = in.get();
    if (c == std::char_traits<char>::eof()) {
        return false;
    }
    while (c != std::char_traits<char>::eof() && c != '\n' && c != '\r') {
        line.push_back(static_cast<char>(c));
        c = in.get();
    }
    // Peeking first lets a lone CR end the line without losing the next line's first character.
    if (c == '\r' && in.peek() == '\n') {
        in.get();
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFirmwareVersion(const std::string& versionFile) {
    const std::filesystem::path path = ToFsPath(versionFile);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return std::nullopt;
    }

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError("Cannot open " + versionFile + ": " + std::strerror(errno));
    }
    // Only the first two lines matter, so the rest of the file is never read.
    std::string line;
    const bool hasFirst = ReadLine(in, line);
    const bool hasSecond = hasFirst && ReadLine(in, line);
    if (in.bad()) {
        throw FileError("Cannot read " + versionFile + ": " + std::strerror(errno));
    }
    if (!hasSecond) {
        return std::nullopt;
    }
    const std::size_t digit = FirstDigitPos(line);
    return digit == 0 ? line : line.substr(digit - 1);
}
