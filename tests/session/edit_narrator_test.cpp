// What a listener is told of the session: each command as a row, with what the narrator says
// after it.
#include "capture/key_event_handler.h"
#include "config/error_log.h"
#include "config/file_io_testing.h"
#include "config/journal_store.h"
#include "config/paths.h"
#include "config/version_store.h"
#include "document/setups.h"
#include "keys/key_codes.h"
#include "scripted_user.h"
#include "session/edit_narrator.h"
#include "session/edit_session.h"
#include "temp_folder.h"
#include "test_stores.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A view that follows the session as the window does: after every refresh.
class NarratedView : public TSessionView {
public:
    // Appends what the narrator returns for this refresh to what earlier refreshes brought, so
    // Told can hold the narrations of several commands until a test clears it.
    void Refresh(TViewParts) override {
        // The session's constructor takes this view, so the view exists first and the pointer is
        // still null while Start runs. Refreshes that come then tell nothing.
        if (session != nullptr) {
            for (const TNarration& one : narrator.Follow(*session)) {
                Told.push_back(one);
            }
        }
    }
    void KeyAdded(std::uint16_t) override {}

    // Not owned. The tests set it after Start, and the session must outlive the refreshes that
    // follow.
    const TEditSession* session = nullptr;
    TEditNarrator narrator;
    std::vector<TNarration> Told;
};

// A narration in a few words: "started 1 single", "added ctrl+", "ended 1 changed [c]" ...
std::string Words(const std::vector<TNarration>& told) {
    // Each narration ends in "; ", the last one too, so a swap reads "input 1 b c; input 2 a; "
    // and a command that tells nothing gives an empty string. Rows compare the whole text, so an
    // extra narration fails them.
    std::ostringstream out;
    for (const TNarration& one : told) {
        using TKind = TNarration::TKind;
        switch (one.Kind) {
        case TKind::EditStarted:
            out << "started " << one.Input << (one.Macro ? " macro" : " single");
            break;
        case TKind::ModeChanged:
            out << (one.Macro ? "now macro" : "now single");
            break;
        case TKind::StepsAdded:
            out << "added " << one.Text;
            break;
        case TKind::StepsTakenBack:
            out << "taken back " << one.Text;
            break;
        case TKind::Emptied:
            out << "emptied";
            break;
        case TKind::ActionNow:
            out << "action " << one.Text;
            break;
        case TKind::EditEnded:
            // The action comes last and may be empty, which leaves the space before the "; " in
            // place.
            out << "ended " << one.Input << (one.Changed ? " changed " : " unchanged ") << one.Text;
            break;
        case TKind::ActionChanged:
            out << "input " << one.Input << " " << one.Text;
            break;
        }
        out << "; ";
    }
    return out.str();
}

// Keys as the capture hands them over: "+Ctrl" down, "-Ctrl" up, "C" down and up.
void Type(TEditSession& session, const std::vector<std::string>& keys) {
    // Each name is tried as a press and then as a release: "+" skips the release and "-" skips the
    // press. {"+Ctrl", "C", "-Ctrl"} thus gives four events: Ctrl down, C down, C up, Ctrl up.
    for (const std::string& key : keys) {
        const bool down = key[0] == '+';
        const bool up = key[0] == '-';
        const std::string name = down || up ? key.substr(1) : key;
        // Ctrl is the one modifier known here; any other name counts by its first letter.
        const std::uint16_t code = name == "Ctrl" ? KeyCode::Ctrl : KeyCode::Letter(name[0]);
        for (const bool release : {false, true}) {
            if ((release && down) || (!release && up)) {
                continue;
            }
            HandleKeyEvent(session.Capture(), session, TKeyNotification{true, code, release});
        }
    }
}

class EditNarratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        paths = MakeAppPaths(drive.File("VM2/editor"));
        std::filesystem::create_directories(drive.Path() / "VM2" / "active");
        pedals = drive.File("VM2/active/pedals.txt");
        // Input 1 holds a single action and input 2 a macro of two steps. The rows below rely on
        // both, as when Swap tells "b c" for input 1 and "a" for input 2.
        WriteBytes(pedals, "[lpedal]>[a]\r\n{mpedal}>{b}{c}\r\n");
    }

    TempFolder drive;
    TempFolder store;
    // Built from the folder above it, so it must stay declared after it.
    TTestStores stores{store.File("logs"), store};
    TAppPaths paths;
    std::string pedals;
};

// Each row has its own session. What its first part causes is thrown away, and the narrations of
// its command alone are compared.
TEST_F(EditNarratorTest, TellsEachCommandOnceWithWhatItDid) {
    struct Row {
        const char* name;
        std::function<void(TEditSession&)> before; // what comes first, not told
        std::function<void(TEditSession&)> command;
        std::string told;
    };
    auto configure = [](TEditSession& s) { s.Configure(1); };
    // The mode is switched here, so rows that begin with it do not see "now macro" again in what
    // their command tells.
    auto macro = [](TEditSession& s) {
        s.Configure(1);
        s.SetActionMode(true);
    };
    auto nothing = [](TEditSession&) {};
    const std::vector<Row> rows = {
        {"Configure", nothing, configure, "started 1 single; "},
        {"Edit steps tells the action kept", nothing, [](TEditSession& s) { s.EditSteps(2); },
         "started 2 macro; action b c; "},
        {"a key in a single action", configure, [](TEditSession& s) { Type(s, {"X"}); },
         "action x; "},
        {"another key replaces it", [&](TEditSession& s) { configure(s), Type(s, {"X"}); },
         [](TEditSession& s) { Type(s, {"Y"}); }, "action y; "},
        {"the mode", configure, [](TEditSession& s) { s.SetActionMode(true); }, "now macro; "},
        {"a key with Ctrl held makes a macro", configure,
         [](TEditSession& s) {
             // The switch to a macro is told before the step that caused it, and the held Ctrl is
             // told with its key as one step, not as steps of its own.
             Type(s, {"+Ctrl", "C", "-Ctrl"});
         },
         "now macro; added ctrl+c; "},
        {"steps of a macro one by one", macro,
         [](TEditSession& s) {
             Type(s, {"X", "Y"});
         },
         "added x; added y; "},
        {"a special action's steps as one", macro,
         [](TEditSession& s) { s.AddKeyToAction(KeyCode::Enter, ""); }, "added enter; "},
        {"Backspace",
         [&](TEditSession& s) {
             macro(s), Type(s, {"X", "Y"});
         },
         [](TEditSession& s) { s.Backspace(); }, "taken back y; "},
        {"Backspace of the last step", [&](TEditSession& s) { macro(s), Type(s, {"X"}); },
         [](TEditSession& s) { s.Backspace(); }, "emptied; "},
        {"Done", [&](TEditSession& s) { configure(s), Type(s, {"X"}); },
         [](TEditSession& s) { s.Done(); }, "ended 1 changed x; "},
        {"Done with the action as it was", [&](TEditSession& s) { configure(s), Type(s, {"A"}); },
         [](TEditSession& s) { s.Done(); }, "ended 1 unchanged a; "},
        {"Cancel", [&](TEditSession& s) { configure(s), Type(s, {"X"}); },
         [](TEditSession& s) { s.Cancel(); }, "ended 1 unchanged a; "},
        {"Undo", [&](TEditSession& s) { configure(s), Type(s, {"X"}), s.Done(); },
         [](TEditSession& s) { s.Undo(); }, "input 1 a; "},
        {"Redo", [&](TEditSession& s) { configure(s), Type(s, {"X"}), s.Done(), s.Undo(); },
         [](TEditSession& s) { s.Redo(); }, "input 1 x; "},
        {"Paste", nothing, [](TEditSession& s) { s.Paste(3, "{-ctrl}{v}{+ctrl}"); },
         "input 3 ctrl+v; "},
        {"Swap tells both", nothing, [](TEditSession& s) { s.Swap(1, 2); },
         "input 1 b c; input 2 a; "},
        {"a command that changes nothing says nothing", nothing,
         [](TEditSession& s) { s.Swap(4, 5); }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Start would otherwise find that journal and ask whether to restore it, and no answer is
        // scripted for that.
        RemoveJournal(pedals); // the row before left its changes unsaved
        ScriptedUser user;
        NarratedView view;
        TEditSession session(user, view, paths);
        session.Start({});
        view.session = &session;
        view.Refresh({}); // the first look takes the state in
        row.before(session);
        // The commands in the row's first part have refreshed the view too, so their narrations
        // are dropped just before the command under test.
        view.Told.clear();
        row.command(session);
        EXPECT_EQ(Words(view.Told), row.told);
    }
}

TEST_F(EditNarratorTest, AnotherFileIsNotToldInputByInput) {
    WriteBytes(drive.File("VM2/active/other.txt"), "[lpedal]>[o]\r\n[rpedal]>[p]\r\n");
    ScriptedUser user;
    NarratedView view;
    TEditSession session(user, view, paths);
    session.Start({});
    view.session = &session;
    view.Refresh({});
    // An open that failed would also tell nothing, so the check after it means something only once
    // the file is known to be open.
    ASSERT_TRUE(session.Open(drive.File("VM2/active/other.txt")));
    EXPECT_EQ(Words(view.Told), "");
    // Once open, its changes are told again.
    session.ClearInput(1);
    // The cleared action has no text, hence the lone space after the 1. Told was not cleared since
    // the open, so this also shows that the open added nothing.
    EXPECT_EQ(Words(view.Told), "input 1 ; ");
}

} // namespace
