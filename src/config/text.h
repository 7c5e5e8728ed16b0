#pragma once

#include <string>
#include <string_view>

// Number of UTF-16 code units of a UTF-8 text: one per character of the Basic Multilingual
// Plane, two per character beyond it. A byte that does not start a valid UTF-8 sequence counts
// as one unit, as a decoder that replaces it with U+FFFD would see it.
int Utf16Length(std::string_view text);

// Lower-cases the ASCII letters A-Z and leaves every other byte alone. Texts are 8-bit; bytes
// above 127 may be part of a UTF-8 sequence, which lower-casing byte by byte would break.
std::string LowerCase(std::string_view text);
