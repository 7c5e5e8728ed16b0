#pragma once

#include "capture/capture_state.h"
#include "capture/key_event_handler.h"
#include "config/paths.h"
#include "document/pedal_document.h"
#include "keys/action_check.h"
#include "session/session_journal.h"
#include "session/session_user.h"
#include "session/session_view.h"
#include "session/units_of_session.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the file-name line says.
struct TFileShown {
    enum class TKind { Nothing, Path, NewFile, UnitRemoved };
    TKind Kind = TKind::Nothing;
    std::string Path;
    // With Path, when the file is the pedals.txt of one of several units plugged in: that
    // unit's name and how many are plugged in.
    std::string Unit;
    std::size_t UnitsPluggedIn = 0;
};

// How an edit begins: from an empty action (Configure) or with the input's action kept.
enum class TEditStart { Empty, KeepSteps };

// One editing session of the window over its pedal document: which input is edited and how,
// Done and Cancel, the change state and the modified marks, the commands on whole actions, and
// the open, save and close protocol. Questions go to the user, changes to the view. It is the
// keyboard capture's client: captured keys come here. The units plugged in and the journal of
// unsaved changes are kept by parts of its own.
class TEditSession : public TCaptureClient {
public:
    // In the folders given (the program's, as the start-up located the unit); choosing a unit
    // later changes them for this session.
    TEditSession(TSessionUser& user, TSessionView& view, TAppPaths paths);
    ~TEditSession() override;
    TEditSession(const TEditSession&) = delete;
    TEditSession& operator=(const TEditSession&) = delete;

    // Opens fileToOpen, or the unit's pedals.txt when it is empty, and offers back unsaved
    // changes to it that an editor which never closed left behind. Without a file and without
    // an active folder beside the program, the user chooses among the unit drives plugged in
    // when there are several.
    void Start(const std::string& fileToOpen, const std::vector<std::string>& unitDrives = {});

    // The program's folders, those of the unit in use among them.
    const TAppPaths& Paths() const { return units_.Paths(); }
    // Null once the session is closed.
    TPedalDocument* Document() const { return document_.get(); }
    TCaptureState& Capture() { return capture_; }
    bool Editing() const override { return editing_; }
    TKeyService* KeyService() const override;
    void AddKeyToAction(std::uint16_t code, const std::string& modifiers) override;
    void SetActionMode(bool macro) override;
    void ShowEditedAction() override;
    // Adds the pause's delay steps to the macro being edited as one: Backspace takes them back
    // together while the action is as they left it.
    void AddPause(int pauseMs) override;

    // While on, a gap between two keys captured for a macro becomes a pause before the second
    // (MacroDelays::RecordedPause). It stays as set for the next edits.
    bool RecordsPauses() const { return recordPauses_; }
    void SetRecordPauses(bool on);

    // What the view shows.
    bool EditingSteps() const { return editingSteps_; }
    int EditedInput() const;
    // The input the commands' Edit steps acts on: the one last chosen or edited.
    int LastInput() const { return lastInput_; }
    bool MacroMode() const { return macroMode_; }
    // The edit became a macro because a key came with a modifier held, which a single action
    // cannot hold; true until the edit ends.
    bool MadeMacroForModifiers() const { return madeMacroForModifiers_; }
    // Where the editing area shows its insertion point in the edited action's shown text, in
    // UTF-16 units; -1 for none.
    int InsertionMark(const TDisplayText& shown) const;
    int ChangeState() const { return changeState_; }
    bool Marked(int input) const { return marks_[input]; }
    const TFileShown& FileShown() const { return fileShown_; }
    bool CanUndo() const;
    bool CanRedo() const;
    bool Closed() const { return document_ == nullptr; }

    // Editing one input.
    void Configure(int input);
    void EditSteps(int input);
    // Edit steps of the input being edited, or else of the last input chosen.
    void EditStepsOfLast();
    void Done();
    void Cancel();
    void Backspace();
    void ClearEdited();
    // Moves the insertion point to the step boundary nearest a position of the edited action's
    // shown text.
    void PlaceInsertPoint(int textPosition);

    // Commands on whole actions; they wait for an edit in progress to end.
    void ChooseInput(int input);
    bool Undo();
    bool Redo();
    // The input's action as its file text.
    std::string CopyText(int input) const;
    // Gives the input the action of the text when all of it reads; otherwise, or while an input
    // is edited, changes nothing. The result says what was not read.
    TWholeAction Paste(int input, std::string_view text);
    void Swap(int input, int other);
    void ClearInput(int input);
    // Applies the lists as one step of history; the changed inputs are marked.
    void ApplyActions(const TActionChanges& changes);

    // Setups. Settles an edit in progress; true: the setups can be shown.
    bool CanShowSetups();
    // Makes the setup's actions the unsaved changes, waiting for an edit in progress to end:
    // one step of history, and each input marked whose action then differs from the file's.
    void ApplySetup(const TInputActions& actions);

    // The file.
    bool Open(const std::string& path);
    void OpenAnother();
    // The save commands return true when the file was written.
    bool Save();
    bool SaveAs();
    // Settles the edit and the unsaved changes before the window closes; false: stay open.
    bool CanClose();
    // Lets the document go: keys and commands are ignored from now on.
    void Close();

    // The file and the unit changing outside the editor; the caller holds these back while a
    // dialog is open. With no file in use and nothing unsaved, the one unit plugged in is
    // opened, or the user chooses among several (once for each set of them).
    void UnitDrivesLooked(const std::vector<std::string>& drives);
    // Writes the actions to each unit's pedals.txt, each file keeping its other lines and
    // earlier versions (the file in use saved as Save does), then reports unit by unit.
    void WriteToEveryUnit(const std::vector<std::string>& drives);
    void WindowActivated();
    // Settles the edit and tells the user when there is no file; true: show the versions.
    bool CanShowEarlierVersions();
    void RestoreVersion(const TActionChanges& actions);

private:
    // Adds the delay steps of the pause, remembered as one for Backspace; false for none.
    bool AddPauseSteps(int pauseMs);
    // Takes back the pause last added as one when the action is as it left it.
    bool TakeBackPause();
    // Forgets the pauses added and the last key's time: the action starts afresh.
    void ForgetPauses();

    void EditInput(bool start, int input, TEditStart how = TEditStart::Empty);
    bool AskApplyChanges(bool ask);
    // Asks about unsaved changes; true when they were saved, or there were none, or the user
    // chose not to save them.
    bool AskSaveChanges();
    void SetChangeState(int state);
    void ShowMarksAgainstFile();
    bool SaveConfigFile();
    bool ConfirmSaveOverOutsideChange();
    // The file in use is one whose folder has gone: its unit was pulled out.
    bool UnitGone() const;
    // Tells the inputs whose lines the file just opened could not give whole, if any.
    void TellLinesNotReadWhole();
    std::string ChooseFile(TFileChoice choice);
    void FollowJournal();
    void OfferJournal();
    void ShowPath();
    void NameUnitInUse();
    bool IsFileInUse(const std::string& path) const;
    void UseUnit(const std::string& drive);
    TActionsWritten SaveFileInUseForUnits();

    TSessionUser& user_;
    TSessionView& view_;
    std::unique_ptr<TPedalDocument> document_;
    TCaptureState capture_;
    bool editing_ = false;
    bool editingSteps_ = false;
    bool macroMode_ = false;
    bool madeMacroForModifiers_ = false;
    int lastInput_ = kFirstInput;
    int changeState_ = 0;
    PerInput<bool> marks_{};
    TFileShown fileShown_;
    // The file whose unit the file-name line says is removed; empty when it says nothing such.
    std::string removedUnitFile_;
    // Where the file dialogs start: the active folder when it exists at start.
    std::string dialogFolder_;
    TUnitsOfSession units_;
    TSessionJournal journal_;
    bool recordPauses_ = false;
    // The time of the last key captured for the action, while the next one may follow it.
    std::optional<std::uint64_t> lastKeyTime_;
    // Each pause added as one, newest last: the action just after it was added, and how many
    // steps it has.
    struct TPauseAdded {
        TKeyList After;
        int InsertPoint = 0;
        int Steps = 0;
    };
    std::vector<TPauseAdded> pausesAdded_;
};
