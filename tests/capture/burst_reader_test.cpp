/*
 * Feeds written key and mouse events to a TBurstReader and checks the steps it makes of them. The
 * table of cases turns action texts into key lists through a real key service, then asks
 * InputSending which input would send the burst. The separate tests cover what lasts between
 * bursts: TakeSteps hands over the steps but leaves keys held, while Reset forgets the held keys
 * too. The last test checks the verdict returned for each key event.
 */
#include "capture/burst_reader.h"
#include "key_list_description.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "keys/key_table.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a pedal sends, one word per event: "+65" a press, "-65" a release, "+13e" a press with
// the extended flag, "m10001" a click of that mouse button.
void Send(TBurstReader& reader, const std::string& events) {
    // Words are handled strictly in order on the same reader, so a test can call this several
    // times to continue where the last burst ended.
    std::istringstream words(events);
    std::string word;
    while (words >> word) {
        const char kind = word.front();
        const bool extended = word.back() == 'e';
        // Cuts off the sign and, if present, the final "e": "+13e" has four characters, so two are
        // taken from position 1, giving 13.
        const auto code = static_cast<std::uint16_t>(
            std::stoi(word.substr(1, word.size() - 1 - (extended ? 1 : 0))));
        // A mouse click is one event with no release, so it skips the notification altogether.
        if (kind == 'm') {
            reader.MouseClick(code);
            continue;
        }
        // A failed assertion returns only from Send; the calling test still runs its own checks on
        // the steps read so far.
        ASSERT_TRUE(kind == '+' || kind == '-') << word;
        TKeyNotification notification;
        notification.Code = code;
        notification.Release = kind == '-';
        notification.Extended = extended;
        reader.Key(notification);
    }
}

// One burst and the actions it is compared with. A list shorter than seven leaves the remaining
// inputs without an action.
struct MatchCase {
    const char* name;
    // The seven inputs' actions as the file holds them ("" for an empty input).
    std::vector<TPedalText> actions;
    const char* events;
    // The input's number, where the first entry of actions is input 1, or kNoInput when no action
    // fits.
    int expected;
};

// Lets GoogleTest print a case by its name in messages, not as raw bytes.
std::ostream& operator<<(std::ostream& out, const MatchCase& c) {
    return out << c.name;
}

// The flag marks the text as a macro, written with braces; Single clears it for a one-key action
// in square brackets.
TPedalText Macro(const char* text) {
    return {text, true};
}
TPedalText Single(const char* text) {
    return {text, false};
}

class InputSendingTest : public testing::TestWithParam<MatchCase> {
protected:
    // The table is filled before the test body runs, because the body turns key names into keys.
    // Each case gets a fresh service, so no action is left from the case before.
    InputSendingTest() { BuildKeyTable(service.Keys); }
    TKeyService service;
};

// The cases compare whole bursts, not beginnings. For example, "+65 +65 +65 +65 -65" is one held
// key and so one step: it matches [a] at input 2, not {a}{a} at input 1. "+65 -65 +65 -65" is two
// steps and matches {a}{a}.
TEST_P(InputSendingTest, NamesTheFirstInputWhoseActionSendsTheBurst) {
    const MatchCase& c = GetParam();
    PerInput<TKeyList>& actions = service.InputKeys;
    // Entry 0 goes to kFirstInput, entry 1 to the next input, and so on. Inputs beyond the list
    // stay empty and must not match, not even a burst that gave no known key.
    for (std::size_t i = 0; i < c.actions.size(); ++i) {
        ASSERT_TRUE(service.TextToKeys(&actions[kFirstInput + static_cast<int>(i)], c.actions[i]));
    }
    TBurstReader reader;
    Send(reader, c.events);
    EXPECT_EQ(InputSending(reader.Steps(), actions), c.expected)
        << "burst read as " << Describe(reader.Steps());
}

// Codes: a 65, b 66, c 67, Shift 16, Ctrl 17, Alt 18, left Windows 91, right Windows 92, left
// Shift 160, Enter 13, Print Screen 44, F5 116, lmouse 10001, rmouse 10003.
INSTANTIATE_TEST_SUITE_P(
    Bursts, InputSendingTest,
    testing::Values(
        MatchCase{
            "CtrlCombination", {Single("[a]"), Macro("{-ctrl}{c}{+ctrl}")}, "+17 +67 -67 -17", 2},
        MatchCase{"ModifiersInTheOrderTheyWentDown",
                  {Macro("{-ctrl}{-alt}{delete}{+ctrl}{+alt}"),
                   Macro("{-alt}{-ctrl}{delete}{+alt}{+ctrl}")},
                  "+18 +17 +46 -46 -17 -18",
                  2},
        MatchCase{"SharedShiftOverLettersAndDigits",
                  {Macro("{-shift}{h}{i}{1}{+shift}{2}")},
                  "+16 +72 -72 +73 -73 +49 -49 -16 +50 -50",
                  1},
        MatchCase{
            "SidedShiftInTheFileIsTheShiftKey", {Macro("{c}"), Single("[lshift]")}, "+16 -16", 2},
        MatchCase{"LoneModifierInAMacro",
                  {Macro("{-ctrl}{a}{+ctrl}"), Macro("{a}{ctrl}")},
                  "+65 -65 +17 -17",
                  2},
        MatchCase{
            "RightWindowsKeyAsTheWindowsKey", {Macro("{-win}{e}{+win}")}, "+92 +69 -69 -92", 1},
        MatchCase{"SameKeyTwice", {Macro("{a}"), Macro("{a}{a}")}, "+65 -65 +65 -65", 2},
        MatchCase{"SameKeyTwiceIsNotOnce", {Macro("{a}{a}")}, "+65 -65", kNoInput},
        MatchCase{
            "SingleKeyHeldRepeatsOnce", {Macro("{a}{a}"), Single("[a]")}, "+65 +65 +65 +65 -65", 2},
        MatchCase{"SingleFunctionKey", {Single("[F5]")}, "+116 -116", 1},
        MatchCase{"PrintScreenCountsAtItsRelease", {Single("[prtscr]")}, "-44", 1},
        MatchCase{
            "KeypadEnterIsNotEnter", {Single("[enter]"), Single("[kpenter]")}, "+13e -13e", 2},
        MatchCase{"DoubleClickWithoutItsDelay",
                  {Macro("{lmouse}"), Macro("{lmouse}{d125}{lmouse}")},
                  "m10001 m10001",
                  2},
        MatchCase{"ClickWithCtrlHeld",
                  {Macro("{rmouse}"), Macro("{-ctrl}{rmouse}{+ctrl}")},
                  "+17 m10003 -17",
                  2},
        MatchCase{"SingleMouseButton", {Single("[mmouse]")}, "m10002", 1},
        MatchCase{"DelaysAndSpeedsLeftOut",
                  {Macro("{speed1}{a}{d500}{b}{speed5}{d125}")},
                  "+65 -65 +66 -66",
                  1},
        MatchCase{"PressReleaseGroupIsTheKeyHeld",
                  {Macro("{-ctrl}{-a}{ }{+a}{+ctrl}")},
                  "+17 +65 +65 -65 -17",
                  1},
        MatchCase{"FirstInInputOrder", {Single("[b]"), Single("[a]"), Macro("{a}")}, "+65 -65", 2},
        MatchCase{"ModifiersMustAgree",
                  {Macro("{-ctrl}{c}{+ctrl}"), Macro("{-shift}{c}{+shift}")},
                  "+16 +17 +67 -67 -17 -16",
                  kNoInput},
        MatchCase{"AKeyMoreIsNoMatch", {Macro("{a}")}, "+65 -65 +66 -66", kNoInput},
        MatchCase{
            "KeyOutsideTheTableMatchesNoEmptyInput", {Single(""), Macro("")}, "+93 -93", kNoInput},
        MatchCase{"OnlyDelaysSendNothing", {Macro("{d500}")}, "+93 -93", kNoInput}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(BurstReaderTest, KeysHeldAcrossTheEndOfABurstStayHeld) {
    TBurstReader reader;
    // Ctrl goes down in one burst and is released alone in the next: a lone Ctrl.
    Send(reader, "+17");
    // A modifier's press makes no step yet: only later events show whether it belongs to a
    // combination or stands alone.
    EXPECT_EQ(reader.TakeSteps().Count(), 0);
    Send(reader, "-17");
    // Steps are described as name#code, followed by a slash and the letters of the modifiers held,
    // if there are any.
    EXPECT_EQ(Describe(reader.TakeSteps()), "macro: ctrl#17/C");
    // A key held on repeats only once, whichever burst its repeats fall into.
    Send(reader, "+65 +65");
    EXPECT_EQ(Describe(reader.TakeSteps()), "macro: a#65");
    Send(reader, "+65 +65 -65");
    // The repeats continue the press already taken with the previous burst, and the release adds
    // nothing, so this burst is empty.
    EXPECT_EQ(reader.TakeSteps().Count(), 0);
    // The list that remains after the steps are taken must still be marked as a macro, ready for
    // the next burst.
    EXPECT_TRUE(reader.Steps().IsMacro);
}

TEST(BurstReaderTest, ResetForgetsHeldKeys) {
    TBurstReader reader;
    Send(reader, "+17 +67");
    // Neither key has been released, so without the Reset below both would still count as held in
    // the next burst.
    EXPECT_EQ(Describe(reader.TakeSteps()), "macro: c#67/C");
    reader.Reset();
    // Ctrl's release was never seen; C pressed again is a new press without Ctrl.
    Send(reader, "+67 -67");
    EXPECT_EQ(Describe(reader.TakeSteps()), "macro: c#67");
}

TEST(BurstReaderTest, ReadsKeysTheWayTheCaptureSwallowsThem) {
    TBurstReader reader;
    TKeyNotification tab;
    tab.Code = KeyCode::Tab;
    // An ordinary key becomes a step at its press, which is therefore swallowed; its release only
    // ends the hold and passes on.
    EXPECT_EQ(reader.Key(tab), TKeyVerdict::Swallow);
    tab.Release = true;
    EXPECT_EQ(reader.Key(tab), TKeyVerdict::PassOn);
    TKeyNotification shift;
    shift.Code = KeyCode::Shift;
    // For a modifier it is the other way round: the press passes on, as a combination may follow.
    EXPECT_EQ(reader.Key(shift), TKeyVerdict::PassOn);
    shift.Release = true;
    EXPECT_EQ(reader.Key(shift), TKeyVerdict::Swallow) << "a lone Shift is a step";
    EXPECT_EQ(Describe(reader.Steps()), "macro: tab#9, shift#16/S");
}

} // namespace
