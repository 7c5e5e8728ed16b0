#pragma once

#include "config/pedal_records.h"

#include <string>
#include <vector>

// Reads and writes the configuration file: keeps its lines as read, takes each input's action
// out of its line and writes the actions back into their own lines, every other line untouched.
class TFileService {
public:
    TFileService() = default;

    std::vector<std::string> Lines; // the lines of the file last loaded, in file order
    std::string Folder;             // folder of the current file, ending in a delimiter
    std::string FileName;           // name of the current file without folder
    bool IsNew = false;             // the file does not exist yet: the next save asks for a path
    PerInput<TPedalText> Pedals;    // the inputs' actions, index 1 to 7
    // Inputs whose lines a save leaves exactly as they are in Lines: an action that has not
    // changed since it was read keeps its spelling, and what reading it could not take in.
    PerInput<bool> KeepLines{};

    std::string FullPath() const;
    bool IsValid() const;
    static bool IsExistingFile(const std::string& path);
    bool SetPath(const std::string& path);

    // Reads the file; returns an empty text on success, the error text otherwise.
    void Load(const std::string& path, std::string& errorText);
    // Writes the records into their lines and the file; true when it was written.
    bool Save(std::string& errorText);

    // Puts the records into Lines as Save does (for a new file the seven lines are created,
    // otherwise every recognised line is rewritten unless its input keeps its lines) and
    // returns the file's bytes.
    std::string PrepareSave();

    // The input whose line this is (1 to 7), or 0 when the line is not recognised.
    static int InputOfLine(const std::string& line);
    // The line for record r of input n; empty for n = 0.
    static std::string MakeLine(const TPedalText& r, int n);

private:
    void ClearPedals();
    void ParseLines();
};
