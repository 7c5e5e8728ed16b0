#pragma once

#include "config/paths.h"
#include "document/pedal_document.h"
#include "session/session_user.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The units of an editing session: the one in use, whose folders the session opens and saves
// in, the unit drives plugged in as last looked, the choice among several, and Write to every
// unit with its report. Questions and reports go to the user.
class TUnitsOfSession {
public:
    // With the folders the session starts in: those beside the program, or the unit's that the
    // start-up found.
    TUnitsOfSession(TSessionUser& user, TAppPaths paths);

    // The folders and files of the unit in use; the program's own folder stays as given.
    const TAppPaths& Paths() const { return paths_; }
    // The unit drives as last looked.
    const std::vector<std::string>& Drives() const { return drives_; }

    // Notes the unit drives plugged in now. Once fewer than two are, several plugged in again
    // are offered again.
    void Looked(const std::vector<std::string>& drives);
    // Asks the user to choose among the drives as last looked: the one chosen, or none.
    std::optional<std::string> Choose();
    // The unit to open among those plugged in: the only one, or the one the user chooses among
    // several, asked once for each set of them; none otherwise.
    std::optional<std::string> UnitToOpen();
    // Makes the unit on the drive the one in use.
    void Use(const std::string& drive);

    // While several are plugged in, the name of the one whose pedals.txt is the file in use;
    // empty otherwise.
    std::string NameInUse(const std::function<bool(const std::string&)>& isFileInUse) const;

    // Writes the actions to each unit's pedals.txt, each file keeping its other lines and
    // earlier versions, then reports unit by unit; the file in use is saved by saveFileInUse.
    // The units are those found, and first the drive the program runs from when it is a unit
    // itself.
    void WriteToEvery(const std::vector<std::string>& found, const TInputActions& actions,
                      const std::function<bool(const std::string&)>& isFileInUse,
                      const std::function<TActionsWritten()>& saveFileInUse);

private:
    // The unit drives found, and first the drive the program runs from when it is a unit.
    std::vector<std::string> WithTheProgramsOwnUnit(const std::vector<std::string>& found) const;

    TSessionUser& user_;
    TAppPaths paths_;
    // The unit drives as last looked, and the set of them the user was last asked to choose
    // among.
    std::vector<std::string> drives_;
    std::vector<std::string> offered_;
};
