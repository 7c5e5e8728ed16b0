#include "capture/key_event_handler.h"
#include "table_key_service.h"

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A window stand-in: a real key service with the table, input 1 being edited, and a record of
// every key handed over. Handing over also adds the key, as the window does while editing.
class TFakeClient : public TCaptureClient {
public:
    explicit TFakeClient(bool macro) {
        service.CurrentInput = 1;
        service.CurrentKeys()->IsMacro = macro;
    }

    bool Editing() const override { return editing; }
    TKeyService* KeyService() const override { return serviceGone ? nullptr : &service; }
    void AddKeyToAction(std::uint16_t code, const std::string& modifiers) override {
        added.push_back(Step(code, modifiers));
        if (editing) {
            service.AddKey(code, modifiers);
        }
    }
    // The capture never changes the mode or redraws by itself.
    void SetActionMode(bool) override { ADD_FAILURE() << "the capture changed the action's mode"; }
    void ShowEditedAction() override { ADD_FAILURE() << "the capture redrew the action"; }

    static std::string Step(std::uint16_t code, const std::string& modifiers) {
        return std::to_string(code).append("[").append(modifiers).append("]");
    }

    mutable TTableKeyService service; // handed out by the const KeyService(), as a window does
    bool editing = true;
    bool serviceGone = false;
    std::vector<std::string> added;
};

// The words joined by single spaces.
std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        // Appended piece by piece: GCC 12 takes "" + a string for an overlapping copy.
        joined.append(joined.empty() ? "" : " ").append(word);
    }
    return joined;
}

// One notification per word: "+65" press, "-65" release, "?65" a notification that is not a
// key event; a trailing "e" marks the extended flag ("+13e" is the keypad Enter).
std::vector<TKeyNotification> ParseEvents(const std::string& events) {
    std::vector<TKeyNotification> result;
    std::istringstream words(events);
    std::string word;
    while (words >> word) {
        TKeyNotification n;
        const char kind = word.front();
        n.IsKeyEvent = kind != '?';
        n.Release = kind == '-';
        n.Extended = word.back() == 'e';
        // stoi reads the digits and stops at the flag.
        n.Code = static_cast<std::uint16_t>(std::stoi(word.substr(1)));
        result.push_back(n);
    }
    return result;
}

std::string Verdicts(TCaptureState& state, TCaptureClient& client, const std::string& events) {
    std::string verdicts;
    for (const TKeyNotification& n : ParseEvents(events)) {
        verdicts += HandleKeyEvent(state, client, n) == TKeyVerdict::Swallow ? 'S' : 'P';
    }
    return verdicts;
}

std::string ActionOf(const TKeyService& service) {
    std::vector<std::string> steps;
    const TKeyList* list = service.CurrentKeys();
    for (int i = 0; i < list->Count(); ++i) {
        steps.push_back(TFakeClient::Step(list->Items(i)->Code, list->Items(i)->Modifiers));
    }
    return Joined(steps);
}

// One sequence of notifications and what it must leave behind.
struct TSequence {
    const char* name;
    bool macro;
    const char* events;
    const char* verdicts; // S swallowed, P passed on, one per notification
    const char* added;    // what was handed to the action, code[modifiers]
    const char* action;   // the edited list afterwards
    int lastKeyDown;
    int previousKey;
    const char* held;
};

const TSequence kSequences[] = {
    // Modifiers in combinations and alone.
    {"Shift+A adds A with S, no shift", true, "+16 +65 -65 -16", "PSPP", "65[S]", "65[S]", 0, 16,
     ""},
    {"lone Ctrl added at its release", true, "+17 -17", "PS", "17[C]", "17[C]", 0, 17, ""},
    {"Ctrl released after A is not added", true, "+17 +65 -65 -17", "PSPP", "65[C]", "65[C]", 0, 17,
     ""},
    {"Ctrl auto-repeat, then released alone", true, "+17 +17 +17 -17", "PPPS", "17[C]", "17[C]", 0,
     17, ""},
    {"letters in the order the modifiers went down", true, "+17 +16 +65", "PPS", "65[C,S]",
     "65[C,S]", 65, 65, "C,S"},
    {"lone Shift while Ctrl is held carries both letters", true, "+17 +16 -16 -17", "PPSP",
     "16[C,S]", "16[C,S]", 0, 17, ""},
    {"two modifiers released without a key add nothing", true, "+16 +17 -16 -17", "PPPP", "", "", 0,
     17, ""},
    {"lone right Windows key", true, "+92 -92", "PS", "92[W]", "92[W]", 0, 92, ""},
    {"lone left Shift code has no letter", true, "+160 -160", "PS", "160[]", "160[]", 0, 160, ""},
    // Held keys count once.
    {"held A is added once", true, "+65 +65 +65 +65", "SSSS", "65[]", "65[]", 65, 65, ""},
    {"A pressed, released, pressed again", true, "+65 -65 +65", "SPS", "65[] 65[]", "65[] 65[]", 65,
     65, ""},
    {"B pressed while A held, then A again", true, "+65 +66 -65 +65", "SSPS", "65[] 66[] 65[]",
     "65[] 66[] 65[]", 65, 65, ""},
    {"a modifier between repeats keeps the held key", true, "+65 +16 +65", "SPS", "65[]", "65[]",
     65, 65, "S"},
    {"release of a key pressed before the edit", true, "+66 -65", "SP", "66[]", "66[]", 66, 65, ""},
    // Enter, Print Screen and keys outside the table.
    {"keypad Enter", true, "+13e -13e", "SP", "10000[]", "10000[]", 0, 10000, ""},
    {"main Enter", true, "+13 -13", "SP", "13[]", "13[]", 0, 13, ""},
    {"extended flag on another key changes nothing", true, "+37e -37e", "SP", "37[]", "37[]", 0, 37,
     ""},
    {"Print Screen added at its release", true, "-44", "S", "44[]", "44[]", 0, 44, ""},
    {"Print added at its release", true, "-42", "S", "42[]", "42[]", 0, 42, ""},
    {"Alt+Print Screen, then Alt not added", true, "+18 -44 -18", "PSP", "44[A]", "44[A]", 0, 18,
     ""},
    {"key outside the table swallowed, nothing added", true, "+12 -12", "SP", "12[]", "", 0, 12,
     ""},
    // Notifications that are not key events only move PreviousKey.
    {"non-key notification sets PreviousKey only", true, "?65", "P", "", "", 0, 65, ""},
    {"non-key notification maps the keypad Enter", true, "?13e", "P", "", "", 0, 10000, ""},
    {"non-key notification between a modifier's press and release", true, "+17 ?65 -17", "PPP", "",
     "", 0, 17, ""},
    {"non-key notification of a held key does not release it", true, "+65 ?65 +65", "SPS", "65[]",
     "65[]", 65, 65, ""},
    // A single action holds the last key, without modifiers.
    {"single: each key replaces the action", false, "+65 -65 +16 +66 -66 -16", "SPPSPP",
     "65[] 66[S]", "66[]", 0, 16, ""},
    {"single: lone Shift", false, "+16 -16", "PS", "16[S]", "16[]", 0, 16, ""},
};

// Failures name the case, not its bytes.
void PrintTo(const TSequence& c, std::ostream* out) {
    *out << c.name;
}

// The case's name as a test name: letters and digits, the rest as underscores.
std::string CaseTestName(const char* name) {
    std::string test;
    bool gap = false;
    for (const char* c = name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            test += gap && !test.empty() ? std::string("_") + *c : std::string(1, *c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return test;
}

class KeyEventSequenceTest : public ::testing::TestWithParam<TSequence> {};

TEST_P(KeyEventSequenceTest, LeavesItsVerdictsStepsAndRegisters) {
    const TSequence& c = GetParam();
    TFakeClient client(c.macro);
    TCaptureState state;
    EXPECT_EQ(Verdicts(state, client, c.events), c.verdicts);
    EXPECT_EQ(Joined(client.added), c.added);
    EXPECT_EQ(ActionOf(client.service), c.action);
    EXPECT_EQ(int(state.LastKeyDown), c.lastKeyDown);
    EXPECT_EQ(int(state.PreviousKey), c.previousKey);
    EXPECT_EQ(client.service.HeldModifiers(), c.held);
}

INSTANTIATE_TEST_SUITE_P(Sequences, KeyEventSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return CaseTestName(info.param.name); });

struct TIdleCase {
    const char* name;
    bool passThrough;
    bool editing;
    bool serviceGone;
};

void PrintTo(const TIdleCase& c, std::ostream* out) {
    *out << c.name;
}

const TIdleCase kIdleCases[] = {
    {"FileDialogOpen", true, true, false},
    {"NotEditing", false, false, false},
    {"KeyServiceGone", false, true, true},
};

class IdleCaptureTest : public ::testing::TestWithParam<TIdleCase> {};

// Every kind of notification passes on; the registers, held modifiers and action stay.
TEST_P(IdleCaptureTest, ChangesNothing) {
    const TIdleCase& c = GetParam();
    TFakeClient client(true);
    client.service.PressModifier(17);
    TCaptureState state;
    state.KeysPassThrough = c.passThrough;
    state.LastKeyDown = 66;
    state.PreviousKey = 17;
    client.editing = c.editing;
    client.serviceGone = c.serviceGone;

    EXPECT_EQ(Verdicts(state, client, "+16 +65 +65 -65 -44 -16 -17 +13e ?70 +66 -66"),
              "PPPPPPPPPPP");
    EXPECT_TRUE(client.added.empty());
    EXPECT_EQ(ActionOf(client.service), "");
    EXPECT_EQ(state.KeysPassThrough, c.passThrough);
    EXPECT_EQ(int(state.LastKeyDown), 66);
    EXPECT_EQ(int(state.PreviousKey), 17);
    EXPECT_EQ(client.service.HeldModifiers(), "C");
}

INSTANTIATE_TEST_SUITE_P(Cases, IdleCaptureTest, ::testing::ValuesIn(kIdleCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
