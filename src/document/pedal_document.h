#pragma once

#include "config/file_service.h"
#include "config/file_stamp.h"
#include "config/journal_store.h"
#include "config/pedal_records.h"
#include "keys/key.h"
#include "keys/key_service.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a load ended.
enum class TLoadResult { Loaded, Failed, OutOfMemory };

// How the file in use stands on disk against what the document last read or wrote.
enum class TDiskChange { None, Changed, Gone, Unreadable };

// How a save ended.
enum class TSaveResult {
    Saved,
    ChangedOutside, // the file changed on disk since it was read: nothing written
    Failed,         // the save failed: the file is as it was
};

// One thing in an input's line that reading leaves out or that a save would change.
struct TLineProblem {
    int LineNumber = 0; // from 1
    int Input = kNoInput;
    std::string Message;
};

// An input and the list it is to be given: one part of a change to the actions.
struct TActionChange {
    TActionChange() = default;
    TActionChange(int input, TKeyList list) : Input(input), List(std::move(list)) {}

    int Input = kNoInput;
    TKeyList List;
};
// The parts of one change, applied together; an input listed twice takes its last list.
using TActionChanges = std::vector<TActionChange>;

// A new action for some of the inputs: one without a value keeps its own.
using TInputActions = PerInput<std::optional<TPedalText>>;

// Every input's action, as TInputActions.
TInputActions AllActions(const PerInput<TPedalText>& actions);

// What became of actions written into a file (TPedalDocument::WriteActions).
struct TActionsWritten {
    enum class TOutcome {
        Unchanged,      // the file held them already: nothing written
        Written,        // saved, the file's other lines and an earlier version kept
        ChangedOutside, // the file changed on disk since it was read: nothing written
        Failed,         // the save failed: the file is as it was
    };
    TOutcome Outcome = TOutcome::Unchanged;
    std::vector<int> Changed; // the inputs whose action differed from the file's, in order
    std::string Error;        // with Failed: the error text, logged already
};

// A configuration file and the seven action lists it gives: what the editor's window edits and
// what velmora-pedals reads. It owns the key service (key table, lists, the edit in progress) and
// the file service (lines and records), and remembers the lists as the file last gave or took
// them, so that a save leaves an unchanged input's lines exactly as they were.
class TPedalDocument {
public:
    // With the key table built and no file.
    TPedalDocument();
    TPedalDocument(const TPedalDocument&) = delete;
    TPedalDocument& operator=(const TPedalDocument&) = delete;

    TKeyService& Keys() { return keys_; }
    const TKeyService& Keys() const { return keys_; }
    TFileService& File() { return file_; }
    const TFileService& File() const { return file_; }
    const TKeyList& Actions(int input) const { return keys_.InputKeys[input]; }

    // Reads the file and turns each input's text into its list. On failure the lists are as
    // they were and errorText says why, for the caller to show; the file service has already
    // logged a read failure. Running out of memory while the texts become lists is logged here
    // with the same text as a failed read, and what was read of the file is let go: it cannot be
    // saved back in place.
    TLoadResult Load(const std::string& path, std::string& errorText);
    // The same for a file's bytes read elsewhere (standard input); the path stays as it is.
    // Running out of memory throws std::bad_alloc and leaves the lists as they were.
    void LoadBytes(std::string_view bytes);

    // Gives the input a new list; true when it differs from what the input had.
    bool Apply(int input, const TKeyList& list);
    // True when the input's list is still what the file last gave or took.
    bool MatchesFile(int input);

    // Gives each listed input its new list, all as one step of history that Undo takes back;
    // true when any list changed. No step is recorded when none did, and a new step drops what
    // Redo could have brought back. An input listed twice takes its last list.
    bool ApplyStep(const TActionChanges& changes);
    bool CanUndo() const { return undoCount_ > 0; }
    bool CanRedo() const { return undoCount_ < history_.size(); }
    // Puts the lists of the last applied step back as they were before it; false when there is
    // none. Redo applies again the step Undo last took back.
    bool Undo();
    bool Redo();

    // The seven actions as the file's lines would hold them.
    PerInput<TPedalText> ActionTexts() const;
    // Gives each input that has one the action of its text and, when any differs from the
    // file's, saves as Save does; nothing is written when the file changed on disk since it was
    // read.
    TActionsWritten WriteActions(const TInputActions& actions);

    // The lists as a journal of unsaved changes made on the file as the document last read or
    // wrote it; a file it has not read or written counts as one that does not exist.
    TJournal MakeJournal(std::int64_t writtenMs) const;
    // Keeps the lists in the journal of the file in use, written now, and forgets the journal
    // of another file it kept before (a Save as); a file without a path yet keeps none. A failure
    // to write is logged and editing goes on: the journal is a safety net, not the user's work.
    void KeepJournal();
    // Removes the journal KeepJournal last wrote, if any: the changes were saved or dropped.
    void DropJournal();
    // Gives each input the journal's action, all as one step of history; true when any list
    // changed.
    bool RestoreJournal(const TJournal& journal);

    // Writes every list into its record and the file, each unchanged input's lines as they
    // were; on success the lists become what the file holds. Saves of the files of one folder
    // by the program's processes take turns (TFolderLock), and a file that changed on disk since
    // the document read or wrote it, or since AcceptDiskChange, is not written over
    // (ChangedOutside). Failed with errorText (logged already) for the caller to show. The bytes
    // the save replaces are kept as an earlier version; when that fails, the failure is logged
    // and the save goes on.
    TSaveResult Save(std::string& errorText);
    // The user chose to save over the file as the last ChangeOnDisk found it (what the question
    // to the user was about): the next save writes over that, and over nothing written since.
    void AcceptDiskChange();
    // Whether the file in use has changed on disk, or gone, since the document last read or
    // wrote it; Unreadable, with why in readError when given, when it is there but cannot be
    // read. None for a file the document has not read or written (a new file, another path
    // chosen for Save as).
    TDiskChange ChangeOnDisk(std::string* readError = nullptr) const;
    // Rewrites every input's record and lines from its list, as a save would with no line kept,
    // and returns the file's bytes; the document no longer holds the file's own spellings.
    std::string Normalize();
    // What reading each input's line (the last one for an input, the one the lists come from)
    // leaves out, and where a save would change what an action does, in file order.
    std::vector<TLineProblem> Check();

private:
    // One applied step: the lists of the inputs it changed, before and after.
    struct TStepChange {
        int Input = kNoInput;
        TKeyList Before;
        TKeyList After;
    };
    using TStep = std::vector<TStepChange>;

    void TakeLoadedTexts();
    void StoreTexts();
    static void LogVersionFailure(const std::string& path, const std::exception& failure);

    TKeyService keys_;
    TFileService file_;
    // The texts the lists were last read from or written as. Texts, not copies of the lists: a
    // long action's list takes many times the memory of its text.
    PerInput<TPedalText> fileTexts_;
    // Steps in the order they were applied; the first undoCount_ are applied, the rest were
    // undone and wait for Redo. Lists, not texts: undo must restore exactly what was there,
    // which a text read back does not always give.
    std::vector<TStep> history_;
    std::size_t undoCount_ = 0;
    // The file as last read or written, and which file that was.
    TFileStamp stamp_;
    std::string stampPath_;
    // The file as the last ChangeOnDisk found it, and as the user agreed to save over it, for
    // the next save.
    mutable TFileStamp seen_;
    std::optional<TFileStamp> accepted_;
    // The file whose journal KeepJournal wrote and no save or DropJournal has removed since.
    std::string journalFile_;
};
