// The capture while a menu opened during an edit is open: the keys that work a menu reach it,
// every other key is still a step of the action.
#include "capture/key_event_handler.h"
#include "key_list_description.h"
#include "keys/key_codes.h"
#include "table_key_service.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A window stand-in: a real key service with the table, a macro of input 1 being edited, and a
// record of every key handed over.
class TMenuClient : public TCaptureClient {
public:
    TMenuClient() {
        service.CurrentInput = 1;
        service.CurrentKeys()->IsMacro = true;
    }

    bool Editing() const override { return editing; }
    TKeyService* KeyService() const override { return &service; }
    void AddKeyToAction(std::uint16_t code, const std::string& modifiers) override {
        // Appended piece by piece: GCC 12 takes "" + a string for an overlapping copy.
        added.append(added.empty() ? "" : " ").append(Step(code, modifiers));
        service.AddKey(code, modifiers);
    }
    void SetActionMode(bool) override { ADD_FAILURE() << "the capture changed the mode"; }
    void ShowEditedAction() override { ADD_FAILURE() << "the capture redrew the action"; }

    static std::string Step(std::uint16_t code, const std::string& modifiers) {
        return std::to_string(code).append("[").append(modifiers).append("]");
    }

    mutable TTableKeyService service;
    bool editing = true;
    std::string added;
};

// One word per notification: "+40" a press, "-40" a release, a trailing "e" the extended flag;
// "closed" is the menu closing (as Escape or Enter closes it at its press), "opened" it opening.
// Returns the verdicts, S swallowed and P passed on, one per notification.
std::string Verdicts(TCaptureState& state, TMenuClient& client, const std::string& events) {
    std::istringstream words(events);
    std::string word;
    std::string verdicts;
    while (words >> word) {
        if (word == "closed" || word == "opened") {
            state.KeysToMenu = word == "opened";
            continue;
        }
        TKeyNotification notification;
        notification.Release = word.front() == '-';
        notification.Extended = word.back() == 'e';
        notification.Code = static_cast<std::uint16_t>(
            std::stoi(word.substr(1, word.size() - 1 - (notification.Extended ? 1 : 0))));
        verdicts += HandleKeyEvent(state, client, notification) == TKeyVerdict::Swallow ? 'S' : 'P';
    }
    return verdicts;
}

std::string StepsOf(const TKeyList& list) {
    std::string steps;
    for (int i = 0; i < list.Count(); ++i) {
        steps.append(i == 0 ? "" : " ")
            .append(TMenuClient::Step(list.Items(i)->Code, list.Items(i)->Modifiers));
    }
    return steps;
}

struct TMenuCase {
    const char* name;
    const char* events; // with the menu open at the start
    const char* verdicts;
    const char* added; // code[modifiers], in the order handed over
    int lastKeyDown;
    int previousKey;
    const char* held;
};

const TMenuCase kMenuCases[] = {
    // The menu's keys pass on to it and add nothing, with modifiers held too.
    {"Down", "+40 -40", "PP", "", 0, 40, ""},
    {"Up", "+38 -38", "PP", "", 0, 38, ""},
    {"Left", "+37 -37", "PP", "", 0, 37, ""},
    {"Right", "+39 -39", "PP", "", 0, 39, ""},
    {"Enter", "+13 -13", "PP", "", 0, 13, ""},
    {"KeypadEnter", "+13e -13e", "PP", "", 0, 10000, ""},
    {"Space", "+32 -32", "PP", "", 0, 32, ""},
    {"Escape", "+27 -27", "PP", "", 0, 27, ""},
    {"DownRepeatingMovesOn", "+40 +40 +40 -40", "PPPP", "", 0, 40, ""},
    {"ShiftDownAddsNoShift", "+16 +40 -40 -16", "PPPP", "", 0, 16, ""},
    {"CtrlEnterAddsNoCtrl", "+17 +13 -13 -17", "PPPP", "", 0, 17, ""},
    {"DownHeldWhileShiftIsLetGo", "+16 +40 -16 -40", "PPPP", "", 0, 40, ""},
    // Every other key is a step, as without the menu.
    {"LetterIsAStep", "+65 -65", "SP", "65[]", 0, 65, ""},
    {"TabIsAStep", "+9 -9", "SP", "9[]", 0, 9, ""},
    {"PageDownIsAStep", "+34 -34", "SP", "34[]", 0, 34, ""},
    {"ShiftLetterIsAStep", "+16 +65 -65 -16", "PSPP", "65[S]", 0, 16, ""},
    {"LoneShiftIsAStep", "+16 -16", "PS", "16[S]", 0, 16, ""},
    {"PrintScreenIsAStep", "-44", "S", "44[]", 0, 44, ""},
    {"HeldLetterCountsOnce", "+65 +65 -65", "SSP", "65[]", 0, 65, ""},
    {"LetterBetweenMenuKeys", "+40 -40 +66 -66 +40 -40", "PPSPPP", "66[]", 0, 40, ""},
    // The key that closed the menu, still held, adds nothing by its repeats; once it is let go,
    // it is a step again.
    {"EscapeHeldAfterClosing", "+27 closed +27 +27 -27", "PSSP", "", 0, 27, ""},
    {"EnterHeldAfterPicking", "+13 closed +13 -13", "PSP", "", 0, 13, ""},
    {"EscapeAfterClosing", "+27 -27 closed +27 -27", "PPSP", "27[]", 0, 27, ""},
    {"ShiftAfterClosingIsAlone", "+27 closed -27 +16 -16", "PPPS", "16[S]", 0, 16, ""},
    // Open again, the menu takes its keys again.
    {"OpenedAgain", "+27 -27 closed +40 -40 opened +40 -40", "PPSPPP", "40[]", 0, 40, ""},
};

// Failures name the case, not its bytes.
void PrintTo(const TMenuCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuKeysTest : public ::testing::TestWithParam<TMenuCase> {};

TEST_P(MenuKeysTest, TheMenusKeysReachItAndTheOthersAreSteps) {
    const TMenuCase& c = GetParam();
    TMenuClient client;
    TCaptureState state;
    state.KeysToMenu = true;
    EXPECT_EQ(Verdicts(state, client, c.events), c.verdicts);
    EXPECT_EQ(client.added, c.added);
    // The keys handed over are the macro's steps.
    EXPECT_EQ(StepsOf(*client.service.CurrentKeys()), c.added)
        << Describe(*client.service.CurrentKeys());
    EXPECT_EQ(state.LastKeyDown, c.lastKeyDown);
    EXPECT_EQ(state.PreviousKey, c.previousKey);
    EXPECT_EQ(client.service.HeldModifiers(), c.held);
    EXPECT_FALSE(state.KeysPassThrough);
}

INSTANTIATE_TEST_SUITE_P(Sequences, MenuKeysTest, ::testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file dialog over the menu, or no edit: every key passes on and nothing changes, the menu's
// keys as the others.
TEST(MenuKeys, IdleCaptureChangesNothingWithTheMenuOpen) {
    for (const bool passThrough : {true, false}) {
        TMenuClient client;
        // A file dialog during an edit; no edit without one.
        client.editing = passThrough;
        TCaptureState state;
        state.KeysToMenu = true;
        state.KeysPassThrough = passThrough;
        state.LastKeyDown = 66;
        state.PreviousKey = 17;
        EXPECT_EQ(Verdicts(state, client, "+40 -40 +27 +65 -65 -27 +13e -13e +16 -16"),
                  "PPPPPPPPPP");
        EXPECT_EQ(client.added, "");
        EXPECT_EQ(state.LastKeyDown, 66);
        EXPECT_EQ(state.PreviousKey, 17);
        EXPECT_EQ(client.service.HeldModifiers(), "");
    }
}

} // namespace
