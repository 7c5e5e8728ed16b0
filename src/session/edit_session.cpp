#include "session/edit_session.h"

#include "capture/keys_to_dialogs.h"
#include "config/file_service.h"
#include "config/paths.h"
#include "config/platform.h"
#include "config/unit_drive.h"
#include "keys/key_codes.h"
#include "keys/macro_delays.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>

namespace {

bool FolderExists(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(ToFsPath(folder), ec);
}

} // namespace

TEditSession::TEditSession(TSessionUser& user, TSessionView& view, TAppPaths paths)
    : user_(user), view_(view), document_(std::make_unique<TPedalDocument>()),
      units_(user, std::move(paths)), journal_(user) {}

TEditSession::~TEditSession() = default;

void TEditSession::Start(const std::string& fileToOpen,
                         const std::vector<std::string>& unitDrives) {
    SetChangeState(0);
    capture_.KeysPassThrough = false;
    units_.Looked(unitDrives);
    // A program that sits on no unit's drive opens the one unit plugged in (its paths say so
    // already); of several, the one the user chooses.
    if (fileToOpen.empty() && !FolderExists(units_.Paths().ActiveFolder) && unitDrives.size() > 1) {
        if (const std::optional<std::string> chosen = units_.Choose()) {
            UseUnit(*chosen);
        }
    }
    Open(fileToOpen.empty() ? units_.Paths().PedalsFile : fileToOpen);
    OfferJournal();
    if (FolderExists(units_.Paths().ActiveFolder)) {
        dialogFolder_ = units_.Paths().ActiveFolder;
    } else if (!IsWritableFolder(units_.Paths().AppFolder)) {
        // No unit, and an installed program's folder that its user cannot save into.
        dialogFolder_ = FileDialogFallbackFolder();
    }
}

TKeyService* TEditSession::KeyService() const {
    return document_ != nullptr ? &document_->Keys() : nullptr;
}

int TEditSession::EditedInput() const {
    return document_ != nullptr ? document_->Keys().CurrentInput : kNoInput;
}

int TEditSession::InsertionMark(const TDisplayText& shown) const {
    if (!editingSteps_ || document_ == nullptr) {
        return -1;
    }
    return shown.StepStarts.empty()
               ? 0
               : shown.StepStarts[static_cast<std::size_t>(document_->Keys().InsertPoint())];
}

bool TEditSession::CanUndo() const {
    return !editing_ && document_ != nullptr && document_->CanUndo();
}

bool TEditSession::CanRedo() const {
    return !editing_ && document_ != nullptr && document_->CanRedo();
}

// Editing one input.

void TEditSession::Configure(int input) {
    EditInput(true, input);
}

void TEditSession::EditSteps(int input) {
    if (document_ != nullptr && IsInputNumber(input)) {
        EditInput(true, input, TEditStart::KeepSteps);
    }
}

void TEditSession::EditStepsOfLast() {
    EditSteps(editing_ ? EditedInput() : lastInput_);
}

void TEditSession::EditInput(bool start, int input, TEditStart how) {
    if (document_ == nullptr) {
        return;
    }
    if (start && !document_->File().IsValid() && !Open(units_.Paths().PedalsFile)) {
        view_.Refresh(TViewPart::EditState);
        return;
    }
    if (!AskApplyChanges(start)) {
        // A Configure refused leaves the buttons as they were.
        view_.Refresh(TViewPart::EditState);
        return;
    }
    TKeyService& keys = document_->Keys();
    editing_ = start;
    editingSteps_ = start && how == TEditStart::KeepSteps;
    madeMacroForModifiers_ = false;
    keys.CurrentInput = input;
    if (editing_) {
        keys.BeginEdit();
        if (!editingSteps_) {
            keys.CurrentKeys()->Clear(); // Configure starts from an empty action
        }
        lastInput_ = input;
    }
    capture_.LastKeyDown = 0;
    capture_.PreviousKey = 0;
    keys.ClearHeld();
    ForgetPauses();
    if (editingSteps_) {
        macroMode_ = keys.CurrentKeys()->IsMacro;
    } else {
        SetActionMode(false);
    }
    view_.Refresh(TViewPart::EditState | TViewPart::EditedAction | TViewPart::Mode |
                  TViewPart::Commands);
}

bool TEditSession::AskApplyChanges(bool ask) {
    if (!editing_ || !ask) {
        return true;
    }
    switch (user_.AskApplyEdit()) {
    case TEditAnswer::Apply:
        Done();
        return true;
    case TEditAnswer::Drop:
        Cancel();
        return true;
    case TEditAnswer::Cancel:
        break;
    }
    return false;
}

void TEditSession::Done() {
    if (document_ == nullptr) {
        return;
    }
    TKeyService& keys = document_->Keys();
    if (editing_ && keys.IsModified()) {
        // The input goes back to what it was and takes the edited list as a step of history.
        const int input = keys.CurrentInput;
        TActionChanges change;
        change.emplace_back(input, *keys.CurrentKeys());
        keys.CancelEdit();
        document_->ApplyStep(change);
        marks_[input] = true;
        SetChangeState(1);
    }
    EditInput(false, kNoInput);
    view_.Refresh(TViewPart::Actions);
}

void TEditSession::Cancel() {
    if (document_ == nullptr) {
        return;
    }
    document_->Keys().CancelEdit();
    EditInput(false, kNoInput);
}

void TEditSession::SetChangeState(int state) {
    changeState_ = state;
    if (state == 0) {
        EditInput(false, kNoInput);
        marks_ = {};
    }
    FollowJournal();
    view_.Refresh(TViewPart::Marks);
}

void TEditSession::SetActionMode(bool macro) {
    TKeyList* list = document_ != nullptr ? document_->Keys().CurrentKeys() : nullptr;
    if (list == nullptr) {
        return;
    }
    if (list->IsMacro != macro) {
        // An action kept for editing in place is not emptied without asking.
        if (editingSteps_ && list->Count() > 0 && !user_.AskSwitchMode()) {
            macroMode_ = list->IsMacro;
            view_.Refresh(TViewPart::Mode);
            return;
        }
        ClearEdited();
    }
    macroMode_ = macro;
    list->IsMacro = macro;
    if (!macro) {
        madeMacroForModifiers_ = false;
    }
    view_.Refresh(TViewPart::Mode);
}

void TEditSession::Backspace() {
    lastKeyTime_.reset();
    if (!editing_ || document_ == nullptr) {
        return;
    }
    if (TakeBackPause() || document_->Keys().RemoveLastKey()) {
        view_.Refresh(TViewPart::EditedAction);
    }
}

bool TEditSession::TakeBackPause() {
    TKeyService& keys = document_->Keys();
    const TKeyList* list = keys.CurrentKeys();
    if (list == nullptr) {
        return false;
    }
    // The newest pause that the action is as it left it, and none added after it: those are
    // gone with the steps taken back since.
    for (auto it = pausesAdded_.rbegin(); it != pausesAdded_.rend(); ++it) {
        if (list->SameAs(&it->After) && keys.InsertPoint() == it->InsertPoint) {
            const int steps = it->Steps;
            pausesAdded_.erase(std::next(it).base(), pausesAdded_.end());
            for (int i = 0; i < steps; ++i) {
                keys.RemoveLastKey();
            }
            return true;
        }
    }
    return false;
}

void TEditSession::ForgetPauses() {
    pausesAdded_.clear();
    lastKeyTime_.reset();
}

bool TEditSession::AddPauseSteps(int pauseMs) {
    TKeyService& keys = document_->Keys();
    const TKeyList* list = keys.CurrentKeys();
    const std::vector<std::uint16_t> steps = MacroDelays::StepsOf(pauseMs);
    if (list == nullptr || !list->IsMacro || steps.empty()) {
        return false;
    }
    int added = 0;
    for (const std::uint16_t code : steps) {
        added += keys.AddKey(code, "") ? 1 : 0;
    }
    pausesAdded_.push_back(TPauseAdded{*list, keys.InsertPoint(), added});
    return added > 0;
}

void TEditSession::AddPause(int pauseMs) {
    lastKeyTime_.reset();
    if (!editing_ || document_ == nullptr) {
        return;
    }
    if (AddPauseSteps(pauseMs)) {
        view_.Refresh(TViewPart::EditedAction);
    }
}

void TEditSession::SetRecordPauses(bool on) {
    recordPauses_ = on;
    lastKeyTime_.reset();
}

void TEditSession::ClearEdited() {
    if (document_ == nullptr) {
        return;
    }
    ForgetPauses();
    TKeyService& keys = document_->Keys();
    keys.ClearHeld();
    if (TKeyList* list = keys.CurrentKeys()) {
        list->Clear();
    }
    view_.Refresh(TViewPart::EditedAction);
}

void TEditSession::AddKeyToAction(std::uint16_t code, const std::string& modifiers) {
    // Only a key captured from the keyboard has a time; anything else ends the run of keys
    // whose gaps count.
    const std::optional<std::uint64_t> keyTime = capture_.KeyTime;
    std::optional<std::uint64_t> previousKeyTime = std::exchange(lastKeyTime_, keyTime);
    if (!editing_ || document_ == nullptr) {
        return;
    }
    TKeyService& keys = document_->Keys();
    if (const TKeyList* list = keys.CurrentKeys();
        list != nullptr && !list->IsMacro && !modifiers.empty() && !IsModifierKey(code)) {
        // A single action is one key without modifiers: a key that comes with one held makes the
        // edit a macro, as a special action that needs one does. The modifiers still held stay
        // held for the keys that follow.
        const TKeyList held = keys.HeldKeys;
        madeMacroForModifiers_ = true; // told with the mode's change
        SetActionMode(true);
        keys.HeldKeys = held;
        if (!list->IsMacro) {
            madeMacroForModifiers_ = false;
            view_.Refresh(TViewPart::Mode);
            return; // the user kept the action as it was
        }
        previousKeyTime.reset(); // the macro starts afresh
    }
    // The switch above forgets the last key's time; this key's is kept for the next.
    lastKeyTime_ = keyTime;
    if (const TKeyList* list = keys.CurrentKeys(); recordPauses_ && keyTime && previousKeyTime &&
                                                   list != nullptr && list->IsMacro &&
                                                   keys.FindByCode(code) != nullptr) {
        const auto gap =
            static_cast<std::int64_t>(*keyTime) - static_cast<std::int64_t>(*previousKeyTime);
        AddPauseSteps(MacroDelays::RecordedPause(gap));
    }
    if (keys.AddKey(code, modifiers)) {
        view_.Refresh(TViewPart::EditedAction);
        view_.KeyAdded(code);
    }
}

void TEditSession::ShowEditedAction() {
    view_.Refresh(TViewPart::EditedAction);
}

void TEditSession::PlaceInsertPoint(int textPosition) {
    if (!editingSteps_ || document_ == nullptr) {
        return;
    }
    TKeyService& keys = document_->Keys();
    const TDisplayText shown = keys.DisplayText(keys.CurrentKeys());
    // The nearest boundary; of equally near ones the last, so that a click on a double click's
    // end goes past all three of its steps.
    int best = 0;
    for (int k = 0; k < static_cast<int>(shown.StepStarts.size()); ++k) {
        const int distance = std::abs(shown.StepStarts[static_cast<std::size_t>(k)] - textPosition);
        const int bestDistance =
            std::abs(shown.StepStarts[static_cast<std::size_t>(best)] - textPosition);
        if (distance <= bestDistance) {
            best = k;
        }
    }
    keys.SetInsertPoint(best);
    lastKeyTime_.reset();
    view_.Refresh(TViewPart::EditedAction);
}

// Commands on whole actions.

void TEditSession::ChooseInput(int input) {
    if (!editing_ && IsInputNumber(input)) {
        lastInput_ = input;
    }
    view_.Refresh(TViewPart::Commands);
}

bool TEditSession::Undo() {
    if (editing_ || document_ == nullptr || !document_->Undo()) {
        return false;
    }
    view_.Refresh(TViewPart::Actions | TViewPart::Commands);
    ShowMarksAgainstFile();
    return true;
}

bool TEditSession::Redo() {
    if (editing_ || document_ == nullptr || !document_->Redo()) {
        return false;
    }
    view_.Refresh(TViewPart::Actions | TViewPart::Commands);
    ShowMarksAgainstFile();
    return true;
}

void TEditSession::ShowMarksAgainstFile() {
    bool any = false;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        marks_[n] = !document_->MatchesFile(n);
        any = any || marks_[n];
    }
    changeState_ = any ? 1 : 0;
    FollowJournal();
    view_.Refresh(TViewPart::Marks);
}

std::string TEditSession::CopyText(int input) const {
    if (document_ == nullptr || !IsInputNumber(input)) {
        return {};
    }
    const TKeyService& keys = document_->Keys();
    return keys.KeysToText(&keys.InputKeys[input]).Text;
}

TWholeAction TEditSession::Paste(int input, std::string_view text) {
    if (editing_ || document_ == nullptr || !IsInputNumber(input)) {
        return {};
    }
    // Taken only whole, as velmora-pedals takes an action: a text partly read would change the
    // input into something the user did not copy.
    TWholeAction read = ReadWholeAction(document_->Keys(), text);
    if (read.Problem == TWholeAction::TProblem::None) {
        TActionChanges change;
        change.emplace_back(input, read.List);
        ApplyActions(change);
    }
    return read;
}

void TEditSession::Swap(int input, int other) {
    if (editing_ || document_ == nullptr || input == other || !IsInputNumber(input) ||
        !IsInputNumber(other)) {
        return;
    }
    const TKeyService& keys = document_->Keys();
    TActionChanges swap;
    swap.emplace_back(input, keys.InputKeys[other]);
    swap.emplace_back(other, keys.InputKeys[input]);
    ApplyActions(swap);
}

void TEditSession::ClearInput(int input) {
    if (editing_ || document_ == nullptr || !IsInputNumber(input)) {
        return;
    }
    TActionChanges clear;
    clear.emplace_back(input, TKeyList());
    clear.back().List.IsMacro = document_->Keys().InputKeys[input].IsMacro;
    ApplyActions(clear);
}

void TEditSession::ApplyActions(const TActionChanges& changes) {
    if (document_ == nullptr) {
        return;
    }
    std::vector<int> changed;
    for (const auto& [input, list] : changes) {
        if (IsInputNumber(input) && !document_->Actions(input).SameAs(&list)) {
            changed.push_back(input);
        }
    }
    if (!document_->ApplyStep(changes)) {
        return;
    }
    for (const int input : changed) {
        marks_[input] = true;
    }
    SetChangeState(1);
    view_.Refresh(TViewPart::Actions | TViewPart::Commands);
}

// Setups.

bool TEditSession::CanShowSetups() {
    return document_ != nullptr && AskApplyChanges(true);
}

void TEditSession::ApplySetup(const TInputActions& actions) {
    if (document_ == nullptr || !AskApplyChanges(true)) {
        return;
    }
    TActionChanges lists;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        // An input the setup has no line for keeps its own action.
        if (actions[n]) {
            lists.emplace_back(n, TKeyList());
            document_->Keys().TextToKeys(&lists.back().List, *actions[n]);
        }
    }
    if (!document_->ApplyStep(lists)) {
        return;
    }
    // Marked as after Undo: exactly where the action is not the file's.
    view_.Refresh(TViewPart::Actions | TViewPart::Commands);
    ShowMarksAgainstFile();
}

// The file.

void TEditSession::ShowPath() {
    fileShown_ = {TFileShown::TKind::Path, document_->File().FullPath(), {}, 0};
    NameUnitInUse();
    view_.Refresh(TViewPart::FileName);
}

void TEditSession::NameUnitInUse() {
    if (fileShown_.Kind != TFileShown::TKind::Path) {
        return;
    }
    const std::string unit =
        units_.NameInUse([this](const std::string& path) { return IsFileInUse(path); });
    const std::size_t count = unit.empty() ? 0 : units_.Drives().size();
    if (unit != fileShown_.Unit || count != fileShown_.UnitsPluggedIn) {
        fileShown_.Unit = unit;
        fileShown_.UnitsPluggedIn = count;
        view_.Refresh(TViewPart::FileName);
    }
}

bool TEditSession::IsFileInUse(const std::string& path) const {
    const TFileService& file = document_->File();
    if (file.IsNew || file.FileName.empty()) {
        return false;
    }
    std::error_code ec;
    return file.FullPath() == path ||
           std::filesystem::equivalent(ToFsPath(file.FullPath()), ToFsPath(path), ec);
}

bool TEditSession::Open(const std::string& path) {
    if (document_ == nullptr) {
        return false;
    }
    fileShown_ = {};
    view_.Refresh(TViewPart::FileName);
    // What is there but is no file (a folder of that name) cannot be made a new file either: the
    // load says why.
    std::error_code ec;
    if (TFileService::IsExistingFile(path) || std::filesystem::exists(ToFsPath(path), ec)) {
        std::string error;
        if (document_->Load(path, error) != TLoadResult::Loaded) {
            user_.Tell(TNotice::LoadFailed, error);
            return false;
        }
        ShowPath();
        view_.Refresh(TViewPart::Actions | TViewPart::Commands);
        TellLinesNotReadWhole();
        return true;
    }
    if (user_.AskCreateFile()) {
        document_->File().IsNew = true;
        fileShown_ = {TFileShown::TKind::NewFile, {}, {}, 0};
        view_.Refresh(TViewPart::FileName);
        return true;
    }
    return false;
}

void TEditSession::TellLinesNotReadWhole() {
    std::vector<int> inputs;
    for (const TLineProblem& problem : document_->Check()) {
        if (std::find(inputs.begin(), inputs.end(), problem.Input) == inputs.end()) {
            inputs.push_back(problem.Input);
        }
    }
    if (!inputs.empty()) {
        std::sort(inputs.begin(), inputs.end());
        user_.TellLinesNotReadWhole(inputs);
    }
}

std::string TEditSession::ChooseFile(TFileChoice choice) {
    // While a file dialog is open, typed keys go to it, not into the action being edited.
    const TKeysToDialogs keysToDialog(capture_);
    return user_.ChooseFile(choice, dialogFolder_);
}

void TEditSession::OpenAnother() {
    // Changes whose save did not complete are not replaced by another file.
    if (document_ == nullptr || !AskSaveChanges()) {
        return;
    }
    const std::string chosen = ChooseFile(TFileChoice::Open);
    if (chosen.empty()) {
        // Changes the user chose not to save are still the window's, and still unsaved.
        ShowMarksAgainstFile();
        return;
    }
    Open(chosen);
    SetChangeState(0);
}

bool TEditSession::AskSaveChanges() {
    if (changeState_ != 1) {
        return true;
    }
    switch (user_.AskSaveChanges()) {
    case TSaveAnswer::Save:
        return Save();
    case TSaveAnswer::Discard:
        SetChangeState(0);
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    // Nothing happens: the window, the changes and their journal stay.
    return false;
}

bool TEditSession::Save() {
    if (document_ == nullptr) {
        return false;
    }
    const TFileService& file = document_->File();
    if (file.IsValid()) {
        return file.IsNew ? SaveAs() : SaveConfigFile();
    }
    user_.Tell(UnitGone() ? TNotice::UnitRemoved : TNotice::NotValid, file.FullPath());
    return false;
}

bool TEditSession::UnitGone() const {
    const TFileService& file = document_->File();
    return !file.IsNew && !file.FileName.empty() && !FolderExists(file.Folder);
}

bool TEditSession::SaveAs() {
    if (document_ == nullptr) {
        return false;
    }
    // Keys pass through from the file dialog to the questions the save may ask.
    const TKeysToDialogs keysToDialogs(capture_);
    const std::string chosen = ChooseFile(TFileChoice::SaveAs);
    return !chosen.empty() && document_->File().SetPath(chosen) && SaveConfigFile();
}

bool TEditSession::SaveConfigFile() {
    for (;;) {
        if (!document_->File().IsValid()) {
            user_.Tell(UnitGone() ? TNotice::UnitRemoved : TNotice::FileMissing,
                       document_->File().FullPath());
            return false;
        }
        if (!AskApplyChanges(true) || !ConfirmSaveOverOutsideChange()) {
            return false;
        }
        std::string error;
        switch (document_->Save(error)) {
        case TSaveResult::Saved:
            user_.Tell(TNotice::Saved, {});
            ShowPath();
            SetChangeState(0);
            return true;
        case TSaveResult::Failed:
            user_.Tell(TNotice::SaveFailed, error);
            return false;
        case TSaveResult::ChangedOutside:
            // Another program wrote the file since the question, or it was not asked: it is
            // asked about what the file holds now.
            break;
        }
    }
}

bool TEditSession::ConfirmSaveOverOutsideChange() {
    if (document_->ChangeOnDisk() != TDiskChange::Changed) {
        return true;
    }
    if (!user_.AskSaveOverOutsideChange(document_->File().FullPath())) {
        return false;
    }
    document_->AcceptDiskChange();
    return true;
}

bool TEditSession::CanClose() {
    // However the window is closed, an edit in progress is settled first, as before a save;
    // Cancel keeps the window open and the edit going. Changes whose save did not complete
    // (it failed, or its Save as was cancelled) keep the window open too.
    return Closed() || (AskApplyChanges(true) && AskSaveChanges());
}

void TEditSession::Close() {
    document_.reset();
    editing_ = false;
    editingSteps_ = false;
}

// The file and the unit changing outside the editor.

void TEditSession::UnitDrivesLooked(const std::vector<std::string>& drives) {
    if (document_ == nullptr) {
        return;
    }
    units_.Looked(drives);
    // Nothing changes under an edit in progress.
    if (editing_) {
        return;
    }
    const TFileService& file = document_->File();
    const std::string path = file.FullPath();
    const bool inUse = !file.IsNew && !file.FileName.empty();
    if (inUse && !FolderExists(file.Folder)) {
        if (removedUnitFile_ != path) {
            removedUnitFile_ = path;
            fileShown_ = {TFileShown::TKind::UnitRemoved, path, {}, 0};
            view_.Refresh(TViewPart::FileName);
        }
    } else {
        // The line keeps saying so until a file is opened or saved.
        removedUnitFile_.clear();
        NameUnitInUse();
    }
    // Without a usable file and with nothing unsaved, a unit that is plugged in is opened as at
    // start; of several, the one the user chooses, asked once for each set of them.
    if (file.IsValid() || file.IsNew || changeState_ != 0 || drives.empty()) {
        return;
    }
    if (const std::optional<std::string> unit = units_.UnitToOpen()) {
        UseUnit(*unit);
        Open(units_.Paths().PedalsFile);
        SetChangeState(0);
    }
}

void TEditSession::UseUnit(const std::string& drive) {
    units_.Use(drive);
    dialogFolder_ = units_.Paths().ActiveFolder;
    removedUnitFile_.clear();
}

void TEditSession::WriteToEveryUnit(const std::vector<std::string>& found) {
    if (document_ == nullptr || !AskApplyChanges(true)) {
        return;
    }
    units_.WriteToEvery(
        found, AllActions(document_->ActionTexts()),
        [this](const std::string& path) { return IsFileInUse(path); },
        [this] { return SaveFileInUseForUnits(); });
}

TActionsWritten TEditSession::SaveFileInUseForUnits() {
    // The window's own file is saved as Save saves it, so that the window knows it saved.
    TActionsWritten written;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (!document_->MatchesFile(n)) {
            written.Changed.push_back(n);
        }
    }
    const TDiskChange change = document_->ChangeOnDisk();
    if (written.Changed.empty() && change == TDiskChange::None) {
        return written;
    }
    if (change == TDiskChange::Gone ||
        (change == TDiskChange::Changed &&
         !user_.AskSaveOverOutsideChange(document_->File().FullPath()))) {
        written.Outcome = TActionsWritten::TOutcome::ChangedOutside;
        return written;
    }
    if (change == TDiskChange::Changed) {
        document_->AcceptDiskChange();
    }
    switch (document_->Save(written.Error)) {
    case TSaveResult::Saved:
        break;
    case TSaveResult::ChangedOutside:
        written.Outcome = TActionsWritten::TOutcome::ChangedOutside;
        return written;
    case TSaveResult::Failed:
        written.Outcome = TActionsWritten::TOutcome::Failed;
        return written;
    }
    written.Outcome = TActionsWritten::TOutcome::Written;
    ShowPath();
    SetChangeState(0);
    return written;
}

void TEditSession::WindowActivated() {
    // With unsaved changes nothing is read: the question comes at the next save.
    if (document_ == nullptr || editing_ || changeState_ != 0 || document_->File().IsNew ||
        document_->ChangeOnDisk() != TDiskChange::Changed) {
        return;
    }
    Open(document_->File().FullPath());
    SetChangeState(0);
}

bool TEditSession::CanShowEarlierVersions() {
    if (document_ == nullptr || !AskApplyChanges(true)) {
        return false;
    }
    if (document_->File().FileName.empty()) {
        user_.Tell(TNotice::NoFileInUse, {});
        return false;
    }
    return true;
}

void TEditSession::RestoreVersion(const TActionChanges& actions) {
    ApplyActions(actions);
    view_.Refresh(TViewPart::Actions | TViewPart::Commands);
}

// The journal of unsaved changes.

void TEditSession::FollowJournal() {
    if (document_ != nullptr) {
        journal_.Follow(*document_, changeState_ == 1);
    }
}

void TEditSession::OfferJournal() {
    if (journal_.Offer(*document_)) {
        // As an earlier version restored: unsaved changes, one step that Undo takes back.
        ShowMarksAgainstFile();
        view_.Refresh(TViewPart::Actions | TViewPart::Commands);
    }
}
