#pragma once

#include "config/file_service.h"
#include "keys/key_service.h"

#include <string>

// A configuration file read as the editor reads it: its lines and records, and each input's
// action list.
class TPedalFile {
public:
    TPedalFile();

    // Reads the file, or standard input for "-"; on failure returns false with one line of
    // explanation in errorText. A path that names no file is found out before the file service
    // is asked to read it. Running out of memory is a failure like any other.
    bool Load(const std::string& path, std::string& errorText);

    // One line per input: tag, mode, display text and highlighted ranges, tab-separated.
    std::string ShowText() const;
    // The bytes a save would write with every action written anew from its list.
    std::string NormalizedBytes();
    // "FILE:LINE: TAG: message" lines for whatever reading the actions skips or drops, and for
    // an action whose meaning a save would change.
    std::string CheckReport();

private:
    std::string path_;
    TFileService file_;
    TKeyService keys_;
};
