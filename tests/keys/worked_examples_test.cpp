// The reference examples of how an action list is written and shown, each read back as well.
#include "key_test_support.h"
#include "keys/key_service.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// One row of the table below: the steps build a list, text is what KeysToText must write for it,
// and display with ranges is what DisplayText must give. Rows are filled by position, so a new
// field belongs at the end with a default, as readBack has.
struct Example {
    const char* name;
    bool isMacro;
    std::vector<TStep> steps;
    std::string text;
    std::string display;
    // Pairs of start and end positions in display, the end not included: in "{speed3}a{d500}b" the
    // groups are 0 to 8 and 9 to 15, and the plain "a" at 8 lies in neither.
    TPedalsPos ranges;
    // What reading the text gives when it is not the list itself.
    std::optional<std::vector<TStep>> readBack = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Example. A failure then names the row instead of dumping its bytes.
void PrintTo(const Example& example, std::ostream* os) {
    *os << example.name;
}

class WorkedExampleTest : public testing::TestWithParam<Example> {
protected:
    // The table must exist before MakeList looks up a token, or it throws. GoogleTest makes a new
    // fixture for each row, so no row sees a service used by another.
    WorkedExampleTest() { BuildTable(service); }
    TKeyService service;
};

TEST_P(WorkedExampleTest, TextDisplayAndReadingBack) {
    const Example& example = GetParam();
    const TKeyList list = MakeList(service, example.isMacro, example.steps);

    const TPedalText text = service.KeysToText(&list);
    EXPECT_EQ(text.Text, example.text);
    EXPECT_EQ(text.IsMacro, example.isMacro);

    const TDisplayText shown = service.DisplayText(&list);
    EXPECT_EQ(shown.Text, example.display);
    EXPECT_EQ(shown.Ranges, example.ranges);

    TKeyList read;
    // Asserted, because comparing the list makes no sense once reading has failed.
    ASSERT_TRUE(service.TextToKeys(&read, text));
    // Most rows must read back as their own steps. A lone shift is the exception: it is built with
    // the modifier "S" but written as a bare "{shift}", so it reads back without one.
    const TKeyList expected =
        MakeList(service, example.isMacro, example.readBack.value_or(example.steps));
    EXPECT_TRUE(read.SameAs(&expected)) << Describe(read) << " instead of " << Describe(expected);
}

// Neighbours with the same modifiers share one press and release, as in SharedShift. When the set
// changes, all are released and pressed anew: ShiftThenShiftCtrl writes "{+shift}{-shift}{-ctrl}"
// between its keys. In TwoDoubleClicksSharingAClick the middle click of five steps counts for
// both, giving two groups of 17 characters.
const Example kExamples[] = {
    {"SingleLetter", false, {{"a"}}, "[a]", "[a]", {}},
    {"SingleFunctionKey", false, {{"F5"}}, "[F5]", "[F5]", {{0, 4}}},
    {"SingleHyphen", false, {{"hyphen"}}, "[hyphen]", "[-]", {{0, 3}}},
    {"ShiftedThenPlain", true, {{"h", "S"}, {"i"}}, "{-shift}{h}{+shift}{i}", "Hi", {}},
    {"SharedShift",
     true,
     {{"a", "S"}, {"b", "S"}, {"1", "S"}},
     "{-shift}{a}{b}{1}{+shift}",
     "AB!",
     {}},
    {"CtrlC", true, {{"c", "C"}}, "{-ctrl}{c}{+ctrl}", "{ctrl+c}", {{0, 8}}},
    {"CtrlAltDelete",
     true,
     {{"delete", "C,A"}},
     "{-ctrl}{-alt}{delete}{+ctrl}{+alt}",
     "{ctrl+alt+delete}",
     {{0, 17}}},
    {"CtrlPressRelease",
     true,
     {{"a", "C", true}},
     "{-ctrl}{-a}{ }{+a}{+ctrl}",
     "{ctrl+a+{ }}",
     {{0, 12}}},
    {"ShiftPressRelease", true, {{"a", "S", true}}, "{-shift}{-a}{ }{+a}{+shift}", "{A+{ }}", {}},
    {"ShiftThenShiftCtrl",
     true,
     {{"a", "S"}, {"b", "S,C"}},
     "{-shift}{a}{+shift}{-shift}{-ctrl}{b}{+shift}{+ctrl}",
     "A{shift+ctrl+b}",
     {{1, 15}}},
    {"DoubleClick",
     true,
     {{"lmouse"}, {"d125"}, {"lmouse"}},
     "{lmouse}{d125}{lmouse}",
     "{lmouse-dblclick}",
     {{0, 17}}},
    {"TwoDoubleClicksSharingAClick",
     true,
     {{"lmouse"}, {"d125"}, {"lmouse"}, {"d125"}, {"lmouse"}},
     "{lmouse}{d125}{lmouse}{d125}{lmouse}",
     "{lmouse-dblclick}{lmouse-dblclick}",
     {{0, 17}, {17, 34}}},
    {"SpeedAndDelays",
     true,
     {{"speed3"}, {"a"}, {"d500"}, {"b"}},
     "{speed3}{a}{d500}{b}",
     "{speed3}a{d500}b",
     {{0, 8}, {9, 15}}},
    {"SpaceTyped", true, {{"space"}, {"x"}}, "{space}{x}", " x", {}},
    {"Separator", true, {{" "}}, "{ }", "{{ }}", {{0, 5}}},
    {"ShiftF1", true, {{"F1", "S"}}, "{-shift}{F1}{+shift}", "{shift+F1}", {{0, 10}}},
    {"WinE", true, {{"e", "W"}}, "{-win}{e}{+win}", "{win+e}", {{0, 7}}},
    {"LoneShift", true, {{"shift", "S"}}, "{shift}", "{shift}", {{0, 7}}, {{{"shift"}}}},
    {"LoneShiftThenShiftedKey",
     true,
     {{"shift", "S"}, {"a", "S"}},
     "{shift}{-shift}{a}{+shift}",
     "{shift}A",
     {{0, 7}},
     {{{"shift"}, {"a", "S"}}}},
    {"ShiftedKeyThenLoneShift",
     true,
     {{"a", "S"}, {"shift", "S"}},
     "{-shift}{a}{+shift}{shift}",
     "A{shift}",
     {{1, 8}},
     {{{"a", "S"}, {"shift"}}}},
};

// The row name becomes the end of the test name, as in
// Examples/WorkedExampleTest.TextDisplayAndReadingBack/CtrlC. It must therefore be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Examples, WorkedExampleTest, testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
