#include "document/pedal_document.h"

#include "config/error_log.h"
#include "config/file_error.h"
#include "config/file_io.h"
#include "config/save_lock.h"
#include "config/version_store.h"
#include "keys/action_check.h"
#include "keys/key_table.h"

#include <cerrno>
#include <chrono>
#include <exception>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

TPedalDocument::TPedalDocument() {
    BuildKeyTable(keys_.Keys);
}

TLoadResult TPedalDocument::Load(const std::string& path, std::string& errorText) {
    {
        // What a killed save left in the folder goes, unless another process is saving there.
        const TFolderLock lock(path, TFolderLock::TWait::NotAtAll);
        if (lock.Held()) {
            RemoveStaleTemporaryFiles(path);
        }
    }
    file_.Load(path, errorText);
    if (!errorText.empty()) {
        return TLoadResult::Failed;
    }
    try {
        TakeLoadedTexts();
    } catch (const std::bad_alloc&) {
        // Told as a failed read is: logged here, shown by the caller.
        const FileError failure(std::generic_category().message(ENOMEM));
        errorText = LogLoadFailure(file_.FullPath(), failure);
        file_ = TFileService();
        return TLoadResult::OutOfMemory;
    }
    stamp_ = file_.Stamp;
    stampPath_ = file_.FullPath();
    accepted_.reset();
    return TLoadResult::Loaded;
}

void TPedalDocument::LoadBytes(std::string_view bytes) {
    file_.LoadBytes(bytes);
    TakeLoadedTexts();
    stampPath_.clear();
}

void TPedalDocument::TakeLoadedTexts() {
    // Made aside and taken only once all seven are made: running out of memory on a huge action
    // leaves the lists as they were.
    PerInput<TKeyList> loaded;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        keys_.TextToKeys(&loaded[n], file_.Pedals[n]);
    }
    PerInput<TPedalText> texts = file_.Pedals;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        keys_.InputKeys[n] = std::move(loaded[n]);
    }
    fileTexts_ = std::move(texts);
    // What the steps changed belongs to the lists just replaced.
    history_.clear();
    undoCount_ = 0;
}

bool TPedalDocument::Apply(int input, const TKeyList& list) {
    TKeyList& current = keys_.InputKeys[input];
    if (current.SameAs(&list)) {
        return false;
    }
    current = list;
    return true;
}

bool TPedalDocument::ApplyStep(const TActionChanges& changes) {
    // The last list given for each input is the one it takes.
    PerInput<const TKeyList*> wanted{};
    for (const auto& [input, list] : changes) {
        if (IsInputNumber(input)) {
            wanted[input] = &list;
        }
    }
    TStep step;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (wanted[n] == nullptr || keys_.InputKeys[n].SameAs(wanted[n])) {
            continue;
        }
        step.push_back(TStepChange{n, keys_.InputKeys[n], *wanted[n]});
    }
    if (step.empty()) {
        return false;
    }
    // Made in full before anything changes, so running out of memory leaves all as it was.
    history_.resize(undoCount_);
    history_.push_back(std::move(step));
    ++undoCount_;
    for (const TStepChange& change : history_.back()) {
        keys_.InputKeys[change.Input] = change.After;
    }
    return true;
}

bool TPedalDocument::Undo() {
    if (!CanUndo()) {
        return false;
    }
    --undoCount_;
    for (const TStepChange& change : history_[undoCount_]) {
        keys_.InputKeys[change.Input] = change.Before;
    }
    return true;
}

bool TPedalDocument::Redo() {
    if (!CanRedo()) {
        return false;
    }
    for (const TStepChange& change : history_[undoCount_]) {
        keys_.InputKeys[change.Input] = change.After;
    }
    ++undoCount_;
    return true;
}

bool TPedalDocument::MatchesFile(int input) {
    // Compared as the file would hold them: a list made by the keyboard can carry what its text
    // does not (a lone modifier keeps its own letter), and is the file's all the same.
    TKeyList inFile;
    keys_.TextToKeys(&inFile, fileTexts_[input]);
    TKeyList asSaved;
    keys_.TextToKeys(&asSaved, keys_.KeysToText(&keys_.InputKeys[input]));
    return asSaved.SameAs(&inFile);
}

void TPedalDocument::StoreTexts() {
    file_.Pedals = ActionTexts();
}

TSaveResult TPedalDocument::Save(std::string& errorText) {
    errorText.clear();
    const std::string path = file_.FullPath();
    const std::optional<TFileStamp> accepted = std::exchange(accepted_, std::nullopt);
    std::optional<TFolderLock> lock;
    try {
        lock.emplace(path);
    } catch (const std::exception& failure) {
        errorText = "Error saving file: " + path + ", " + failure.what();
        LogError(failure, errorText, "");
        return TSaveResult::Failed;
    }
    RemoveStaleTemporaryFiles(path);
    // The bytes the save replaces, read once while no other of the program's saves can write the
    // file: compared with what this document read (what another wrote since is not written over
    // unasked), and kept as an earlier version only once the save has written the file, so that
    // a failed save leaves no version behind.
    const bool checked = !stampPath_.empty() && stampPath_ == path;
    std::optional<std::string> replaced;
    if (TFileService::IsExistingFile(path)) {
        try {
            replaced = ReadWholeFile(path);
        } catch (const std::exception& failure) {
            if (checked) {
                errorText = "Error saving file: " + path + ", " + failure.what();
                LogError(failure, errorText, "");
                return TSaveResult::Failed;
            }
            LogVersionFailure(path, failure);
        }
    }
    // A file that is gone holds nothing to lose: it is written anew.
    if (checked && replaced && StampOfBytes(*replaced) != accepted.value_or(stamp_)) {
        return TSaveResult::ChangedOutside;
    }
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        // An action that is still what the file gave keeps its lines exactly as they are.
        file_.KeepLines[n] = MatchesFile(n);
    }
    StoreTexts();
    if (!file_.Save(errorText)) {
        return TSaveResult::Failed;
    }
    if (replaced) {
        try {
            KeepVersion(path, *replaced);
        } catch (const std::exception& failure) {
            LogVersionFailure(path, failure);
        }
    }
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (!file_.KeepLines[n]) {
            fileTexts_[n] = file_.Pedals[n];
        }
    }
    stampPath_ = file_.FullPath();
    stamp_ = file_.Stamp;
    DropJournal();
    return TSaveResult::Saved;
}

void TPedalDocument::AcceptDiskChange() {
    accepted_ = seen_;
}

PerInput<TPedalText> TPedalDocument::ActionTexts() const {
    PerInput<TPedalText> texts;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        texts[n] = keys_.KeysToText(&keys_.InputKeys[n]);
    }
    return texts;
}

TInputActions AllActions(const PerInput<TPedalText>& actions) {
    TInputActions all;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        all[n] = actions[n];
    }
    return all;
}

TActionsWritten TPedalDocument::WriteActions(const TInputActions& actions) {
    TActionsWritten written;
    TActionChanges changes;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (!actions[n]) {
            continue;
        }
        changes.emplace_back(n, TKeyList());
        keys_.TextToKeys(&changes.back().List, *actions[n]);
        if (!changes.back().List.SameAs(&Actions(n))) {
            written.Changed.push_back(n);
        }
    }
    if (written.Changed.empty()) {
        return written;
    }
    ApplyStep(changes);
    if (ChangeOnDisk() == TDiskChange::Gone) {
        written.Outcome = TActionsWritten::TOutcome::ChangedOutside;
        return written;
    }
    switch (Save(written.Error)) {
    case TSaveResult::Saved:
        written.Outcome = TActionsWritten::TOutcome::Written;
        break;
    case TSaveResult::ChangedOutside:
        written.Outcome = TActionsWritten::TOutcome::ChangedOutside;
        break;
    case TSaveResult::Failed:
        written.Outcome = TActionsWritten::TOutcome::Failed;
        break;
    }
    return written;
}

TJournal TPedalDocument::MakeJournal(std::int64_t writtenMs) const {
    TJournal journal;
    if (!stampPath_.empty() && stampPath_ == file_.FullPath()) {
        journal.Base = stamp_;
    }
    journal.WrittenMs = writtenMs;
    journal.Actions = ActionTexts();
    return journal;
}

void TPedalDocument::KeepJournal() {
    const std::string path = file_.FullPath();
    if (!journalFile_.empty() && journalFile_ != path) {
        DropJournal();
    }
    // A new file gets its path only at its first save: until then there is nothing to name its
    // journal after, nor a file to offer it back for.
    if (file_.FileName.empty()) {
        return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    try {
        WriteJournal(path, MakeJournal(now.count()));
        journalFile_ = path;
    } catch (const std::exception& failure) {
        LogError(failure, "Error keeping the unsaved changes of " + path + ", " + failure.what(),
                 "");
    }
}

void TPedalDocument::DropJournal() {
    if (!journalFile_.empty()) {
        RemoveJournal(journalFile_);
        journalFile_.clear();
    }
}

bool TPedalDocument::RestoreJournal(const TJournal& journal) {
    TActionChanges changes;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        changes.emplace_back(n, TKeyList());
        keys_.TextToKeys(&changes.back().List, journal.Actions[n]);
    }
    return ApplyStep(changes);
}

void TPedalDocument::LogVersionFailure(const std::string& path, const std::exception& failure) {
    // A version is a safety net: losing it must not stop the user's save.
    LogError(failure, "Error keeping an earlier version of " + path + ", " + failure.what(), "");
}

TDiskChange TPedalDocument::ChangeOnDisk(std::string* readError) const {
    if (stampPath_.empty() || stampPath_ != file_.FullPath()) {
        return TDiskChange::None;
    }
    std::string error;
    const TFileStamp now = StampOfFile(stampPath_, &error);
    seen_ = now;
    if (!error.empty()) {
        if (readError != nullptr) {
            *readError = error;
        }
        return TDiskChange::Unreadable;
    }
    if (!now.Exists) {
        return TDiskChange::Gone;
    }
    // The bytes decide: a file touched but not changed holds nothing a save would lose.
    return now.Size == stamp_.Size && now.Hash == stamp_.Hash ? TDiskChange::None
                                                              : TDiskChange::Changed;
}

std::string TPedalDocument::Normalize() {
    StoreTexts();
    file_.KeepLines.fill(false);
    return file_.PrepareSave();
}

std::vector<TLineProblem> TPedalDocument::Check() {
    // An input's action comes from the last of its lines; earlier ones are replaced.
    PerInput<int> lineOfInput{};
    for (std::size_t i = 0; i < file_.Lines.size(); ++i) {
        if (const int n = TFileService::InputOfLine(file_.Lines[i]); n != kNoInput) {
            lineOfInput[n] = static_cast<int>(i) + 1;
        }
    }
    std::vector<TLineProblem> problems;
    for (std::size_t i = 0; i < file_.Lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const int n = TFileService::InputOfLine(file_.Lines[i]);
        if (n == kNoInput || lineOfInput[n] != lineNumber) {
            continue;
        }
        for (const TActionProblem& problem : CheckActionText(keys_, file_.Pedals[n])) {
            problems.push_back({lineNumber, n, problem.Message});
        }
    }
    return problems;
}
