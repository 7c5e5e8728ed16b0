#pragma once

#include "config/unit_drive.h"
#include "document/pedal_document.h"

#include <cstdint>
#include <string>
#include <vector>

// The user's answer to the question about an edit in progress.
enum class TEditAnswer { Apply, Drop, Cancel };

// The user's answer to the question about unsaved changes.
enum class TSaveAnswer { Save, Discard, Cancel };

// Which file dialog the session needs.
enum class TFileChoice { Open, SaveAs };

// What the session tells the user without asking anything.
enum class TNotice {
    LoadFailed,  // the text: the file service's error text
    SaveFailed,  // the text: the file service's error text
    NotValid,    // the text: the file's path
    FileMissing, // the text: the file's path
    UnitRemoved, // the text: the file's path, whose folder (its unit's drive) is not there
    Saved,
    NoFileInUse, // asked for the earlier versions of no file
    NoUnit,      // asked to write to every unit with none plugged in
};

// What writing the actions to every unit did on one of them.
struct TUnitWritten {
    TUnitDrive Unit;
    TActionsWritten Result;
};

// The session's questions and messages, which the window asks and shows in its dialogs. Each
// call returns when the user has answered.
class TSessionUser {
public:
    virtual ~TSessionUser() = default;

    // "Key modification in progress, apply changes?"
    virtual TEditAnswer AskApplyEdit() = 0;
    // Unsaved changes are about to be lost: save them, let them go, or do nothing after all.
    virtual TSaveAnswer AskSaveChanges() = 0;
    // The file to open does not exist; true: start a new one.
    virtual bool AskCreateFile() = 0;
    // The file was changed outside the editor since it was read; true: save over it.
    virtual bool AskSaveOverOutsideChange(const std::string& path) = 0;
    // A mode switch would empty the action kept for editing in place; true: switch.
    virtual bool AskSwitchMode() = 0;
    // Unsaved changes to path left by an editor that never closed; true: restore them.
    virtual bool AskRestoreJournal(const std::string& path, std::int64_t writtenMs) = 0;
    // The path the user chose, starting in startFolder when it is not empty; empty: cancelled.
    virtual std::string ChooseFile(TFileChoice choice, const std::string& startFolder) = 0;
    // Several units are plugged in and none is in use: the index of the one to open, or -1.
    virtual int ChooseUnit(const std::vector<TUnitDrive>& units) = 0;
    // What writing the actions to every unit did, unit by unit.
    virtual void ReportUnitsWritten(const std::vector<TUnitWritten>& written) = 0;
    // The file just opened has lines of these inputs (in input order) that reading could not
    // take in whole; their lines stay in the file as they are unless the input is changed.
    virtual void TellLinesNotReadWhole(const std::vector<int>& inputs) = 0;
    virtual void Tell(TNotice notice, const std::string& text) = 0;
};
