#pragma once

#include "document/pedal_document.h"

#include <string>

// Reads the file, or standard input for "-", into the document as the editor reads it; on
// failure returns false with one line of explanation in errorText. A path that names no file is
// found out before the file is read. Running out of memory is a failure like any other.
bool LoadPedalFile(TPedalDocument& document, const std::string& path, std::string& errorText);

// One line per input: tag, mode, display text and highlighted ranges, tab-separated.
std::string ShowText(const TPedalDocument& document);

// "FILE:LINE: TAG: message" lines for whatever reading the actions skips or drops, and for an
// action whose meaning a save would change; FILE is the path as the user gave it.
std::string CheckReport(TPedalDocument& document, const std::string& path);
