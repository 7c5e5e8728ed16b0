#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// 1-based position of the first character "0" to "9" in the text; 0 when there is none.
std::size_t FirstDigitPos(std::string_view text);

// The unit's firmware version from its version.txt: the file's second line from its first digit
// on, or the whole line when it has no digit. Lines end in CR LF, LF or CR. Nothing when the file
// does not exist or has fewer than two lines; a FileError when it exists but cannot be read.
std::optional<std::string> ReadFirmwareVersion(const std::string& versionFile);
