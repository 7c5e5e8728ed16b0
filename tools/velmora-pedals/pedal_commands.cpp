/*
 * Does the work behind the commands: loads pedal files, turns them into lines of text, and writes
 * actions into them. Results and error messages go back to the caller as strings; nothing is
 * printed here. LoadPedalFile is the shared way to read a file or standard input, and ShowReport
 * and CheckReport expect a document that it has filled. SetAction and ApplySetup take the folder's
 * lock first, load under it, then change and save, so that order must stay. UnitsReport joins
 * loading and checking for the drives it finds.
 */
#include "pedal_commands.h"

#include "config/file_error.h"
#include "config/file_io.h"
#include "config/paths.h"
#include "config/pedal_records.h"
#include "config/platform.h"
#include "config/save_lock.h"
#include "config/unit_drive.h"
#include "config/version_store.h"
#include "document/setups.h"
#include "keys/action_check.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

namespace {

// Accepted where a file is just read; SetAction and ApplySetup refuse it, as there is no file to
// save back to.
constexpr std::string_view kStandardInput = "-";

// Why a path cannot be read, or empty when it can be tried. Files of the wrong kind or size are
// refused by the file service itself, in its own words.
std::string Unreadable(const std::string& path) {
    // The overload with an error code reports failures here instead of throwing, so they can
    // become plain words.
    std::error_code ec;
    const auto status = std::filesystem::status(ToFsPath(path), ec);
    // Tested before the general case to give a missing file its own short wording. The answer
    // holds for this moment only: a file that vanishes afterwards is left for the load to report.
    if (ec == std::errc::no_such_file_or_directory) {
        return "no such file";
    }
    if (ec) {
        return ec.message();
    }
    if (std::filesystem::is_directory(status)) {
        return "is a folder, not a file";
    }
    return {};
}

// Joins the ranges with commas: 0 to 3 and 5 to 8 give "0-3,5-8". No ranges give an empty text,
// and the line in ShowReport then ends with its last tab.
std::string Ranges(const TPedalsPos& ranges) {
    std::string text;
    for (const TPedalPos& range : ranges) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(range.StartPos) + "-" + std::to_string(range.EndPos);
    }
    return text;
}

// Takes the save lock of the file's folder into lock; false with why in errorText when another
// process held it too long.
bool LockFolder(const std::string& path, std::optional<TFolderLock>& lock, std::string& errorText) {
    try {
        // Built inside the caller's optional, so the lock outlasts this function and is held as
        // long as the caller keeps it. If the constructor throws, the optional stays empty.
        lock.emplace(path);
        return true;
    } catch (const std::exception& failure) {
        errorText = path + ": " + failure.what();
        return false;
    }
}

std::string ShownPath(const std::string& path) {
    return path == kStandardInput ? "(standard input)" : path;
}

} // namespace

// Fills the document and returns true, or returns false with one line in errorText. Memory can run
// out in two ways, as an exception or as a load result; both end at the last lines, which give the
// same message.
bool LoadPedalFile(TPedalDocument& document, const std::string& path, std::string& errorText) {
    errorText.clear();
    try {
        if (path == kStandardInput) {
            // The file's own bytes: in text mode each CR LF would become LF on Windows.
            SetBinaryMode(stdin);
            std::string bytes;
            // Turns read errors into a line that names standard input. A bad_alloc is not caught
            // here and passes to the outer handler.
            try {
                bytes = ReadWholeStream(stdin);
            } catch (const FileError& failure) {
                errorText = std::string("cannot read standard input: ") + failure.what();
                return false;
            }
            document.LoadBytes(bytes);
            return true;
        }
        if (const std::string why = Unreadable(path); !why.empty()) {
            errorText = "cannot read " + path + ": " + why;
            return false;
        }
        // A failure past the check above (a file of the wrong kind or size, a read error) comes
        // back from the file service as its error text; the caller prints that line.
        switch (document.Load(path, errorText)) {
        case TLoadResult::Loaded:
            return true;
        case TLoadResult::Failed:
            return false;
        // Leaves the switch for the shared message below, where Failed returns at once to keep the
        // text that Load has set.
        case TLoadResult::OutOfMemory:
            break;
        }
    } catch (const std::bad_alloc&) {
    }
    errorText = "cannot read " + ShownPath(path) + ": " + std::generic_category().message(ENOMEM);
    return false;
}

// Writes four fields per input, with the tabs kept even when a field is empty, so a script can
// split the line by position.
std::string ShowReport(const TPedalDocument& document) {
    std::string out;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TKeyList& list = document.Actions(n);
        const TDisplayText shown = document.Keys().DisplayText(&list);
        out.append(InputTag(n))
            .append("\t")
            .append(list.IsMacro ? "macro" : "single")
            .append("\t")
            .append(shown.Text)
            .append("\t")
            .append(Ranges(shown.Ranges))
            .append("\n");
    }
    return out;
}

std::string CheckReport(TPedalDocument& document, const std::string& path) {
    std::string report;
    for (const TLineProblem& problem : document.Check()) {
        report.append(ShownPath(path))
            .append(":")
            .append(std::to_string(problem.LineNumber))
            .append(": ")
            .append(InputTag(problem.Input))
            .append(": ")
            .append(problem.Message)
            .append("\n");
    }
    return report;
}

bool SetAction(TPedalDocument& document, const std::string& path, std::string_view tag,
               std::string_view action, std::string& errorText) {
    if (path == kStandardInput) {
        errorText = "set: FILE must be a file, not standard input";
        return false;
    }
    // The tag is looked up before the lock is taken, so a mistyped input costs no wait and touches
    // no file.
    const int input = InputOfTag(tag);
    if (input == kNoInput) {
        errorText = "set: unknown input " + QuoteForMessage(tag) +
                    " (lpedal, mpedal, rpedal, jack1, jack2, jack3, jack4)";
        return false;
    }
    // Held from the read to the save: another of the program's saves of the folder waits for
    // this one instead of being written over.
    std::optional<TFolderLock> lock;
    // The order matters: the load runs only once the lock is held, and whichever step fails has
    // put its reason in errorText.
    if (!LockFolder(path, lock, errorText) || !LoadPedalFile(document, path, errorText)) {
        return false;
    }
    // An action that gives no step or cannot be read ends the function here, before the document
    // is changed, so the file stays as it was.
    TWholeAction read = ReadWholeAction(document.Keys(), action);
    if (read.Problem == TWholeAction::TProblem::NoStep) {
        errorText = "set: the action " + QuoteForMessage(action) + " gives no step";
        return false;
    }
    if (read.Problem == TWholeAction::TProblem::NotRead) {
        errorText = "set: the action " + QuoteForMessage(action) + ": " + read.Message;
        return false;
    }
    // Changes the document in memory; the file is written by Save below.
    document.Apply(input, read.List);
    switch (document.Save(errorText)) {
    case TSaveResult::Saved:
        return true;
    case TSaveResult::ChangedOutside:
        errorText = "set: " + path + " was changed outside while it was being set; nothing written";
        return false;
    // Save's own errorText is kept for this case, whereas a change from outside gets a message of
    // its own above.
    case TSaveResult::Failed:
        break;
    }
    return false;
}

std::string VersionsReport(const std::string& path) {
    std::string report;
    for (const TKeptVersion& version : ListVersions(path)) {
        report.append(version.When).append("\t").append(version.Path).append("\n");
    }
    return report;
}

// One line per drive. A drive whose file cannot be loaded still gets its line, so one bad unit
// does not hide the others.
std::string UnitsReport(const std::vector<std::string>& places) {
    std::string report;
    for (const std::string& drive : FindUnitDrives(places)) {
        const TUnitDrive unit = DescribeUnitDrive(drive);
        TPedalDocument document;
        std::string errorText;
        // Stands unless the load succeeds. The reason in errorText is dropped, as the line has
        // room for the state only.
        const char* state = "unreadable";
        if (LoadPedalFile(document, UnitPaths(drive).PedalsFile, errorText)) {
            state = document.Check().empty() ? "clean" : "problems";
        }
        // A missing version and an empty one both show as "-", which keeps the second field
        // filled. The presence test comes first because the value may be read only when there is
        // one.
        report.append(unit.Root)
            .append("\t")
            .append(unit.Firmware && !unit.Firmware->empty() ? *unit.Firmware : "-")
            .append("\t")
            .append(state)
            .append("\n");
    }
    return report;
}

// The third field depends on the second: a description after starter, a path after kept.
std::string SetupsReport() {
    std::string report;
    for (const TSetup& setup : ListSetups()) {
        report.append(setup.Name)
            .append(setup.IsStarter() ? "\tstarter\t" : "\tkept\t")
            .append(setup.IsStarter() ? setup.Description : setup.Path)
            .append("\n");
    }
    return report;
}

namespace {

// The setup's actions, or false with one line in err.
bool ReadSetup(std::string_view name, TInputActions& actions, std::string& err) {
    // Appended piece by piece: GCC 12 takes "'" + name + "'" for an overlapping copy.
    std::string quoted = "'";
    quoted.append(name).append("'");
    const std::optional<TSetup> setup = FindSetup(name);
    if (!setup) {
        err = "apply: no setup named " + quoted + " (velmora-pedals setups lists them)";
        return false;
    }
    std::string bytes;
    try {
        // The bytes are read once, and both the check and the actions below use them, so what is
        // applied is exactly what was checked.
        bytes = ReadSetupBytes(*setup);
    } catch (const std::exception& failure) {
        err = "apply: cannot read the setup " + quoted + ": " + failure.what();
        return false;
    }
    const TSetupCheck check = CheckSetup(bytes);
    // Only the first problem is named, which keeps the error to one line.
    if (!check.Problems.empty()) {
        const TLineProblem& first = check.Problems.front();
        err = "apply: the setup " + quoted + " cannot be used: line " +
              std::to_string(first.LineNumber) + ": " + std::string(InputTag(first.Input)) + ": " +
              first.Message;
        return false;
    }
    // Having no problems is not enough: a setup must also hold a line for some input before its
    // actions are used.
    if (!check.HasInputLine) {
        err = "apply: the setup " + quoted + " cannot be used: it has no input's line";
        return false;
    }
    actions = SetupActions(bytes);
    return true;
}

// Gives the tags in the order of the list: the inputs lpedal and mpedal become "lpedal, mpedal".
std::string ChangedInputs(const std::vector<int>& inputs) {
    std::string tags;
    for (const int n : inputs) {
        tags.append(tags.empty() ? "" : ", ").append(InputTag(n));
    }
    return tags;
}

} // namespace

// The setup is read and checked once, before the first file, so an unusable setup changes no file.
// After that each file stands alone: a failure adds a line to err and the loop goes on, and files
// already written stay written.
bool ApplySetup(std::string_view setupName, const std::vector<std::string>& files, std::string& out,
                std::string& err) {
    TInputActions actions;
    if (!ReadSetup(setupName, actions, err)) {
        err = "velmora-pedals: " + err + "\n";
        return false;
    }
    bool allWritten = true;
    for (const std::string& path : files) {
        // A fresh document and error text for each file, so nothing carries over. The lock in the
        // branch below ends with the if statement, before the next file, which may lie in the same
        // folder, asks for its own.
        TPedalDocument document;
        std::string errorText;
        if (path == kStandardInput) {
            errorText = "apply: FILE must be a file, not standard input";
        } else if (std::optional<TFolderLock> lock;
                   LockFolder(path, lock, errorText) && LoadPedalFile(document, path, errorText)) {
            // The lock is held from the read to the save, as for set.
            const TActionsWritten written = document.WriteActions(actions);
            // The two good outcomes continue with the next file; the other two break out of the
            // switch with errorText set and reach the failure lines below.
            switch (written.Outcome) {
            case TActionsWritten::TOutcome::Unchanged:
                out.append(path).append(": unchanged\n");
                continue;
            case TActionsWritten::TOutcome::Written:
                out.append(path).append(": ").append(ChangedInputs(written.Changed));
                out.append(" changed\n");
                continue;
            case TActionsWritten::TOutcome::ChangedOutside:
                errorText = path + " was changed outside while it was being written; nothing "
                                   "written";
                break;
            case TActionsWritten::TOutcome::Failed:
                errorText = written.Error;
                break;
            }
        }
        // Shared by the failures above: standard input given as FILE, no lock, no load, or no
        // save.
        err.append("velmora-pedals: ").append(errorText).append("\n");
        allWritten = false;
    }
    return allWritten;
}
