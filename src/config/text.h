#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The line end of every file the program writes: the configuration file and the error logs.
inline constexpr std::string_view kLineEnd = "\r\n";

// Length of the valid UTF-8 sequence that starts at text[i] (1 for ASCII), or 0 when none
// starts there: a stray continuation byte, an overlong form, a surrogate, a cut sequence.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// Number of UTF-16 code units of a UTF-8 text: one per character of the Basic Multilingual
// Plane, two per character beyond it. A byte that does not start a valid UTF-8 sequence counts
// as one unit, as a decoder that replaces it with U+FFFD would see it.
int Utf16Length(std::string_view text);

// Lower-cases the ASCII letters A-Z and leaves every other byte alone. Texts are 8-bit; bytes
// above 127 may be part of a UTF-8 sequence, which lower-casing byte by byte would break.
std::string LowerCase(std::string_view text);
