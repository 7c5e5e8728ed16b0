#pragma once

#include <string>
#include <string_view>

// Reads a whole file into memory. Throws FileError with the system's message on failure.
std::string ReadWholeFile(const std::string& path);

// Replaces the file at path with content so that the old file stays whole until the new one is
// complete: the content goes to a temporary file in the same folder, is flushed to disk and
// then renamed over the old file. On failure the old file is untouched, the temporary file is
// removed and FileError carries the system's message.
void ReplaceFile(const std::string& path, std::string_view content);
