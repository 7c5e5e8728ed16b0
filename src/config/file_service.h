#pragma once

#include "config/file_stamp.h"
#include "config/pedal_records.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// Reads and writes the configuration file: keeps its lines as read, takes each input's action
// out of its line and writes the actions back into their own lines, every other line untouched.
class TFileService {
public:
    TFileService() = default;

    std::vector<std::string> Lines; // the file's lines as last read or prepared for a save
    // The bytes from a Ctrl-Z (byte 26) on, which reading stops at: a save writes them back
    // after the lines as they were, so that it loses nothing of the file.
    std::string Tail;
    std::string Folder;          // folder of the current file, ending in a delimiter
    std::string FileName;        // name of the current file without folder
    bool IsNew = false;          // the file does not exist yet: the next save asks for a path
    PerInput<TPedalText> Pedals; // the inputs' actions, index 1 to 7
    // Inputs whose lines a save leaves exactly as they are in Lines: an action that has not
    // changed since it was read keeps its spelling, and what reading it could not take in.
    PerInput<bool> KeepLines{};
    // The bytes of the file as last read or written, so that a change on disk since can be told
    // without reading the file again.
    TFileStamp Stamp;

    std::string FullPath() const;
    // True when a save may write FullPath in place: a file exists there and its last load did
    // not fail (a file that could not be read must not be replaced by what little is known of
    // it), or the file is new. A failed load is forgotten by the next successful load or by a
    // path that SetPath accepts.
    bool IsValid() const;
    static bool IsExistingFile(const std::string& path);
    bool SetPath(const std::string& path);

    // Reads the file; errorText is empty afterwards on success and holds the error text otherwise.
    // A failure is logged; showing its text is the caller's.
    void Load(const std::string& path, std::string& errorText);
    // Takes the lines and records from a file's bytes read elsewhere (standard input), as Load
    // takes them from the file. Folder and FileName stay as they are.
    void LoadBytes(std::string_view bytes);
    // Writes the records into their lines and the file; true when it was written. A file that
    // would be larger than a load reads is not written. A failure is logged and its text left in
    // errorText for the caller to show.
    bool Save(std::string& errorText);

    // Puts the records into Lines as Save does (when there are no lines, nothing having been read,
    // the seven lines are created, otherwise every recognised line is rewritten unless its input
    // keeps its lines, and an input with an action but no line gets one after the last line) and
    // returns the file's bytes.
    std::string PrepareSave();

    // The input whose line this is (1 to 7), or 0 when the line is not recognised.
    static int InputOfLine(const std::string& line);
    // The line for record r of input n; empty for n = 0.
    static std::string MakeLine(const TPedalText& r, int n);

private:
    // The records that the lines give: a later line of an input replaces an earlier one's text,
    // and any macro line of an input makes it a macro.
    static PerInput<TPedalText> ParseLines(const std::vector<std::string>& lines);

    bool loadFailed_ = false;
};

// What a load that failed tells the user: "Error loading file: PATH, REASON". The text is logged
// as every failure of the file is, and returned for the caller to show.
std::string LogLoadFailure(const std::string& path, const std::exception& failure);
