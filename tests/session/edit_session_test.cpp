// The edit session's rules without a window: each flow as rows of the user's answers and what
// comes of them.
#include "capture/key_event_handler.h"
#include "config/error_log.h"
#include "config/file_io_testing.h"
#include "config/journal_store.h"
#include "config/paths.h"
#include "config/platform.h"
#include "config/unit_drive.h"
#include "config/version_store.h"
#include "document/setups.h"
#include "keys/key_codes.h"
#include "scripted_user.h"
#include "session/edit_session.h"
#include "temp_folder.h"
#include "test_stores.h"

#ifndef _WIN32
#include "file_size_limit.h"
#endif

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Input 1 is a single action in brackets and input 2 a macro in braces; the other inputs have no
// line and start empty. The "# kept" line belongs to no input and shows whether a save leaves the
// rest of the file as it was.
const std::string kFile = "[lpedal]>[a]\r\n# kept\r\n{mpedal}>{b}\r\n";

// What comes before the command a row tries.
enum class TBefore {
    Clean,   // the file as loaded
    Unsaved, // the left pedal given C, with Done
    Editing, // the left pedal being given C, no Done yet
};

// One session on the drive with a scripted user: each row of a table has a run of its own.
struct TRun {
    // The session is handed the user and the view beside it and goes on using them after
    // construction. Both must therefore be declared before it, so that they are built earlier and
    // destroyed later, and a run must not be copied.
    explicit TRun(const TAppPaths& paths) : session(user, view, paths) {}

    ScriptedUser user;
    RecordingView view;
    TEditSession session;

    // Starts the session on the unit's pedals.txt and brings it to the state given.
    void StartAt(TBefore before) {
        // Start asks nothing when pedals.txt exists and no journal is pending. Tests that expect a
        // question at the start call Start themselves, as the check below would fail for them.
        session.Start({});
        EXPECT_TRUE(user.Asked.empty());
        if (before != TBefore::Clean) {
            // Configure begins with an empty action, so after the C the left pedal holds "[c]" and
            // nothing of its former "[a]".
            session.Configure(1);
            session.AddKeyToAction(KeyCode::Letter('C'), "");
        }
        // Without Done the C belongs to the edit alone: no input is marked, the change state stays
        // 0 and no journal is pending.
        if (before == TBefore::Unsaved) {
            session.Done();
        }
    }
    // Gives the input's action as the file would spell it. During an edit this is the action being
    // edited, so TBefore::Editing already reads "[c]" for input 1. It must not be called once the
    // session is closed, as there is no key service then.
    std::string Action(int input) const {
        const TKeyService& keys = *session.KeyService();
        return keys.KeysToText(&keys.InputKeys[input]).Text;
    }
};

// A space follows each word, the last one too: {"save?", "told:saved"} becomes "save? told:saved
// ". Literals compared with the result need that last space, and an empty list gives an empty
// string.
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
        // The active folder is made beside the program's own path, which is how a session finds
        // pedals.txt at Start without being given a drive.
        paths = MakeAppPaths(drive.File("VM2/editor"));
        std::filesystem::create_directories(drive.Path() / "VM2" / "active");
        pedals = drive.File("VM2/active/pedals.txt");
        other = drive.File("VM2/active/other.txt");
        newFile = drive.File("VM2/active/new.txt");
        Reset();
    }
    // The drive's files as each row begins.
    void Reset() {
        // Tables run many rows on one drive, so the files that a row saved or replaced are written
        // afresh before the next one.
        WriteBytes(pedals, kFile);
        WriteBytes(other, "[lpedal]>[o]\r\n");
        // With an error code the removal does not throw; in most rows the file was not made at
        // all.
        std::error_code ec;
        std::filesystem::remove(ToFsPath(newFile), ec);
        // A row that ends with unsaved changes leaves its journal. The next Start would then ask
        // whether to restore it, and StartAt would fail on the question.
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
    // Kept apart from the drive, so what is stored here stays when a test deletes the unit's
    // folders.
    TempFolder store;
    // Members are built in the order they are declared, and this one needs the folder before it.
    TTestStores stores{store.File("logs"), store};
    // The program's paths, which each session starts in.
    TAppPaths paths;
    std::string pedals;
    std::string other;
    std::string newFile;
};

// Closing the window.

struct CloseRow {
    const char* name;
    TBefore before;
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    bool closes;
    // Whether pedals.txt differs from kFile afterwards. False also requires that the file was not
    // touched.
    bool written;
    bool editing = false; // the edit still in progress
    bool unsaved = false; // changes left unsaved, their journal kept
};

// Two questions can come in turn: one about the edit in progress, then one about unsaved changes.
// In the row with Yes and then Cancel, the first answer moves the C into the document, so the edit
// is over (editing false) while the change waits for a save (unsaved true). Answering No to the
// edit leaves nothing to ask about, so the second question does not come.
const CloseRow kCloseRows[] = {
    {"clean: closes without a question", TBefore::Clean, {}, {}, true, false},
    {"unsaved: Yes saves first", TBefore::Unsaved, {"yes"}, {"save?", "told:saved"}, true, true},
    {"unsaved: No drops the changes", TBefore::Unsaved, {"no"}, {"save?"}, true, false},
    {"unsaved: Cancel (or Escape, or the close box) keeps the window and the changes",
     TBefore::Unsaved,
     {"cancel"},
     {"save?"},
     false,
     false,
     false,
     true},
    {"edit: Cancel keeps the window and the edit",
     TBefore::Editing,
     {"cancel"},
     {"apply?"},
     false,
     false,
     true},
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
    {"edit: Yes applies it, then Cancel keeps the window and the change",
     TBefore::Editing,
     {"yes", "cancel"},
     {"apply?", "save?"},
     false,
     false,
     false,
     true},
    {"edit: No drops it, nothing left to save", TBefore::Editing, {"no"}, {"apply?"}, true, false},
};

// Each row checks the answer to the close together with what must agree with it: the questions,
// the file on disk, the edit, the change state and the journal.
TEST_F(EditSessionTest, ClosingAsksWhatItMustAndSavesWhatTheUserSays) {
    for (const CloseRow& row : kCloseRows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run{paths};
        run.StartAt(row.before);
        // Scripted after StartAt, so the answers can go to nothing but the questions of the close.
        Script(run, row.answers);

        EXPECT_EQ(run.session.CanClose(), row.closes);

        EXPECT_EQ(Words(run.user.Asked), Words(row.asked));
        // An answer left over means that a question the row counts on was not asked.
        EXPECT_TRUE(run.user.Answers.empty());
        EXPECT_EQ(ReadBytes(pedals) != kFile, row.written);
        if (row.written) {
            EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[c]\r\n# kept\r\n{mpedal}>{b}\r\n");
        }
        EXPECT_EQ(run.session.Editing(), row.editing);
        // The edit in progress does not count here. In the row where Cancel keeps the edit,
        // Editing is true while the change state is still 0.
        EXPECT_EQ(run.session.ChangeState(), row.unsaved ? 1 : 0);
        // What is closed or saved leaves no journal to offer back; what stays unsaved keeps it.
        EXPECT_EQ(PendingJournal(pedals).has_value(), row.unsaved);
    }
}

// Open another file.

struct OpenRow {
    const char* name;
    TBefore before;
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    bool opensOther;
    // 1 while the document holds changes that are not saved, else 0.
    int changeState;
    bool written;
};

// Answering No to the save question does not drop the changes at once: they go when another file
// is opened, so a dialog cancelled afterwards still leaves "[c]" marked and unsaved. An edit
// without Done is not asked about and is gone after the dialog.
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
    {"unsaved: Cancel opens nothing and keeps the changes",
     TBefore::Unsaved,
     {"cancel"},
     {"save?"},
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

// Checks that the document, the file line and the first input agree on which file is open, in the
// rows where the open was given up as well.
TEST_F(EditSessionTest, OpenAnotherFileSettlesTheChangesFirst) {
    for (const OpenRow& row : kOpenRows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run{paths};
        run.StartAt(row.before);
        Script(run, row.answers);

        run.session.OpenAnother();

        EXPECT_EQ(Words(run.user.Asked), Words(row.asked));
        EXPECT_TRUE(run.user.Answers.empty());
        const TPedalDocument& document = *run.session.Document();
        EXPECT_EQ(document.File().FullPath(), row.opensOther ? other : pedals);
        EXPECT_EQ(run.session.FileShown().Path, row.opensOther ? other : pedals);
        // Three outcomes: the other file's action, the unsaved C, or the file's own action when
        // nothing was changed.
        EXPECT_EQ(run.Action(1), row.opensOther ? "[o]" : row.changeState == 1 ? "[c]" : "[a]");
        EXPECT_EQ(run.session.ChangeState(), row.changeState);
        EXPECT_EQ(run.session.Marked(1), row.changeState == 1);
        EXPECT_EQ(ReadBytes(pedals) != kFile, row.written);
        // Holds for the row that began with an edit too: its C is not carried over to the newly
        // opened file.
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
    // The file is rewritten after the session has read it, so what the session knows of it is out
    // of date when the save begins.
    bool changedOutside;
    bool saveAs;
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    // What Save or SaveAs returns: false both when the user declines and when a dialog is
    // cancelled.
    bool saved;
    TWhere written;
    int changeState;
};

// The change state after a save that did not happen depends on where the C was. With Done it is in
// the document and stays 1; in the row where Cancel keeps the edit it has not reached the
// document, so the state is 0 although nothing was saved.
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
    // Differs from kFile in an action and in the comment line, so a file that mixed both contents
    // would match neither expected text.
    const std::string outside = "[lpedal]>[x]\r\n# theirs\r\n";
    for (const SaveRow& row : kSaveRows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run{paths};
        run.StartAt(row.before);
        // Must come after StartAt. Written earlier, this would be what the session loads, and
        // there would be no outside change to ask about.
        if (row.changedOutside) {
            WriteBytes(pedals, outside);
        }
        Script(run, row.answers);

        EXPECT_EQ(row.saveAs ? run.session.SaveAs() : run.session.Save(), row.saved);

        EXPECT_EQ(Words(run.user.Asked), Words(row.asked));
        EXPECT_TRUE(run.user.Answers.empty());
        const std::string expected = "[lpedal]>[c]\r\n# kept\r\n{mpedal}>{b}\r\n";
        const std::string before = row.changedOutside ? outside : kFile;
        // For a Save as this checks that the file the session was opened on is left as it was,
        // while the new file takes the change.
        EXPECT_EQ(ReadBytes(pedals), row.written == TWhere::Pedals ? expected : before);
        EXPECT_EQ(std::filesystem::exists(ToFsPath(newFile)), row.written == TWhere::NewFile);
        if (row.written == TWhere::NewFile) {
            EXPECT_EQ(ReadBytes(newFile), expected);
            // After Save as the session goes on with the new file, so the file line names that
            // one.
            EXPECT_EQ(run.session.FileShown().Path, newFile);
        }
        EXPECT_EQ(run.session.ChangeState(), row.changeState);
        EXPECT_EQ(run.session.Marked(1), row.changeState == 1);
        EXPECT_FALSE(run.session.Capture().KeysPassThrough);
    }
}

TEST_F(EditSessionTest, AFileWrittenAgainAfterTheQuestionIsAskedAboutAgain) {
    // Another program writes the file while the user reads the question about its first
    // change: the save does not write over what the user has not seen.
    class WrittenMeanwhile : public ScriptedUser {
    public:
        // Contents still to be written, one for each question, the first one first.
        std::vector<std::string> Writes;
        std::string Path;
        // Writes before it returns the answer, so a "yes" was given for contents that are no
        // longer in the file.
        bool AskSaveOverOutsideChange(const std::string& path) override {
            // Once the list is empty a question leaves the file alone, which lets the second
            // answer settle the save.
            if (!Writes.empty()) {
                WriteBytes(Path, Writes.front());
                Writes.erase(Writes.begin());
            }
            return ScriptedUser::AskSaveOverOutsideChange(path);
        }
    };
    struct Row {
        const char* name;
        std::vector<std::string> answers;
        std::string asked;
        bool saved;
    };
    const std::string theirs = "[lpedal]>[x]\r\n";
    const std::string theirsAgain = "[lpedal]>[y]\r\n";
    const std::string ours = "[lpedal]>[c]\r\n# kept\r\n{mpedal}>{b}\r\n";
    // In both rows the file holds theirs when Save begins. The first question puts theirsAgain in
    // its place, so the first "yes" is not enough and the question comes again. The second "yes"
    // then writes ours, while "no" leaves theirsAgain and the change unsaved.
    for (const Row& row :
         {Row{"saved over the second change too", {"yes", "yes"}, "over? over? told:saved ", true},
          Row{"the second change kept", {"yes", "no"}, "over? over? ", false}}) {
        SCOPED_TRACE(row.name);
        Reset();
        WrittenMeanwhile user;
        RecordingView view;
        TEditSession session(user, view, paths);
        // The steps of StartAt are repeated by hand here, since TRun has a plain ScriptedUser and
        // this test needs its own.
        session.Start({});
        session.Configure(1);
        session.AddKeyToAction(KeyCode::Letter('C'), "");
        session.Done();
        WriteBytes(pedals, theirs);
        user.Path = pedals;
        user.Writes = {theirsAgain};
        user.Answers.assign(row.answers.begin(), row.answers.end());

        EXPECT_EQ(session.Save(), row.saved);

        EXPECT_EQ(Words(user.Asked), row.asked);
        EXPECT_EQ(ReadBytes(pedals), row.saved ? ours : theirsAgain);
        EXPECT_EQ(session.ChangeState(), row.saved ? 0 : 1);
    }
}

TEST_F(EditSessionTest, APulledUnitOrAFolderInPlaceOfTheFileIsToldAsSuch) {
    {
        TRun run{paths};
        run.StartAt(TBefore::Unsaved);
        // The folder goes while the session holds a change. The save must then tell that the unit
        // is gone, name the file and keep the change.
        std::filesystem::remove_all(drive.Path() / "VM2" / "active");
        EXPECT_FALSE(run.session.Save());
        EXPECT_EQ(Words(run.user.Asked), "told:unit-removed ");
        EXPECT_EQ(run.user.Told, std::vector<std::string>{pedals});
        EXPECT_EQ(run.session.ChangeState(), 1);
    }
    // A folder named pedals.txt cannot be read, nor made a new file: the reason is told.
    std::filesystem::create_directories(ToFsPath(pedals));
    TRun run{paths};
    run.session.Start({});
    EXPECT_EQ(Words(run.user.Asked), "told:load-failed ");
    ASSERT_EQ(run.user.Told.size(), 1U);
    // Finding the text at position 0 makes this a test of how the message begins. What follows the
    // comma differs between systems, so it is printed on failure and not compared.
    EXPECT_EQ(run.user.Told[0].rfind("Error loading file: " + pedals + ", ", 0), 0U)
        << run.user.Told[0];
}

TEST_F(EditSessionTest, LinesNotReadWholeAreToldAtOpenAndKeptUnlessTheirInputChanges) {
    // The first line has no closing bracket and the third names no known key; the other two can be
    // read. The literal is split after \x1A because a hex escape takes in all hex digits that
    // follow, and the "a" and "f" of "after" are such digits.
    const std::string damaged = "[lpedal]>[F5\r\n{mpedal}>{b}\r\n[rpedal]>[notakey]\r\n"
                                "[jack1]>[a]\r\n\x1A"
                                "after\r\n";
    WriteBytes(pedals, damaged);
    TRun run{paths};
    run.session.Start({});
    EXPECT_EQ(Words(run.user.Asked), "told:not-read-whole ");
    // The unclosed action and the unknown key are reported. The two readable lines bring no entry,
    // and neither does the text behind the Ctrl-Z.
    EXPECT_EQ(run.user.NotReadWhole, (std::vector<int>{1, 3}));

    // A change to another input: the damaged lines and what follows the Ctrl-Z stay as they
    // were.
    run.session.Configure(4);
    run.session.AddKeyToAction(KeyCode::Letter('C'), "");
    run.session.Done();
    ASSERT_TRUE(run.session.Save());
    // Compared byte for byte: the action of jack1 is the one difference from the damaged text.
    // Writing out what had been understood of the other lines would lose their contents.
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[F5\r\n{mpedal}>{b}\r\n[rpedal]>[notakey]\r\n"
                                 "[jack1]>[c]\r\n\x1A"
                                 "after\r\n");

    // A clean file tells nothing.
    Reset();
    TRun clean{paths};
    clean.session.Start({});
    EXPECT_EQ(Words(clean.user.Asked), "");
}

// Keys typed as the capture hands them to the session: "+Ctrl" down, "-Ctrl" up, "C" down and
// up.
void Type(TEditSession& session, const std::vector<std::string>& keys) {
    // As each name is tried as a press and then a release, a "+" or "-" leaves one of the two
    // events. Holding a modifier over several keys is therefore a matter of order: {"+Ctrl", "C",
    // "V", "-Ctrl"} has Ctrl down during both letters.
    for (const std::string& key : keys) {
        const bool down = key[0] == '+';
        const bool up = key[0] == '-';
        const std::string name = down || up ? key.substr(1) : key;
        // Names other than the three modifiers count by their first letter.
        const std::uint16_t code = name == "Ctrl"    ? KeyCode::Ctrl
                                   : name == "Shift" ? KeyCode::Shift
                                   : name == "Alt"   ? KeyCode::Alt
                                                     : KeyCode::Letter(name[0]);
        for (const bool release : {false, true}) {
            if ((release && down) || (!release && up)) {
                continue;
            }
            HandleKeyEvent(session.Capture(), session, TKeyNotification{true, code, release});
        }
    }
}

TEST_F(EditSessionTest, AKeyWithAModifierHeldMakesASingleActionAMacro) {
    struct Row {
        const char* name;
        std::vector<std::string> keys;
        bool macro;
        std::string action; // as the file holds it
    };
    // The signs in the file run the other way from those in the typed keys: "{-ctrl}" stands
    // before the key, where Ctrl goes down, and "{+ctrl}" after it. Ctrl held over C and V is
    // written as a pair around each letter, not as one pair around both. A modifier pressed and
    // released alone does not start a macro.
    const std::vector<Row> rows = {
        {"Ctrl+C", {"+Ctrl", "C", "-Ctrl"}, true, "{-ctrl}{c}{+ctrl}"},
        {"Ctrl held over C and V",
         {"+Ctrl", "C", "V", "-Ctrl"},
         true,
         "{-ctrl}{c}{+ctrl}{-ctrl}{v}{+ctrl}"},
        {"Shift+A", {"+Shift", "A", "-Shift"}, true, "{-shift}{a}{+shift}"},
        {"a key alone stays single", {"C"}, false, "[c]"},
        {"a modifier alone stays single", {"+Shift", "-Shift"}, false, "[shift]"},
        {"once a macro, the next keys join it",
         {"+Ctrl", "C", "-Ctrl", "V"},
         true,
         "{-ctrl}{c}{+ctrl}{v}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run{paths};
        run.StartAt(TBefore::Clean);
        // Input 4 has no line in kFile, so the action read afterwards comes from the typed keys
        // alone.
        run.session.Configure(4);
        ASSERT_FALSE(run.session.MacroMode());

        Type(run.session, row.keys);

        EXPECT_EQ(run.session.MacroMode(), row.macro);
        // Tells a macro that the session made because of a held modifier from one the user asked
        // for. It agrees with the mode in these rows because none of them switches the mode
        // itself.
        EXPECT_EQ(run.session.MadeMacroForModifiers(), row.macro);
        EXPECT_EQ(run.Action(4), row.action);
        EXPECT_TRUE(run.user.Asked.empty()) << "nothing asked: " << Words(run.user.Asked);
        if (row.macro) {
            // Recorded as an edit begun as a macro records the same keys.
            TRun macro{paths};
            // The first run has not had Done yet and so has left no journal. That is why this
            // second session on the same file starts without a question.
            macro.StartAt(TBefore::Clean);
            macro.session.Configure(4);
            macro.session.SetActionMode(true);
            Type(macro.session, row.keys);
            // The switch happens in the middle of the typing, with the modifier already down.
            // Comparing with a macro from the start shows that the press before the switch was not
            // lost or recorded twice.
            EXPECT_EQ(run.Action(4), macro.Action(4));
        }
        run.session.Done();
        EXPECT_FALSE(run.session.MadeMacroForModifiers()) << "said until the edit ends";
    }
}

TEST_F(EditSessionTest, UndoMarksNoInputWhoseActionIsTheFilesAfterASave) {
    // Macros of a lone modifier, typed as the capture hands them over (a lone modifier carries
    // its own letter), saved, then another input changed and the change undone.
    struct Row {
        const char* name;
        std::vector<std::string> keys;
    };
    // The rows cover a modifier with no key, one released before the next key, and one held over a
    // key.
    for (const Row& row : {Row{"a lone Shift", {"+Shift", "-Shift"}},
                           Row{"a lone Ctrl, then a key", {"+Ctrl", "-Ctrl", "A"}},
                           Row{"Shift+A", {"+Shift", "A", "-Shift"}}}) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run{paths};
        run.StartAt(TBefore::Clean);
        run.session.Configure(1);
        run.session.SetActionMode(true);
        Type(run.session, row.keys);
        run.session.Done();
        run.user.Answers = {};
        // From here on the saved actions are the ones that inputs are compared with, no longer
        // those of kFile.
        ASSERT_TRUE(run.session.Save());

        run.session.Configure(2);
        run.session.AddKeyToAction(KeyCode::Letter('Z'), "");
        run.session.Done();
        // Undo decides the marks by comparing actions with the file. Input 1 was not touched since
        // the save, so it gets a mark here only if its recorded steps compare as different from
        // what was saved for it.
        ASSERT_TRUE(run.session.Undo());

        EXPECT_FALSE(run.session.Marked(1));
        EXPECT_FALSE(run.session.Marked(2));
        EXPECT_EQ(run.session.ChangeState(), 0);
    }
}

TEST_F(EditSessionTest, KeysPassToAFileDialogWhileItIsOpen) {
    // A user who looks at the capture while the dialog is open.
    class Watching : public ScriptedUser {
    public:
        // Set after the session is built, as the session takes the user in its constructor. It
        // must be set before the first dialog.
        TEditSession* Session = nullptr;
        std::vector<bool> Passing;
        std::string ChooseFile(TFileChoice choice, const std::string& folder) override {
            // Noted before the answer is returned, while the session is still waiting for the
            // dialog.
            Passing.push_back(Session->Capture().KeysPassThrough);
            return ScriptedUser::ChooseFile(choice, folder);
        }
    };
    Watching user;
    RecordingView view;
    TEditSession session(user, view, paths);
    user.Session = &session;
    session.Start({});
    // One empty answer for each dialog. Both are cancelled, so the check at the end shows that the
    // passing of keys is also switched off on that way out.
    user.Answers = {"", ""};
    session.OpenAnother();
    session.SaveAs();
    EXPECT_EQ(user.Passing, (std::vector<bool>{true, true}));
    EXPECT_FALSE(session.Capture().KeysPassThrough);
}

#ifndef _WIN32
TEST_F(EditSessionTest, AFailedSaveIsToldAndKeepsTheChangesAndTheWindow) {
    TRun run{paths};
    run.StartAt(TBefore::Clean);
    // 300 steps make a file larger than the limit below.
    run.session.Configure(1);
    run.session.SetActionMode(true);
    // Each F5 step takes four characters in the file, so 300 of them need 1200 bytes, more than
    // the 1024 that the limit allows.
    for (int i = 0; i < 300; ++i) {
        run.session.AddKeyToAction(KeyCode::Function(5), "");
    }
    run.session.Done();
    {
        // Holds within this block and no longer, so the checks after it run without the limit.
        const FileSizeLimit limit(1024);
        EXPECT_FALSE(run.session.Save());
        // The close asks whether to save, and the "yes" leads to a second failed save. The window
        // must then stay open, as closing would lose the changes.
        run.user.Answers = {"yes"};
        EXPECT_FALSE(run.session.CanClose());
    }
    EXPECT_EQ(Words(run.user.Asked), "told:save-failed save? told:save-failed ");
    ASSERT_FALSE(run.user.Told.empty());
    EXPECT_EQ(run.user.Told.front().rfind("Error saving file: " + pedals + ", ", 0), 0U)
        << run.user.Told.front();
    // A failed save must leave the former contents whole, not a file cut off at the limit.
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
        // Given twice to the user: once for Start and once in case Configure asks again.
        const char* answer;
        TFileShown::TKind shown;
        bool editing;
    };
    for (const Row& row : {Row{"yes", TFileShown::TKind::NewFile, true},
                           Row{"no", TFileShown::TKind::Nothing, false}}) {
        SCOPED_TRACE(row.answer);
        TRun run{paths};
        // After "yes" the second answer is not used, which is why this test does not check that
        // the answers ran out.
        run.user.Answers = {row.answer, row.answer};
        run.session.Start({});
        EXPECT_EQ(run.session.FileShown().Kind, row.shown);
        // Configure needs a file: without one it asks again.
        run.session.Configure(1);
        EXPECT_EQ(run.session.Editing(), row.editing);
        // Refusing at Start leaves no document to edit, so Configure repeats the question and the
        // second "no" keeps the edit from starting. After "yes" the new file is there and one
        // question is enough.
        EXPECT_EQ(Words(run.user.Asked), row.editing ? "create? " : "create? create? ");
    }
    // A new file's first save asks where to write it.
    TRun run{paths};
    // The first answer accepts the new file, and the second is the path for the save dialog that
    // Save opens by itself. No change is needed for this save to write a file.
    run.user.Answers = {"yes", newFile};
    run.session.Start({});
    EXPECT_TRUE(run.session.Save());
    EXPECT_EQ(Words(run.user.Asked), "create? save-dialog told:saved ");
    EXPECT_TRUE(std::filesystem::exists(ToFsPath(newFile)));
}

TEST_F(EditSessionTest, ChangesLeftByACrashAreOfferedBackAtStart) {
    struct Row {
        const char* answer;
        // The left pedal's action after the answer: the restored "[c]", or the "[a]" of the file,
        // which the crash left unsaved.
        const char* left;
        int changeState;
    };
    for (const Row& row : {Row{"yes", "[c]", 1}, Row{"no", "[a]", 0}}) {
        SCOPED_TRACE(row.answer);
        Reset();
        {
            // An editor that never closes: its journal stays.
            TRun crashed{paths};
            // The run is dropped at the end of its block without CanClose, so its changes are
            // settled neither by a save nor by a refusal.
            crashed.StartAt(TBefore::Unsaved);
            ASSERT_TRUE(PendingJournal(pedals).has_value());
        }
        // Start is called directly below because StartAt expects that nothing is asked.
        TRun run{paths};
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
    // Commands are separated by commas and run in order by RunCommands, which knows the words.
    const char* commands;
    // Used up in order by the questions the commands raise. The test fails when one is left over.
    std::vector<std::string> answers;
    const char* left;   // the left pedal's action afterwards
    const char* middle; // the middle pedal's
    bool leftMarked;
    bool middleMarked;
};

// Backspace takes a pause back whole only while the action is as the pause left it. In "steps 2,
// pause 1000, place 0, key E, place 99, backspace" the macro is {b}{d500}{d500}, then the E goes
// in front, so Backspace removes one {d500} and leaves {e}{b}{d500}. With "key D, backspace,
// backspace" after a pause, the first takes the D and so brings back the state the pause left, and
// the second takes the whole pause.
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
    // Pauses: the fewest delay steps, taken back whole by Backspace while the action is as the
    // pause left it.
    {"a pause is its fewest delay steps",
     "configure 1, macro, key C, pause 2250, key D, done",
     {},
     "{c}{d500}{d500}{d500}{d500}{d125}{d125}{d}",
     "{b}",
     true,
     false},
    {"Backspace takes back a whole pause",
     "configure 1, macro, key C, pause 2250, backspace, done",
     {},
     "{c}",
     "{b}",
     true,
     false},
    {"Backspace takes the key after a pause, then the pause",
     "configure 1, macro, key C, pause 625, key D, backspace, backspace, done",
     {},
     "{c}",
     "{b}",
     true,
     false},
    {"two pauses in a row are taken back one at a time",
     "configure 1, macro, key C, pause 625, pause 250, backspace, done",
     {},
     "{c}{d500}{d125}",
     "{b}",
     true,
     false},
    {"a pause whose action changed around it goes step by step",
     "steps 2, pause 1000, place 0, key E, place 99, backspace, done",
     {},
     "[a]",
     "{e}{b}{d500}",
     false,
     true},
    {"a pause in Edit steps goes in at the insertion point",
     "steps 2, place 0, pause 750, done",
     {},
     "[a]",
     "{d500}{d125}{d125}{b}",
     false,
     true},
    {"a pause is only for a macro", "configure 1, pause 500, done", {}, "", "{b}", true, false},
    // Recording the gaps between keys, measured at the keys' own times.
    {"gaps are pauses while recording",
     "record on, configure 1, macro, timed C 1000, timed D 1600, timed E 1662, timed F 1725, done",
     {},
     "{c}{d500}{d125}{d}{e}{d125}{f}",
     "{b}",
     true,
     false},
    {"no pauses while not recording",
     "configure 1, macro, timed C 1000, timed D 3000, done",
     {},
     "{c}{d}",
     "{b}",
     true,
     false},
    {"recording stays on for the next edits",
     "record on, configure 1, macro, timed C 0, timed D 500, done, configure 2, macro, "
     "timed E 7000, timed F 7250, done",
     {},
     "{c}{d500}{d}",
     "{e}{d125}{d125}{f}",
     true,
     true},
    {"a step from elsewhere starts the gaps afresh",
     "record on, configure 1, macro, timed C 0, key D, timed E 900, pause 125, timed F 2000, "
     "done",
     {},
     "{c}{d}{e}{d125}{f}",
     "{b}",
     true,
     false},
    {"Backspace takes back a recorded pause whole",
     "record on, configure 1, macro, timed C 0, timed D 1300, backspace, backspace, done",
     {},
     "{c}",
     "{b}",
     true,
     false},
    {"a single action records no pause",
     "record on, configure 1, timed C 0, timed D 900, done",
     {},
     "[d]",
     "{b}",
     true,
     false},
    {"Undo of both swaps compares with the file",
     "swap 1 2, swap 1 2, undo, undo",
     {},
     "[a]",
     "{b}",
     false,
     false},
};

// A key pressed and released as the keyboard capture hands it over, both events stamped at the
// time given.
void TypeAt(TEditSession& session, std::uint16_t code, std::uint64_t time) {
    // Recorded gaps come from these times and not from a clock, so the rows give the same pauses
    // on any machine. They are rounded to the nearest 125 ms: from 1000 to 1600 is 600, which
    // becomes 625 or {d500}{d125}; from 1600 to 1662 is 62, which gives no step; from 1662 to 1725
    // is 63, which gives {d125}.
    session.Capture().EventTime = time;
    for (const bool release : {false, true}) {
        TKeyNotification key;
        key.Code = code;
        key.Release = release;
        HandleKeyEvent(session.Capture(), session, key);
    }
}

// Runs the commands of a row: "configure N", "steps N", "key L" (a letter), "done", "cancel",
// "backspace", "clear", "macro", "single", "place N" (a shown text position), "undo", "redo",
// "swap N M", "clear-input N", "paste TEXT", "pause MS", "record on|off", "timed L MS" (the
// letter's key pressed and released through the capture, its events stamped at MS).
void RunCommands(TEditSession& session, const std::string& commands) {
    std::istringstream list(commands);
    std::string command;
    // The comma ends a command wherever it stands, so no argument may contain one. The space after
    // it is skipped when the words are read.
    while (std::getline(list, command, ',')) {
        std::istringstream words(command);
        std::string verb;
        std::string argument;
        int other = 0;
        // Words that are missing leave the argument empty and the second number 0, so commands
        // with none, one or two arguments are read alike.
        words >> verb >> argument >> other;
        // For a command without an argument, argument[0] is the string's closing null, which is no
        // digit, so the number is 0. The cast is needed because isdigit is undefined for negative
        // char values.
        const int number =
            std::isdigit(static_cast<unsigned char>(argument[0])) != 0 ? std::stoi(argument) : 0;
        if (verb == "configure") {
            session.Configure(number);
        } else if (verb == "steps") {
            session.EditSteps(number);
        } else if (verb == "key") {
            // Goes to the session without passing the capture, so it carries no time. While
            // recording, such a step ends the gap being measured: in "timed C 0, key D, timed E
            // 900" no pause is put before the E.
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
            // After "steps" a switch of the mode would empty the action, so the session asks
            // first. "No" keeps both the action and the mode.
            session.SetActionMode(verb == "macro");
        } else if (verb == "place") {
            // Position 0 is before the first step. A number past the end of the text, such as 99,
            // means the end.
            session.PlaceInsertPoint(number);
        } else if (verb == "undo") {
            // Does nothing while an edit is open: the row that undoes during "configure 2" and
            // then cancels still has the "[c]" applied before it.
            session.Undo();
        } else if (verb == "redo") {
            session.Redo();
        } else if (verb == "swap") {
            session.Swap(number, other);
        } else if (verb == "clear-input") {
            session.ClearInput(number);
        } else if (verb == "paste") {
            // Input 1 is the target in each row. The text was read as one word, so it may not
            // contain a space either.
            session.Paste(1, argument);
        } else if (verb == "pause") {
            // The pause is made of as few 500 and 125 ms steps as give the time: 2250 is four of
            // 500 and two of 125, and 750 is one of 500 and two of 125. In a single action the
            // command adds nothing.
            session.AddPause(number);
        } else if (verb == "record") {
            // Stays as set through Done and into the next edit, so a row needs it once.
            session.SetRecordPauses(argument == "on");
        } else if (verb == "timed") {
            // Here the second number is the time and not an input.
            TypeAt(session, KeyCode::Letter(argument[0]), other);
        } else {
            // A misspelled command fails its row instead of being passed over, and the commands
            // after it still run.
            ADD_FAILURE() << "no command " << verb;
        }
    }
}

TEST_F(EditSessionTest, EditingAnInputFollowsItsCommands) {
    for (const EditRow& row : kEditRows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run{paths};
        run.StartAt(TBefore::Clean);
        Script(run, row.answers);

        RunCommands(run.session, row.commands);

        EXPECT_TRUE(run.user.Answers.empty());
        // Each row must end its edit with done or cancel, or use commands that open none.
        // Otherwise the actions read below would be those of an open edit.
        EXPECT_FALSE(run.session.Editing());
        EXPECT_EQ(run.Action(1), row.left);
        EXPECT_EQ(run.Action(2), row.middle);
        EXPECT_EQ(run.session.Marked(1), row.leftMarked);
        EXPECT_EQ(run.session.Marked(2), row.middleMarked);
        // The two pedals are the only inputs the rows change, so a mark on either is the same as
        // having something unsaved.
        EXPECT_EQ(run.session.ChangeState(), row.leftMarked || row.middleMarked ? 1 : 0);
    }
}

// The longest pause a gap becomes is ten seconds.
TEST_F(EditSessionTest, ARecordedGapIsAtMostTenSeconds) {
    TRun run{paths};
    run.StartAt(TBefore::Clean);
    // The first gap is 11 seconds and is cut to ten; the second is exactly ten and is kept. Both
    // come out as the same 20 steps of 500 ms.
    RunCommands(run.session,
                "record on, configure 1, macro, timed C 5000, timed D 16000, timed E 26000, done");
    std::string tenSeconds;
    for (int i = 0; i < 20; ++i) {
        tenSeconds += "{d500}";
    }
    EXPECT_EQ(run.Action(1), "{c}" + tenSeconds + "{d}" + tenSeconds + "{e}");
}

TEST_F(EditSessionTest, APasteThatIsRefusedSaysWhy) {
    struct Row {
        const char* text;
        TWholeAction::TProblem problem;
    };
    // One session serves all three rows: the accepted "[x]" comes first, so the last check shows
    // that the two refused pastes left it in place.
    TRun run{paths};
    run.StartAt(TBefore::Clean);
    for (const Row& row :
         {Row{"[x]", TWholeAction::TProblem::None}, Row{"[x]junk", TWholeAction::TProblem::NotRead},
          Row{"", TWholeAction::TProblem::NoStep}}) {
        SCOPED_TRACE(row.text);
        const TWholeAction read = run.session.Paste(3, row.text);
        EXPECT_EQ(read.Problem, row.problem);
        // A message comes only with a text that could not be read. An empty text is refused too,
        // but the problem alone says why.
        EXPECT_EQ(read.Message.empty(), row.problem != TWholeAction::TProblem::NotRead);
    }
    EXPECT_EQ(run.Action(3), "[x]");
}

// The file changing outside the editor.

TEST_F(EditSessionTest, AFileChangedOutsideIsReadAgainOnlyWithNothingUnsaved) {
    for (const TBefore before : {TBefore::Clean, TBefore::Unsaved, TBefore::Editing}) {
        SCOPED_TRACE(static_cast<int>(before));
        Reset();
        TRun run{paths};
        run.StartAt(before);
        // Written after the session has read the file, so this is a change it has yet to notice.
        WriteBytes(pedals, "[lpedal]>[x]\r\n# theirs\r\n");

        run.session.WindowActivated();

        // Coming back to the window reads the new contents only in the clean state. With a change
        // or an open edit the C stays, and no question is asked at this point; the question about
        // the outside change belongs to Save.
        EXPECT_EQ(run.Action(1), before == TBefore::Clean     ? "[x]"
                                 : before == TBefore::Editing ? "[c]"
                                                              : "[c]");
        EXPECT_TRUE(run.user.Asked.empty());
    }
}

TEST_F(EditSessionTest, APulledOutUnitIsShownOnTheFileLine) {
    TRun run{paths};
    run.StartAt(TBefore::Clean);
    std::filesystem::remove_all(drive.Path() / "VM2");
    // An empty list stands for a look that found no unit. Together with the missing folder it must
    // change the file line but keep the path, and raise no question.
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
    // In the last row the user accepts a new file at Start. That file is not on the disk yet, so
    // there can be no earlier versions of it and the user is told so.
    for (const Row& row : {Row{true, TBefore::Clean, {}, "", true},
                           Row{true, TBefore::Editing, {"cancel"}, "apply? ", false},
                           Row{true, TBefore::Editing, {"yes"}, "apply? ", true},
                           Row{false, TBefore::Clean, {"yes"}, "create? told:no-file ", false}}) {
        SCOPED_TRACE(row.asked);
        Reset();
        if (!row.withFile) {
            std::filesystem::remove(ToFsPath(pedals));
        }
        TRun run{paths};
        // Scripted before the start, because without pedals.txt the first question comes from
        // Start itself.
        Script(run, row.answers);
        if (row.withFile) {
            run.StartAt(row.before);
        } else {
            // StartAt would fail on the question about creating the file.
            run.session.Start({});
        }
        EXPECT_EQ(run.session.CanShowEarlierVersions(), row.shows);
        EXPECT_EQ(Words(run.user.Asked), row.asked);
    }
}

// Setups.

struct SetupRow {
    const char* name;
    TBefore before;
    std::vector<std::string> answers;
    // Written like the lines of pedals.txt. An input without a line is left alone, while a line
    // with nothing after the ">" empties its input.
    const char* setup;
    std::vector<std::string> asked;
    std::string left, middle, jack1;
    // Input numbers in rising order, as the test collects them in that order.
    std::vector<int> marked;
    bool applied; // one step more that Undo takes back
};

// Marks after a setup come from comparing with the file. In the second row the left pedal held an
// unsaved "[c]"; the setup gives it the file's "[a]" again, so its mark goes and only input 4 has
// one. The case of key names makes no difference: "[A]" on a clean file is no change and adds
// nothing to undo.
const SetupRow kSetupRows[] = {
    {"clean: what differs from the file is marked",
     TBefore::Clean,
     {},
     "[lpedal]>[a]\r\n{mpedal}>{x}\r\n[jack1]>[F5]\r\n",
     {},
     "[a]",
     "{x}",
     "[F5]",
     {2, 4},
     true},
    {"unsaved: an input given back the file's action is no longer marked",
     TBefore::Unsaved,
     {},
     "[lpedal]>[a]\r\n[jack1]>[F5]\r\n",
     {},
     "[a]",
     "{b}",
     "[F5]",
     {4},
     true},
    {"an input the setup has no line for keeps its action; an empty line empties it",
     TBefore::Unsaved,
     {},
     "[mpedal]>\r\n",
     {},
     "[c]",
     "",
     "",
     {1, 2},
     true},
    {"unsaved: the file's own actions leave nothing unsaved",
     TBefore::Unsaved,
     {},
     "[lpedal]>[a]\r\n{mpedal}>{b}\r\n",
     {},
     "[a]",
     "{b}",
     "",
     {},
     true},
    {"clean: the file's own actions change nothing",
     TBefore::Clean,
     {},
     "[lpedal]>[A]\r\n{mpedal}>{B}\r\n",
     {},
     "[a]",
     "{b}",
     "",
     {},
     false},
    {"edit: Cancel keeps the edit and applies nothing",
     TBefore::Editing,
     {"cancel"},
     "[lpedal]>[q]\r\n",
     {"apply?"},
     "[c]",
     "{b}",
     "",
     {},
     false},
    {"edit: Yes applies the edit, then the setup",
     TBefore::Editing,
     {"yes"},
     "[jack1]>[F5]\r\n",
     {"apply?"},
     "[c]",
     "{b}",
     "[F5]",
     {1, 4},
     true},
};

TEST_F(EditSessionTest, ASetupBecomesTheUnsavedChangesAsOneStep) {
    for (const SetupRow& row : kSetupRows) {
        SCOPED_TRACE(row.name);
        Reset();
        TRun run{paths};
        run.StartAt(row.before);
        Script(run, row.answers);
        // Taken before the setup, so a row that applies nothing can show that no undo step was
        // added.
        const bool couldUndo = run.session.Document()->CanUndo();
        std::vector<std::string> before;
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            before.push_back(run.Action(n));
        }

        run.session.ApplySetup(SetupActions(row.setup));

        EXPECT_EQ(Words(run.user.Asked), Words(row.asked));
        EXPECT_TRUE(run.user.Answers.empty());
        EXPECT_EQ(run.Action(1), row.left);
        EXPECT_EQ(run.Action(2), row.middle);
        EXPECT_EQ(run.Action(4), row.jack1);
        std::vector<int> marked;
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            if (run.session.Marked(n)) {
                marked.push_back(n);
            }
        }
        EXPECT_EQ(marked, row.marked);
        EXPECT_EQ(run.session.ChangeState(), row.marked.empty() ? 0 : 1);
        // Nothing is written until Save.
        EXPECT_EQ(ReadBytes(pedals), kFile);
        if (!row.applied) {
            EXPECT_EQ(run.session.Document()->CanUndo(), couldUndo);
            // No step was added, so an Undo here would take back something older or nothing.
            continue;
        }
        // One step: Undo gives back every input as it was just before.
        if (row.before == TBefore::Editing) {
            // Done on the open edit and the setup are two steps. One Undo takes back the setup
            // alone and stops at the applied C, not at the file's "[a]".
            before[0] = "[c]";
        }
        ASSERT_TRUE(run.session.Undo());
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            // The list begins with input 1 at index 0, hence the n - 1.
            EXPECT_EQ(run.Action(n), before[static_cast<std::size_t>(n - 1)]) << n;
        }
    }
}

TEST_F(EditSessionTest, SetupsAreShownOnceAnEditIsSettled) {
    // Cancel keeps the edit open and so shows no setups; "no" drops the edit, which clears the
    // way.
    for (const auto& [answer, shows] : {std::pair{"cancel", false}, std::pair{"no", true}}) {
        SCOPED_TRACE(answer);
        TRun run{paths};
        run.StartAt(TBefore::Editing);
        Script(run, {answer});
        EXPECT_EQ(run.session.CanShowSetups(), shows);
        EXPECT_EQ(run.session.Editing(), !shows);
    }
}

// Several units.

class UnitsSessionTest : public EditSessionTest {
protected:
    void SetUp() override {
        // Runs first because it makes the folders and files and sets paths, which is then
        // replaced.
        EditSessionTest::SetUp();
        // Installed: no active folder beside the program.
        paths = MakeAppPaths(store.File("bin/editor"));
    }

    // A unit's drive under the stand-in mount folder, with its pedals.txt and version.txt.
    std::string Unit(const std::string& name, const std::string& pedalsBytes,
                     const std::string& firmware = "") {
        const std::filesystem::path root = drive.Path() / "media" / name;
        std::filesystem::create_directories(root / "active");
        WriteBytes(root / "active" / "pedals.txt", pedalsBytes);
        // Without a firmware text there is no version.txt, and the unit is offered with no
        // firmware version.
        if (!firmware.empty()) {
            WriteBytes(root / "active" / "version.txt", "VM2\r\nFirmware " + firmware + "\r\n");
        }
        // Ends in the path delimiter, the form in which the session names a unit's root, so the
        // two can be compared as strings.
        return FromFsPath(root) + PathDelim;
    }
    static std::string PedalsOf(const std::string& root) { return UnitPaths(root).PedalsFile; }
};

TEST_F(UnitsSessionTest, SeveralUnitsAtStartAreAChoice) {
    // The "v" of the file's version line is not part of what is offered: the choice shows "2.1.7".
    const std::string one = Unit("One", "[lpedal]>[1]\r\n", "v2.1.7");
    const std::string two = Unit("Two", "[lpedal]>[2]\r\n");
    struct Row {
        const char* name;
        std::vector<std::string> drives;
        std::vector<std::string> answers;
        const char* asked;
        std::string opened;
    };
    // An answer is an index into the drives counted from 0, so "1" is the second. An empty answer
    // chooses none and leads on to the question about creating a file. A single drive in the list
    // is not opened by Start: the session still uses the paths it was built with.
    const Row rows[] = {
        {"the second chosen", {one, two}, {"1"}, "choose-unit ", PedalsOf(two)},
        {"none chosen: the file question as before",
         {one, two},
         {"", "no"},
         "choose-unit create? ",
         ""},
        {"one unit: its paths are set before the start, nothing asked", {one}, {}, "create? ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TRun run{paths};
        Script(run, row.answers);
        // The row with one drive still meets the question about creating a file, as its paths have
        // no pedals.txt.
        if (row.answers.empty()) {
            run.user.Answers.push_back("no");
        }
        run.session.Start({}, row.drives);
        EXPECT_EQ(Words(run.user.Asked), row.asked);
        EXPECT_TRUE(run.user.Answers.empty());
        // When no unit was chosen the document exists but its file is not valid, which the rows
        // write as an empty string.
        EXPECT_EQ(run.session.Document()->File().IsValid()
                      ? run.session.Document()->File().FullPath()
                      : "",
                  row.opened);
        if (std::string(row.asked).starts_with("choose-unit")) {
            // Guards the indexes below.
            ASSERT_EQ(run.user.Offered.size(), 2u);
            EXPECT_EQ(run.user.Offered[0].Name, "One");
            EXPECT_EQ(run.user.Offered[0].Root, one);
            EXPECT_EQ(run.user.Offered[0].Firmware, "2.1.7");
            EXPECT_EQ(run.user.Offered[1].Firmware, std::nullopt);
        }
    }
}

TEST_F(UnitsSessionTest, UnitsPluggedInWhileNoFileIsInUseAreOfferedOncePerSet) {
    const std::string one = Unit("One", "[lpedal]>[1]\r\n");
    const std::string two = Unit("Two", "[lpedal]>[2]\r\n");
    TRun run{paths};
    // "no" answers the create question of Start, and the empty answer declines the first choice of
    // units.
    Script(run, {"no", ""});
    run.session.Start({});
    run.session.UnitDrivesLooked({one, two});
    // Asked again only when the set changes.
    run.session.UnitDrivesLooked({one, two});
    EXPECT_EQ(Words(run.user.Asked), "create? choose-unit ");
    EXPECT_FALSE(run.session.Document()->File().IsValid());

    const std::string three = Unit("Three", "[lpedal]>[3]\r\n");
    Script(run, {"2"});
    // The third unit makes this a new set, so the choice is offered again although it was declined
    // before. The new drive is listed in the middle, so the answer "2" means Two.
    run.session.UnitDrivesLooked({one, three, two});
    EXPECT_EQ(Words(run.user.Asked), "create? choose-unit choose-unit ");
    EXPECT_EQ(run.session.Document()->File().FullPath(), PedalsOf(two));
    EXPECT_EQ(run.Action(1), "[2]");
    // The About box reads the unit in use from the session's paths.
    EXPECT_EQ(run.session.Paths().PedalsFile, PedalsOf(two));
    // The file line says which of them is in use, while there are several.
    EXPECT_EQ(run.session.FileShown().Path, PedalsOf(two));
    EXPECT_EQ(run.session.FileShown().Unit, "Two");
    EXPECT_EQ(run.session.FileShown().UnitsPluggedIn, 3u);
    // With a single unit left there is nothing to tell apart, so its name goes from the file line
    // while the file stays in use.
    run.session.UnitDrivesLooked({two});
    EXPECT_EQ(run.session.FileShown().Unit, "");
    EXPECT_EQ(run.session.FileShown().Kind, TFileShown::TKind::Path);
}

// A save that the drive does not keep, for the unit whose file holds this note only: it fails
// for any user. Mode bits alone would not stop a save by root, which this test may run as.
void FailUnitB(std::string& bytes) {
    // Works on what is read back after a write. The added byte makes it differ from what was
    // written, so the save counts as failed. The note is found because a save keeps the comment
    // lines of B's own file; the other two units have no such text.
    if (bytes.find("# unit B") != std::string::npos) {
        bytes += "x";
    }
}

TEST_F(UnitsSessionTest, WriteToEveryUnitSavesEachAndTellsWhichFailed) {
    const std::string a = Unit("A", "# unit A\r\n[lpedal]>[a]\r\n");
    const std::string b = Unit("B", "# unit B\r\n[mpedal]>[m]\r\n");
    const std::string c = Unit("C", "[lpedal]>[c]\r\n[rpedal]>[r]\r\n");
    const std::string bFile = "# unit B\r\n[mpedal]>[m]\r\n";
#ifndef _WIN32
    // Read-only as well, which stops a user who is not root.
    std::filesystem::permissions(ToFsPath(PedalsOf(b)), std::filesystem::perms::owner_read);
    // Without write permission on the folder no file can be made or replaced in it. The execute
    // permission stays so that the files inside can still be reached.
    std::filesystem::permissions(drive.Path() / "media" / "B" / "active",
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::owner_exec);
#endif
    TRun run{paths};
    // Chooses A, which becomes the unit in use and the source of the actions that all three are
    // given.
    Script(run, {"0"});
    run.session.Start({}, {a, b, c});
    run.session.Configure(3);
    run.session.AddKeyToAction(KeyCode::Letter('R'), "");
    // The edit has had no Done, so the command asks about it first. Yes puts the R into what is
    // written.
    Script(run, {"yes"});
    // Set just before the command and cleared right after it, so no other save meets the filter.
    SetReadBackFilterForTests(FailUnitB);
    run.session.WriteToEveryUnit({a, b, c});
    SetReadBackFilterForTests(nullptr);
#ifndef _WIN32
    // Given back so that the folder can be changed and removed again when the test is over.
    std::filesystem::permissions(drive.Path() / "media" / "B" / "active",
                                 std::filesystem::perms::owner_all);
#endif

    EXPECT_EQ(Words(run.user.Asked), "choose-unit apply? units-written ");
    ASSERT_EQ(run.user.Written.size(), 3u);
    const std::vector<TUnitWritten>& written = run.user.Written;
    EXPECT_EQ(written[0].Unit.Name, "A");
    EXPECT_EQ(written[0].Result.Outcome, TActionsWritten::TOutcome::Written);
    // A already had its left pedal's action, so the right pedal from the edit is the one input
    // that changed.
    EXPECT_EQ(written[0].Result.Changed, std::vector<int>{3});
    EXPECT_EQ(written[1].Unit.Name, "B");
    EXPECT_EQ(written[1].Result.Outcome, TActionsWritten::TOutcome::Failed);
    // The message must name B's file, as several units were written and the user has to know which
    // one it is about.
    EXPECT_NE(written[1].Result.Error.find(PedalsOf(b)), std::string::npos)
        << written[1].Result.Error;
    EXPECT_EQ(written[2].Result.Outcome, TActionsWritten::TOutcome::Written);
    // C had the right pedal's action already.
    EXPECT_EQ(written[2].Result.Changed, std::vector<int>{1});

    // Each keeps its own other lines; the unit in use is saved as Save saves it.
    EXPECT_EQ(ReadBytes(PedalsOf(a)), "# unit A\r\n[lpedal]>[a]\r\n[rpedal]>[r]\r\n");
    // The failed write must leave the unit with its former contents, neither the new actions nor a
    // part of them.
    EXPECT_EQ(ReadBytes(PedalsOf(b)), bFile);
    EXPECT_EQ(ReadBytes(PedalsOf(c)), "[lpedal]>[a]\r\n[rpedal]>[r]\r\n");
    EXPECT_EQ(run.session.ChangeState(), 0);
    EXPECT_FALSE(run.session.Marked(3));
    // And each keeps what it replaced as an earlier version; the one that failed has none.
    EXPECT_EQ(ListVersions(PedalsOf(a)).size(), 1u);
    EXPECT_EQ(ListVersions(PedalsOf(b)).size(), 0u);
    EXPECT_EQ(ListVersions(PedalsOf(c)).size(), 1u);

    // Again: each holds the actions now, but B.
    run.session.WriteToEveryUnit({a, c});
    // Written holds the results of the latest call, so index 0 is A and index 1 is C here.
    EXPECT_EQ(run.user.Written[0].Result.Outcome, TActionsWritten::TOutcome::Unchanged);
    EXPECT_EQ(run.user.Written[1].Result.Outcome, TActionsWritten::TOutcome::Unchanged);
}

TEST_F(UnitsSessionTest, WriteToEveryUnitWithNoneSaysSo) {
    TRun run{paths};
    Script(run, {"no"});
    // The paths of this fixture have no active folder beside the program, so the program's own
    // drive does not count as a unit either.
    run.session.Start({});
    run.session.WriteToEveryUnit({});
    EXPECT_EQ(Words(run.user.Asked), "create? told:no-unit ");
}

TEST_F(EditSessionTest, TheDriveTheProgramRunsFromIsAUnitToWriteTo) {
    // The program sits on the unit's drive, beside its active folder; no other unit is found.
    TRun run{paths};
    // The changes already have their Done, so no question about an edit comes before the result.
    run.StartAt(TBefore::Unsaved);
    run.session.WriteToEveryUnit({});
    EXPECT_EQ(Words(run.user.Asked), "units-written ");
    ASSERT_EQ(run.user.Written.size(), 1u);
    EXPECT_EQ(run.user.Written[0].Unit.Root, drive.File("VM2") + PathDelim);
    EXPECT_EQ(run.user.Written[0].Result.Outcome, TActionsWritten::TOutcome::Written);
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[c]\r\n# kept\r\n{mpedal}>{b}\r\n");

    // Found among the mounted units as well, it is written once.
    run.session.WriteToEveryUnit({drive.File("VM2") + PathDelim});
    EXPECT_EQ(run.user.Written.size(), 1u);
}

TEST_F(UnitsSessionTest, TheFileInUseChangedOutsideIsWrittenOnlyWhenTheUserSaysSo) {
    const std::string a = Unit("A", "[lpedal]>[a]\r\n");
    const std::string b = Unit("B", "[lpedal]>[b]\r\n");
    for (const char* answer : {"no", "yes"}) {
        SCOPED_TRACE(answer);
        // The round before may have left other contents in A, so both rounds start from the same
        // file.
        WriteBytes(PedalsOf(a), "[lpedal]>[a]\r\n");
        TRun run{paths};
        Script(run, {"0"});
        run.session.Start({}, {a, b});
        // Written after Start has read the file, so the session must notice that the unit in use
        // no longer holds what it loaded.
        WriteBytes(PedalsOf(a), "[lpedal]>[theirs]\r\n");
        Script(run, {answer});
        run.session.WriteToEveryUnit({a, b});
        EXPECT_EQ(Words(run.user.Asked), "choose-unit over? units-written ");
        const bool yes = std::string(answer) == "yes";
        EXPECT_EQ(run.user.Written[0].Result.Outcome,
                  yes ? TActionsWritten::TOutcome::Written
                      : TActionsWritten::TOutcome::ChangedOutside);
        EXPECT_EQ(ReadBytes(PedalsOf(a)), yes ? "[lpedal]>[a]\r\n" : "[lpedal]>[theirs]\r\n");
        // The answer concerns the file in use alone. B receives the session's action whether the
        // user says yes or no.
        EXPECT_EQ(ReadBytes(PedalsOf(b)), "[lpedal]>[a]\r\n");
        // Gives B its own action back, so that the next round has something to write there again.
        WriteBytes(PedalsOf(b), "[lpedal]>[b]\r\n");
    }
}

// What the view is told.

TEST_F(EditSessionTest, TheViewIsToldWhatChanged) {
    TRun run{paths};
    run.StartAt(TBefore::Clean);
    // Cleared before each command so that the parts seen afterwards come from that command and not
    // from the start.
    run.view.Shown = {};
    run.session.Configure(1);
    EXPECT_TRUE(run.view.Shown.Has(TViewPart::EditState));
    EXPECT_TRUE(run.view.Shown.Has(TViewPart::Mode));
    run.view.Shown = {};
    run.session.AddKeyToAction(KeyCode::Letter('C'), "");
    // Compared as a whole and not part by part: a key in an open edit must refresh the edited
    // action and nothing else.
    EXPECT_EQ(run.view.Shown, TViewParts(TViewPart::EditedAction));
    EXPECT_EQ(run.view.Added, (std::vector<std::uint16_t>{KeyCode::Letter('C')}));
    run.view.Shown = {};
    run.session.Done();
    // At least these three must be refreshed. Others may come with them, as the check does not ask
    // for equality.
    for (const TViewPart part : {TViewPart::Actions, TViewPart::Marks, TViewPart::EditState}) {
        EXPECT_TRUE(run.view.Shown.Has(part)) << static_cast<unsigned>(part);
    }
    // Once closed, keys and commands are ignored.
    run.session.Close();
    run.view.Shown = {};
    run.session.AddKeyToAction(KeyCode::Letter('C'), "");
    run.session.Configure(1);
    EXPECT_TRUE(run.view.Shown.Empty());
    // Closing lets go of the key service, so whoever reads it must be ready for null after this.
    EXPECT_EQ(run.session.KeyService(), nullptr);
}

// Where the file dialogs start.

TEST_F(UnitsSessionTest, FileDialogsStartInTheUnitsFolderElseWhereTheUserCanSave) {
    // A user who notes the folder each file dialog is to start in.
    class Noting : public ScriptedUser {
    public:
        std::vector<std::string> Folders;
        std::string ChooseFile(TFileChoice choice, const std::string& folder) override {
            Folders.push_back(folder);
            return ScriptedUser::ChooseFile(choice, folder);
        }
    };
    const std::string one = Unit("One", "[lpedal]>[1]\r\n");
    const std::string two = Unit("Two", "[lpedal]>[2]\r\n");
    const std::string bin = store.File("bin");
    const std::string beside = drive.File("VM2/editor");
    struct Row {
        const char* name;
        std::string program;
        // Whether the program's own folder exists and takes files. The test brings it about by
        // making the folder or leaving it out.
        bool programFolderWritable;
        std::vector<std::string> drives;
        std::vector<std::string> answers;
        // The folder both dialogs must be given. Empty leaves the start to the dialog itself.
        std::string folder;
    };
    // The unit's active folder comes first whenever there is a unit, whatever the program's folder
    // allows. Without a unit it depends on whether the program's folder takes files.
    const Row rows[] = {
        {"on the unit's drive: its active folder",
         beside,
         true,
         {},
         {},
         MakeAppPaths(beside).ActiveFolder},
        {"installed, a unit chosen: the unit's active folder, though the program's folder takes no "
         "files",
         store.File("bin/editor"),
         false,
         {one, two},
         {"1"},
         UnitPaths(two).ActiveFolder},
        // The folder the program was started in, as before.
        {"installed, no unit, its folder takes files: the dialogs' own start",
         store.File("bin/editor"),
         true,
         {},
         {"no"},
         ""},
        {"installed, no unit, its folder takes no files: the system's folder for the user's files",
         store.File("bin/editor"),
         false,
         {},
         {"no"},
         FileDialogFallbackFolder()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::error_code ec;
        // Rows share this folder, so it is removed and made again only where the row needs it.
        std::filesystem::remove_all(ToFsPath(bin), ec);
        if (row.programFolderWritable) {
            std::filesystem::create_directories(ToFsPath(bin));
        }
        // A folder that is not there takes no files, as one the user may not write to.
        ASSERT_EQ(IsWritableFolder(MakeAppPaths(row.program).AppFolder), row.programFolderWritable);
        Noting user;
        RecordingView view;
        TEditSession session(user, view, MakeAppPaths(row.program));
        user.Answers.assign(row.answers.begin(), row.answers.end());
        session.Start({}, row.drives);
        // Replaces the answers, those for Start being used up by now. Each of the two dialogs is
        // cancelled by an empty one, so no file is opened or written.
        user.Answers = {"", ""};
        session.OpenAnother();
        session.SaveAs();
        EXPECT_EQ(user.Folders, (std::vector<std::string>{row.folder, row.folder}));
    }
#ifdef _WIN32
    // The user's Documents folder.
    EXPECT_TRUE(std::filesystem::is_directory(ToFsPath(FileDialogFallbackFolder())))
        << FileDialogFallbackFolder();
#else
    // On these systems the fallback is empty, so the last two rows expect the same start for the
    // dialogs.
    EXPECT_EQ(FileDialogFallbackFolder(), "");
#endif
}

} // namespace
