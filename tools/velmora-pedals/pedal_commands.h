#pragma once

#include "document/pedal_document.h"

#include <string>
#include <string_view>
#include <vector>

// Reads the file, or standard input for "-", into the document as the editor reads it; on
// failure returns false with one line of explanation in errorText. A path that names no file is
// found out before the file is read. Running out of memory is a failure like any other.
bool LoadPedalFile(TPedalDocument& document, const std::string& path, std::string& errorText);

// One line per input: tag, mode, display text and highlighted ranges, tab-separated.
std::string ShowReport(const TPedalDocument& document);

// "FILE:LINE: TAG: message" lines for whatever reading the actions skips or drops, and for an
// action whose meaning a save would change; FILE is the path as the user gave it.
std::string CheckReport(TPedalDocument& document, const std::string& path);

// Gives the input named by its tag the action, written in the file's grammar, and saves the file
// as the editor does: atomically, other lines kept, an earlier version kept, and nothing written
// when the file changed after it was read. False with one line in errorText when the tag is
// unknown, the action gives no step or holds what the editor would drop, or the file cannot be
// read or written; the file is then as it was.
bool SetAction(TPedalDocument& document, const std::string& path, std::string_view tag,
               std::string_view action, std::string& errorText);

// One line per kept version of the file, newest first: local time and the version's path,
// tab-separated.
std::string VersionsReport(const std::string& path);

// One line per unit mounted in the places: its drive, the firmware line of its version.txt ("-"
// when it has none) and "clean", "problems" (check finds something) or "unreadable" for its
// pedals.txt, tab-separated.
std::string UnitsReport(const std::vector<std::string>& places);

// One line per setup, starters first: its name, "starter" or "kept", and a starter's
// description or a kept setup's file, tab-separated.
std::string SetupsReport();

// Writes the setup's actions into each file as set saves, each file keeping its own other lines:
// a line per file written or left as it was in out ("FILE: lpedal, jack2 changed", "FILE:
// unchanged"), a line per file that could not be read or written in err. False when a file
// failed, or the setup is unknown or no setup (then nothing is written, and err says why).
bool ApplySetup(std::string_view setupName, const std::vector<std::string>& files, std::string& out,
                std::string& err);
