// The edit session's rules without a window: each flow as rows of the user's answers and what
// comes of them.
#include "config/error_log.h"
#include "config/journal_store.h"
#include "config/paths.h"
#include "config/version_store.h"
#include "keys/key_codes.h"
#include "scripted_user.h"
#include "session/edit_session.h"
#include "temp_folder.h"

#ifndef _WIN32
#include "file_size_limit.h"
#endif

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kFile = "[lpedal]>[a]\r\n# kept\r\n{mpedal}>{b}\r\n";

// What comes before the command a row tries.
enum class TBefore {
    Clean,   // the file as loaded
    Unsaved, // the left pedal given C, with Done
    Editing, // the left pedal being given C, no Done yet
};

// One session on the drive with a scripted user: each row of a table has a run of its own.
struct TRun {
    ScriptedUser user;
    RecordingView view;
    TEditSession session{user, view};

    // Starts the session on the unit's pedals.txt and brings it to the state given.
    void StartAt(TBefore before) {
        session.Start({});
        EXPECT_TRUE(user.Asked.empty());
        if (before != TBefore::Clean) {
            session.Configure(1);
            session.AddKeyToAction(KeyCode::Letter('C'), "");
        }
        if (before == TBefore::Unsaved) {
            session.Done();
        }
    }
    std::string Action(int input) const {
        const TKeyService& keys = *session.KeyService();
        return keys.KeysToText(&keys.InputKeys[input]).Text;
    }
};

std::string Words(const std::vector<std::string>& words) {
    std::ostringstream out;
    for (const std::string& word : words) {
        out << word << ' ';
    }
    return out.str();
}

class EditSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppPaths(MakeAppPaths(drive.File("VM2/editor")));
        SetDefaultLogFolder(store.File("logs"));
        previousVersions = VersionsFolder();
        SetVersionsFolder(store.File("versions"));
        SetJournalsFolder(store.File("journals"));
        std::filesystem::create_directories(drive.Path() / "VM2" / "active");
        pedals = drive.File("VM2/active/pedals.txt");
        other = drive.File("VM2/active/other.txt");
        newFile = drive.File("VM2/active/new.txt");
        Reset();
    }
    void TearDown() override {
        SetDefaultLogFolder({});
        SetVersionsFolder(previousVersions);
        SetJournalsFolder({});
    }

    // The drive's files as each row begins.
    void Reset() {
        WriteBytes(pedals, kFile);
        WriteBytes(other, "[lpedal]>[o]\r\n");
        std::error_code ec;
        std::filesystem::remove(ToFsPath(newFile), ec);
        RemoveJournal(pedals);
    }

    // The row's answers, with "<other>" and "<new>" standing for the test's files.
    void Script(TRun& run, const std::vector<std::string>& answers) const {
        for (const std::string& answer : answers) {
            run.user.Answers.push_back(answer == "<other>" ? other
                                       : answer == "<new>" ? newFile
                                                           : answer);
        }
    }

    TempFolder drive;
    TempFolder store;
    std::string pedals;
    std::string other;
    std::string newFile;
    std::string previousVersions;
};

// Closing the window.

struct CloseRow {
    const char* name;
    TBefore before;
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    bool closes;
    bool written;
};

const CloseRow kCloseRows[] = {
    {"clean: closes without a question", TBefore::Clean, {}, {}, true, false},
    {"unsaved: Yes saves first", TBefore::Unsaved, {"yes"}, {"save?", "told:saved"}, true, true},
    {"unsaved: No drops the changes", TBefore::Unsaved, {"no"}, {"save?"}, true, false},
    {"edit: Cancel keeps the window and the edit",
     TBefore::Editing,
     {"cancel"},
     {"apply?"},
     false,
     false},
    {"edit: Yes applies it, then Yes saves",
     TBefore::Editing,
     {"yes", "yes"},
     {"apply?", "save?", "told:saved"},
     true,
     true},
    {"edit: Yes applies it, then No drops it",
     TBefore::Editing,
     {"yes", "no"},
     {"apply?", "save?"},
     true,
     false},
    {"edit: No drops it, nothing left to save", TBefore::Editing, {"no"}, {"apply?"}, true, false},
};

TEST_F(EditSessionTest, ClosingAsksWhatItMustAndSavesWhatTheUserSays) {
    for (const CloseRow& row : kCloseRows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run;
        run.StartAt(row.before);
        Script(run, row.answers);

        EXPECT_EQ(run.session.CanClose(), row.closes);

        EXPECT_EQ(Words(run.user.Asked), Words(row.asked));
        EXPECT_TRUE(run.user.Answers.empty());
        EXPECT_EQ(ReadBytes(pedals) != kFile, row.written);
        if (row.written) {
            EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[c]\r\n# kept\r\n{mpedal}>{b}\r\n");
        }
        EXPECT_EQ(run.session.Editing(), !row.closes);
        // What is closed or saved leaves no journal to offer back.
        EXPECT_FALSE(PendingJournal(pedals).has_value());
    }
}

// Open another file.

struct OpenRow {
    const char* name;
    TBefore before;
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    bool opensOther;
    int changeState;
    bool written;
};

const OpenRow kOpenRows[] = {
    {"clean: the chosen file opens", TBefore::Clean, {"<other>"}, {"open-dialog"}, true, 0, false},
    {"clean: a cancelled dialog keeps the file",
     TBefore::Clean,
     {""},
     {"open-dialog"},
     false,
     0,
     false},
    {"unsaved: No, then the chosen file replaces the changes",
     TBefore::Unsaved,
     {"no", "<other>"},
     {"save?", "open-dialog"},
     true,
     0,
     false},
    {"unsaved: No, then a cancelled dialog keeps the changes unsaved",
     TBefore::Unsaved,
     {"no", ""},
     {"save?", "open-dialog"},
     false,
     1,
     false},
    {"unsaved: Yes saves before the dialog",
     TBefore::Unsaved,
     {"yes", "<other>"},
     {"save?", "told:saved", "open-dialog"},
     true,
     0,
     true},
    {"an edit in progress ends with the file it was made on",
     TBefore::Editing,
     {"<other>"},
     {"open-dialog"},
     true,
     0,
     false},
};

TEST_F(EditSessionTest, OpenAnotherFileSettlesTheChangesFirst) {
    for (const OpenRow& row : kOpenRows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run;
        run.StartAt(row.before);
        Script(run, row.answers);

        run.session.OpenAnother();

        EXPECT_EQ(Words(run.user.Asked), Words(row.asked));
        EXPECT_TRUE(run.user.Answers.empty());
        const TPedalDocument& document = *run.session.Document();
        EXPECT_EQ(document.File().FullPath(), row.opensOther ? other : pedals);
        EXPECT_EQ(run.session.FileShown().Path, row.opensOther ? other : pedals);
        EXPECT_EQ(run.Action(1), row.opensOther ? "[o]" : row.changeState == 1 ? "[c]" : "[a]");
        EXPECT_EQ(run.session.ChangeState(), row.changeState);
        EXPECT_EQ(run.session.Marked(1), row.changeState == 1);
        EXPECT_EQ(ReadBytes(pedals) != kFile, row.written);
        EXPECT_FALSE(run.session.Editing());
        // Keys go to the dialog only while it is open.
        EXPECT_FALSE(run.session.Capture().KeysPassThrough);
    }
}

// Save and Save as.

enum class TWhere { Nowhere, Pedals, NewFile };

struct SaveRow {
    const char* name;
    TBefore before;
    bool changedOutside;
    bool saveAs;
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    bool saved;
    TWhere written;
    int changeState;
};

const SaveRow kSaveRows[] = {
    {"Save writes the file and says so",
     TBefore::Unsaved,
     false,
     false,
     {},
     {"told:saved"},
     true,
     TWhere::Pedals,
     0},
    {"changed outside: No keeps the other program's file",
     TBefore::Unsaved,
     true,
     false,
     {"no"},
     {"over?"},
     false,
     TWhere::Nowhere,
     1},
    {"changed outside: Yes saves over it",
     TBefore::Unsaved,
     true,
     false,
     {"yes"},
     {"over?", "told:saved"},
     true,
     TWhere::Pedals,
     0},
    {"an edit in progress: Yes applies it into the save",
     TBefore::Editing,
     false,
     false,
     {"yes"},
     {"apply?", "told:saved"},
     true,
     TWhere::Pedals,
     0},
    {"an edit in progress: Cancel saves nothing",
     TBefore::Editing,
     false,
     false,
     {"cancel"},
     {"apply?"},
     false,
     TWhere::Nowhere,
     0},
    {"Save as: a cancelled dialog saves nothing",
     TBefore::Unsaved,
     false,
     true,
     {""},
     {"save-dialog"},
     false,
     TWhere::Nowhere,
     1},
    {"Save as: the chosen file is written",
     TBefore::Unsaved,
     false,
     true,
     {"<new>"},
     {"save-dialog", "told:saved"},
     true,
     TWhere::NewFile,
     0},
};

TEST_F(EditSessionTest, SavingAsksBeforeItReplacesAndKeepsWhatDidNotSave) {
    const std::string outside = "[lpedal]>[x]\r\n# theirs\r\n";
    for (const SaveRow& row : kSaveRows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run;
        run.StartAt(row.before);
        if (row.changedOutside) {
            WriteBytes(pedals, outside);
        }
        Script(run, row.answers);

        EXPECT_EQ(row.saveAs ? run.session.SaveAs() : run.session.Save(), row.saved);

        EXPECT_EQ(Words(run.user.Asked), Words(row.asked));
        EXPECT_TRUE(run.user.Answers.empty());
        const std::string expected = "[lpedal]>[c]\r\n# kept\r\n{mpedal}>{b}\r\n";
        const std::string before = row.changedOutside ? outside : kFile;
        EXPECT_EQ(ReadBytes(pedals), row.written == TWhere::Pedals ? expected : before);
        EXPECT_EQ(std::filesystem::exists(ToFsPath(newFile)), row.written == TWhere::NewFile);
        if (row.written == TWhere::NewFile) {
            EXPECT_EQ(ReadBytes(newFile), expected);
            EXPECT_EQ(run.session.FileShown().Path, newFile);
        }
        EXPECT_EQ(run.session.ChangeState(), row.changeState);
        EXPECT_EQ(run.session.Marked(1), row.changeState == 1);
        EXPECT_FALSE(run.session.Capture().KeysPassThrough);
    }
}

TEST_F(EditSessionTest, KeysPassToAFileDialogWhileItIsOpen) {
    // A user who looks at the capture while the dialog is open.
    class Watching : public ScriptedUser {
    public:
        TEditSession* Session = nullptr;
        std::vector<bool> Passing;
        std::string ChooseFile(TFileChoice choice, const std::string& folder) override {
            Passing.push_back(Session->Capture().KeysPassThrough);
            return ScriptedUser::ChooseFile(choice, folder);
        }
    };
    Watching user;
    RecordingView view;
    TEditSession session(user, view);
    user.Session = &session;
    session.Start({});
    user.Answers = {"", ""};
    session.OpenAnother();
    session.SaveAs();
    EXPECT_EQ(user.Passing, (std::vector<bool>{true, true}));
    EXPECT_FALSE(session.Capture().KeysPassThrough);
}

#ifndef _WIN32
TEST_F(EditSessionTest, AFailedSaveIsToldAndKeepsTheChangesAndTheWindow) {
    TRun run;
    run.StartAt(TBefore::Clean);
    // 300 steps make a file larger than the limit below.
    run.session.Configure(1);
    run.session.SetActionMode(true);
    for (int i = 0; i < 300; ++i) {
        run.session.AddKeyToAction(KeyCode::Function(5), "");
    }
    run.session.Done();
    {
        const FileSizeLimit limit(1024);
        EXPECT_FALSE(run.session.Save());
        run.user.Answers = {"yes"};
        EXPECT_FALSE(run.session.CanClose());
    }
    EXPECT_EQ(Words(run.user.Asked), "told:save-failed save? told:save-failed ");
    ASSERT_FALSE(run.user.Told.empty());
    EXPECT_EQ(run.user.Told.front().rfind("Error saving file: " + pedals + ", ", 0), 0U)
        << run.user.Told.front();
    EXPECT_EQ(ReadBytes(pedals), kFile);
    EXPECT_EQ(run.session.ChangeState(), 1);
    EXPECT_TRUE(run.session.Marked(1));
    EXPECT_TRUE(PendingJournal(pedals).has_value());
}
#endif

// Start.

TEST_F(EditSessionTest, AMissingFileIsStartedNewOnlyWhenTheUserSaysSo) {
    std::filesystem::remove(ToFsPath(pedals));
    struct Row {
        const char* answer;
        TFileShown::TKind shown;
        bool editing;
    };
    for (const Row& row : {Row{"yes", TFileShown::TKind::NewFile, true},
                           Row{"no", TFileShown::TKind::Nothing, false}}) {
        SCOPED_TRACE(row.answer);
        TRun run;
        run.user.Answers = {row.answer, row.answer};
        run.session.Start({});
        EXPECT_EQ(run.session.FileShown().Kind, row.shown);
        // Configure needs a file: without one it asks again.
        run.session.Configure(1);
        EXPECT_EQ(run.session.Editing(), row.editing);
        EXPECT_EQ(Words(run.user.Asked), row.editing ? "create? " : "create? create? ");
    }
    // A new file's first save asks where to write it.
    TRun run;
    run.user.Answers = {"yes", newFile};
    run.session.Start({});
    EXPECT_TRUE(run.session.Save());
    EXPECT_EQ(Words(run.user.Asked), "create? save-dialog told:saved ");
    EXPECT_TRUE(std::filesystem::exists(ToFsPath(newFile)));
}

TEST_F(EditSessionTest, ChangesLeftByACrashAreOfferedBackAtStart) {
    struct Row {
        const char* answer;
        const char* left;
        int changeState;
    };
    for (const Row& row : {Row{"yes", "[c]", 1}, Row{"no", "[a]", 0}}) {
        SCOPED_TRACE(row.answer);
        Reset();
        {
            // An editor that never closes: its journal stays.
            TRun crashed;
            crashed.StartAt(TBefore::Unsaved);
            ASSERT_TRUE(PendingJournal(pedals).has_value());
        }
        TRun run;
        run.user.Answers = {row.answer};
        run.session.Start({});
        EXPECT_EQ(Words(run.user.Asked), "restore? ");
        EXPECT_EQ(run.Action(1), row.left);
        EXPECT_EQ(run.session.ChangeState(), row.changeState);
        EXPECT_EQ(run.session.Marked(1), row.changeState == 1);
        // Restored, the changes are one step that Undo takes back; refused, they are gone.
        EXPECT_EQ(run.session.CanUndo(), row.changeState == 1);
        EXPECT_EQ(PendingJournal(pedals).has_value(), row.changeState == 1);
    }
}

// Editing one input, step by step: each row is a list of commands, as words, and what the
// inputs hold afterwards.

struct EditRow {
    const char* name;
    const char* commands;
    std::vector<std::string> answers;
    const char* left;   // the left pedal's action afterwards
    const char* middle; // the middle pedal's
    bool leftMarked;
    bool middleMarked;
};

const EditRow kEditRows[] = {
    {"Done applies and marks", "configure 1, key C, done", {}, "[c]", "{b}", true, false},
    {"Cancel keeps the action", "configure 1, key C, cancel", {}, "[a]", "{b}", false, false},
    {"a single action keeps only its last key",
     "configure 1, key C, key D, done",
     {},
     "[d]",
     "{b}",
     true,
     false},
    {"Configure starts from an empty action", "configure 1, done", {}, "", "{b}", true, false},
    {"a macro keeps every key",
     "configure 1, macro, key C, key D, done",
     {},
     "{c}{d}",
     "{b}",
     true,
     false},
    {"Backspace takes the last step",
     "configure 1, macro, key C, key D, backspace, done",
     {},
     "{c}",
     "{b}",
     true,
     false},
    {"Clear empties the action being edited",
     "configure 1, macro, key C, clear, key D, done",
     {},
     "{d}",
     "{b}",
     true,
     false},
    {"Edit steps keeps the action and adds at its end",
     "steps 2, key C, done",
     {},
     "[a]",
     "{b}{c}",
     false,
     true},
    {"Edit steps without a change marks nothing", "steps 2, done", {}, "[a]", "{b}", false, false},
    {"Edit steps adds at the insertion point",
     "steps 2, key C, place 0, key D, done",
     {},
     "[a]",
     "{d}{b}{c}",
     false,
     true},
    {"a mode switch in Edit steps asks; No keeps the action",
     "steps 2, single, done",
     {"no"},
     "[a]",
     "{b}",
     false,
     false},
    {"a mode switch in Edit steps asks; Yes empties it",
     "steps 2, single, key C, done",
     {"yes"},
     "[a]",
     "[c]",
     false,
     true},
    {"Configure of another input asks; Yes applies the first",
     "configure 1, key C, configure 2, "
     "key D, done",
     {"yes"},
     "[c]",
     "[d]",
     true,
     true},
    {"Configure of another input asks; Cancel goes on with the first",
     "configure 1, key C, configure 2, key D, done",
     {"cancel"},
     "[d]",
     "{b}",
     true,
     false},
    {"Undo takes Done back, and the mark with it",
     "configure 1, key C, done, undo",
     {},
     "[a]",
     "{b}",
     false,
     false},
    {"Redo brings it back", "configure 1, key C, done, undo, redo", {}, "[c]", "{b}", true, false},
    {"Undo waits for the edit to end",
     "configure 1, key C, done, configure 2, undo, cancel",
     {},
     "[c]",
     "{b}",
     true,
     false},
    {"Swap exchanges two actions", "swap 1 2", {}, "{b}", "[a]", true, true},
    {"Clear input empties one action", "clear-input 2", {}, "[a]", "", false, true},
    {"Paste takes a whole action", "paste [x]", {}, "[x]", "{b}", true, false},
    {"Paste refuses a text partly read", "paste [x]junk", {}, "[a]", "{b}", false, false},
    {"Paste refuses a text without a step", "paste junk", {}, "[a]", "{b}", false, false},
    {"Paste waits for the edit to end",
     "configure 2, paste [x], cancel",
     {},
     "[a]",
     "{b}",
     false,
     false},
    // Marks follow the applied steps, not a comparison with the file; Undo compares.
    {"a swap swapped back still counts until saved",
     "swap 1 2, swap 1 2",
     {},
     "[a]",
     "{b}",
     true,
     true},
    {"Undo of both swaps compares with the file",
     "swap 1 2, swap 1 2, undo, undo",
     {},
     "[a]",
     "{b}",
     false,
     false},
};

// Runs the commands of a row: "configure N", "steps N", "key L" (a letter), "done", "cancel",
// "backspace", "clear", "macro", "single", "place N" (a shown text position), "undo", "redo",
// "swap N M", "clear-input N", "paste TEXT".
void RunCommands(TEditSession& session, const std::string& commands) {
    std::istringstream list(commands);
    std::string command;
    while (std::getline(list, command, ',')) {
        std::istringstream words(command);
        std::string verb;
        std::string argument;
        int other = 0;
        words >> verb >> argument >> other;
        const int number =
            std::isdigit(static_cast<unsigned char>(argument[0])) != 0 ? std::stoi(argument) : 0;
        if (verb == "configure") {
            session.Configure(number);
        } else if (verb == "steps") {
            session.EditSteps(number);
        } else if (verb == "key") {
            session.AddKeyToAction(KeyCode::Letter(argument[0]), "");
        } else if (verb == "done") {
            session.Done();
        } else if (verb == "cancel") {
            session.Cancel();
        } else if (verb == "backspace") {
            session.Backspace();
        } else if (verb == "clear") {
            session.ClearEdited();
        } else if (verb == "macro" || verb == "single") {
            session.SetActionMode(verb == "macro");
        } else if (verb == "place") {
            session.PlaceInsertPoint(number);
        } else if (verb == "undo") {
            session.Undo();
        } else if (verb == "redo") {
            session.Redo();
        } else if (verb == "swap") {
            session.Swap(number, other);
        } else if (verb == "clear-input") {
            session.ClearInput(number);
        } else if (verb == "paste") {
            session.Paste(1, argument);
        } else {
            ADD_FAILURE() << "no command " << verb;
        }
    }
}

TEST_F(EditSessionTest, EditingAnInputFollowsItsCommands) {
    for (const EditRow& row : kEditRows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run;
        run.StartAt(TBefore::Clean);
        Script(run, row.answers);

        RunCommands(run.session, row.commands);

        EXPECT_TRUE(run.user.Answers.empty());
        EXPECT_FALSE(run.session.Editing());
        EXPECT_EQ(run.Action(1), row.left);
        EXPECT_EQ(run.Action(2), row.middle);
        EXPECT_EQ(run.session.Marked(1), row.leftMarked);
        EXPECT_EQ(run.session.Marked(2), row.middleMarked);
        EXPECT_EQ(run.session.ChangeState(), row.leftMarked || row.middleMarked ? 1 : 0);
    }
}

TEST_F(EditSessionTest, APasteThatIsRefusedSaysWhy) {
    struct Row {
        const char* text;
        TWholeAction::TProblem problem;
    };
    TRun run;
    run.StartAt(TBefore::Clean);
    for (const Row& row :
         {Row{"[x]", TWholeAction::TProblem::None}, Row{"[x]junk", TWholeAction::TProblem::NotRead},
          Row{"", TWholeAction::TProblem::NoStep}}) {
        SCOPED_TRACE(row.text);
        const TWholeAction read = run.session.Paste(3, row.text);
        EXPECT_EQ(read.Problem, row.problem);
        EXPECT_EQ(read.Message.empty(), row.problem != TWholeAction::TProblem::NotRead);
    }
    EXPECT_EQ(run.Action(3), "[x]");
}

// The file changing outside the editor.

TEST_F(EditSessionTest, AFileChangedOutsideIsReadAgainOnlyWithNothingUnsaved) {
    for (const TBefore before : {TBefore::Clean, TBefore::Unsaved, TBefore::Editing}) {
        SCOPED_TRACE(static_cast<int>(before));
        Reset();
        TRun run;
        run.StartAt(before);
        WriteBytes(pedals, "[lpedal]>[x]\r\n# theirs\r\n");

        run.session.WindowActivated();

        EXPECT_EQ(run.Action(1), before == TBefore::Clean     ? "[x]"
                                 : before == TBefore::Editing ? "[c]"
                                                              : "[c]");
        EXPECT_TRUE(run.user.Asked.empty());
    }
}

TEST_F(EditSessionTest, APulledOutUnitIsShownOnTheFileLine) {
    TRun run;
    run.StartAt(TBefore::Clean);
    std::filesystem::remove_all(drive.Path() / "VM2");
    run.session.UnitDrivesLooked({});
    EXPECT_EQ(run.session.FileShown().Kind, TFileShown::TKind::UnitRemoved);
    EXPECT_EQ(run.session.FileShown().Path, pedals);
    EXPECT_TRUE(run.user.Asked.empty());
}

TEST_F(EditSessionTest, EarlierVersionsNeedAFileAndASettledEdit) {
    struct Row {
        bool withFile;
        TBefore before;
        std::vector<std::string> answers;
        const char* asked;
        bool shows;
    };
    for (const Row& row : {Row{true, TBefore::Clean, {}, "", true},
                           Row{true, TBefore::Editing, {"cancel"}, "apply? ", false},
                           Row{true, TBefore::Editing, {"yes"}, "apply? ", true},
                           Row{false, TBefore::Clean, {"yes"}, "create? told:no-file ", false}}) {
        SCOPED_TRACE(row.asked);
        Reset();
        if (!row.withFile) {
            std::filesystem::remove(ToFsPath(pedals));
        }
        TRun run;
        Script(run, row.answers);
        if (row.withFile) {
            run.StartAt(row.before);
        } else {
            run.session.Start({});
        }
        EXPECT_EQ(run.session.CanShowEarlierVersions(), row.shows);
        EXPECT_EQ(Words(run.user.Asked), row.asked);
    }
}

// What the view is told.

TEST_F(EditSessionTest, TheViewIsToldWhatChanged) {
    TRun run;
    run.StartAt(TBefore::Clean);
    run.view.Shown = {};
    run.session.Configure(1);
    EXPECT_TRUE(run.view.Shown.Has(TViewPart::EditState));
    EXPECT_TRUE(run.view.Shown.Has(TViewPart::Mode));
    run.view.Shown = {};
    run.session.AddKeyToAction(KeyCode::Letter('C'), "");
    EXPECT_EQ(run.view.Shown, TViewParts(TViewPart::EditedAction));
    EXPECT_EQ(run.view.Added, (std::vector<std::uint16_t>{KeyCode::Letter('C')}));
    run.view.Shown = {};
    run.session.Done();
    for (const TViewPart part : {TViewPart::Actions, TViewPart::Marks, TViewPart::EditState}) {
        EXPECT_TRUE(run.view.Shown.Has(part)) << static_cast<unsigned>(part);
    }
    // Once closed, keys and commands are ignored.
    run.session.Close();
    run.view.Shown = {};
    run.session.AddKeyToAction(KeyCode::Letter('C'), "");
    run.session.Configure(1);
    EXPECT_TRUE(run.view.Shown.Empty());
    EXPECT_EQ(run.session.KeyService(), nullptr);
}

} // namespace
