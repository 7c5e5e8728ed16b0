#include "key_test_support.h"
#include "keys/action_check.h"

#include <gtest/gtest.h>

namespace {

class ActionCheckTest : public testing::Test {
protected:
    ActionCheckTest() { BuildTable(service); }
    TKeyService service;
};

TEST_F(ActionCheckTest, TextsReadCompletelyHaveNoProblems) {
    const std::vector<TPedalText> clean = {
        {"", false},
        {"", true},
        {"[a]", false},
        {"[ ]", false},
        {"{-ctrl}{-alt}{delete}{+ctrl}{+alt}", true},
        {"{-shift}{-a}{ }{+a}{+shift}{lmouse}{d125}{lmouse}", true},
        {"{-lshift}{+lshift}", true}, // a lone left Shift is a step of its own
        {"{lctrl}{a}", true},
        {"{-lalt}{shift}{+lalt}", true},
        {"{+a}", true}, // the end of a press/release group
    };
    for (const TPedalText& action : clean) {
        EXPECT_EQ(CheckActionText(service, action), std::vector<TActionProblem>{}) << action.Text;
    }
}

TEST_F(ActionCheckTest, ReportsWhatReadingDrops) {
    struct Row {
        std::string text;
        bool isMacro;
        std::vector<TActionProblem> problems;
    };
    const std::vector<Row> rows = {
        {"{a}{foo}{b}", true, {{3, "unknown key \"foo\" in \"{foo}\" is skipped"}}},
        {"{-foo}", true, {{0, "unknown key \"foo\" in \"{-foo}\" is skipped"}}},
        {"{a}{}{b}{c}", true, {{3, "empty item \"{}\" ends the macro; \"{b}{c}\" is not read"}}},
        {"{a}{-}", true, {{3, "empty item \"{-}\" ends the macro"}}},
        {"{a}{b", true, {{3, "missing \"}\": \"{b\" is not read"}}},
        {"{a}x}{b}", true, {{3, "\"}\" without \"{\" ends the macro: \"x}{b}\" is not read"}}},
        {"{a}xyz", true, {{3, "text after the last item is not read: \"xyz\""}}},
        {"{a} {b}", true, {{3, "text between items is skipped: \" \""}}},
        {"{a}, {b}{}",
         true,
         {{3, "text between items is skipped: \", \""}, {8, "empty item \"{}\" ends the macro"}}},
        {"[a]",
         true,
         {{0, "the input is a macro, whose text must begin with \"{\": \"[a]\" is not read"}}},
        {"{a}", false, {{0, "the input is a single key, written \"[key]\": \"{a}\" is not read"}}},
        {"[F5]x", false, {{4, "text after \"]\" is not read: \"x\""}}},
        {"[a][b]", false, {{3, "text after \"]\" is not read: \"[b]\""}}},
        {"[foo]", false, {{0, "unknown key \"foo\" in \"[foo]\": the input has no action"}}},
        {"[]", false, {{0, "empty key \"[]\": the input has no action"}}},
        {"[a", false, {{0, "missing \"]\": \"[a\" is not read"}}},
        {"{-lshift}{a}{+lshift}",
         true,
         {{0, "\"{-lshift}\" is held around keys that do not keep it (use \"{-shift}\")"}}},
        // Reported once per press, at the press, also when it is never released.
        {"{a}{-rctrl}{b}{c}",
         true,
         {{3, "\"{-rctrl}\" is held around keys that do not keep it (use \"{-ctrl}\")"}}},
        {"{-ralt}{-lctrl}{x}{+lctrl}{+ralt}{foo}",
         true,
         {{0, "\"{-ralt}\" is held around keys that do not keep it (use \"{-alt}\")"},
          {7, "\"{-lctrl}\" is held around keys that do not keep it (use \"{-ctrl}\")"},
          {33, "unknown key \"foo\" in \"{foo}\" is skipped"}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CheckActionText(service, TPedalText{row.text, row.isMacro}), row.problems)
            << row.text;
    }
}

TEST_F(ActionCheckTest, LongPiecesAreCutShort) {
    const std::string rest(100, 'x');
    const auto problems = CheckActionText(service, TPedalText{"{a}{}" + rest, true});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Message,
              "empty item \"{}\" ends the macro; \"" + std::string(40, 'x') + "...\" is not read");
}

// ShownAsIs pieces stay readable text: a cut does not split a character, control bytes are shown
// by their value.
TEST_F(ActionCheckTest, QuotedPiecesAreSafeToPrint) {
    struct Row {
        std::string rest;
        std::string shown;
    };
    const std::vector<Row> rows = {
        {std::string(39, 'x') + "\xC3\xA9" + "yy", "\"" + std::string(39, 'x') + "...\""},
        {std::string(38, 'x') + "\xC3\xA9" + "yy", "\"" + std::string(38, 'x') + "\xC3\xA9...\""},
        {"a\x1B[2Jb\tc\x7F", "\"a\\x1B[2Jb\\x09c\\x7F\""},
        // C1 controls are two bytes in UTF-8; other characters stay as they are.
        {"a\xC2\x9B"
         "2J\xC2\x85\xC2\xA0\xC3\xA9",
         "\"a\\xC2\\x9B2J\\xC2\\x85\xC2\xA0\xC3\xA9\""},
        // Bytes that are no UTF-8 character, such as a piece that begins inside one.
        {"\xA9[a]\xC3", "\"\\xA9[a]\\xC3\""},
        {"\xED\xA0\x80\xF4\x90\x80\x80", "\"\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80\""},
    };
    for (const Row& row : rows) {
        const auto problems = CheckActionText(service, TPedalText{"{a}{}" + row.rest, true});
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].Message,
                  "empty item \"{}\" ends the macro; " + row.shown + " is not read");
    }
}

// A text whose meaning a save would change is reported at the first point where the saved
// text does something else: the cases and their kin.
TEST_F(ActionCheckTest, ReportsWhereASaveWouldChangeWhatTheMacroDoes) {
    struct Row {
        std::string text;
        std::vector<TActionProblem> problems;
    };
    const std::vector<Row> rows = {
        // A modifier key read as a tap of its own loses the modifiers held around it.
        {"{-alt}{lalt}{ }", {{6, "a save drops the held \"{-alt}\" around \"{lalt}\""}}},
        {"{-ctrl}{-alt}{shift}{+alt}{+ctrl}",
         {{13, "a save drops the held \"{-ctrl}{-alt}\" around \"{shift}\""}}},
        {"{-ctrl}{-shift}{+shift}{+ctrl}",
         {{7, "a save drops the held \"{-ctrl}\" around \"{-shift}{+shift}\""}}},
        // A key held down over other items comes up at once.
        {"{-a}{ }{+a}",
         {{0, "a save turns the press \"{-a}\" into a tap: the key no longer stays down over "
              "what follows"}}},
        {"{-a}{b}{+a}",
         {{0, "a save turns the press \"{-a}\" into a tap: the key no longer stays down over "
              "what follows"}}},
        {"{x}{-ctrl}{-a}{+ctrl}{ }{+a}",
         {{10, "a save turns the press \"{-a}\" into a tap: the key no longer stays down over "
               "what follows"}}},
        {"{-lshift}{-a}{ }",
         {{0, "\"{-lshift}\" is held around keys that do not keep it (use \"{-shift}\")"},
          {9, "a save turns the press \"{-a}\" into a tap: the key no longer stays down over "
              "what follows"}}},
        // A second separator inside one group: the key now comes up before it.
        {"{-ctrl}{-a}{ }{ }{+a}{+ctrl}",
         {{7, "a save releases \"{-a}\" sooner: the key no longer stays down over what "
              "follows"}}},
        // A release of a modifier that is not pressed right before it reads as a tap.
        {"{ctrl}{+ctrl}", {{6, "a save adds a tap \"{ctrl}\" for \"{+ctrl}\""}}},
        {"{-shift}{a}{+shift}{+shift}", {{19, "a save adds a tap \"{shift}\" for \"{+shift}\""}}},
        {"{-win}{-win}{e}{+win}{+win}", {{21, "a save adds a tap \"{win}\" for \"{+win}\""}}},
        // Reported once, at the first difference, among the other problems in text order.
        {"{foo}{-alt}{lalt}{-b}{c}",
         {{0, "unknown key \"foo\" in \"{foo}\" is skipped"},
          {11, "a save drops the held \"{-alt}\" around \"{lalt}\""}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CheckActionText(service, TPedalText{row.text, true}), row.problems) << row.text;
    }
}

// Mere spelling is not a change of meaning: case, text between items, when modifiers are
// released, a shared Shift, keys left down at the end, a setting written as a press.
TEST_F(ActionCheckTest, SpellingIsNotAChangeOfMeaning) {
    const std::vector<std::string> texts = {
        "{3}{-shift}{ }",
        "{-ctrl}{a}",
        "{-SHIFT}{A}{B}{+Shift}",
        "{-shift}{a}{+shift}{-shift}{b}{+shift}",
        "{-ctrl}{-shift}{x}{+shift}{+ctrl}",
        "{-ctrl}{-a}{ }{+ctrl}{+a}",
        "{-ctrl}{-a}{ }",
        "{-a}",
        "{-a}{+a}{+a}",
        "{-shift}{-shift}{+shift}",
        "{-ctrl}{-d125}{ }{+d125}{+ctrl}",
        "{-ctrl}{- }{+ }{+ctrl}",
        "{-lctrl}{+lctrl}",
        "{-shift}{-a}{ }{+a}{b}{+shift}",
        "{-ctrl}{a}{ }{+ctrl}",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(CheckActionText(service, TPedalText{text, true}), std::vector<TActionProblem>{})
            << text;
    }
}

// A pasted action or the tool's argument is taken whole or not at all; the white space a copy
// brings along is no part of it, any other text not read refuses the whole.
TEST_F(ActionCheckTest, AWholeActionIsTakenOnlyWhenAllOfItIsRead) {
    using TProblem = TWholeAction::TProblem;
    struct Row {
        std::string text;
        TProblem problem;
        std::string message; // with NotRead
        std::string shown;   // with None: the list as the boxes show it
    };
    const std::vector<Row> rows = {
        {"[b]", TProblem::None, "", "[b]"},
        {"[F1]\r\n", TProblem::None, "", "[F1]"},
        {" \t{-CTRL}{c}{+ctrl}\n", TProblem::None, "", "{-ctrl}{c}{+ctrl}"},
        {"", TProblem::NoStep, "", ""},
        {" \n ", TProblem::NoStep, "", ""},
        {"escape", TProblem::NoStep, "", ""},
        {"[nosuchkey]", TProblem::NoStep, "", ""},
        {"{a}garbage{b}", TProblem::NotRead, "text between items is skipped: \"garbage\"", ""},
        {"[b]>[c]", TProblem::NotRead, "text after \"]\" is not read: \">[c]\"", ""},
        {"[b]\n[c]", TProblem::NotRead, "text after \"]\" is not read: \"\\x0A[c]\"", ""},
        {"{a}\r\n{b}", TProblem::NotRead, "text between items is skipped: \"\\x0D\\x0A\"", ""},
        {"{a}{b", TProblem::NotRead, "missing \"}\": \"{b\" is not read", ""},
    };
    for (const Row& row : rows) {
        const TWholeAction read = ReadWholeAction(service, row.text);
        EXPECT_EQ(read.Problem, row.problem) << row.text;
        EXPECT_EQ(read.Message, row.message) << row.text;
        if (row.problem == TProblem::None) {
            EXPECT_EQ(service.KeysToText(&read.List).Text, row.shown) << row.text;
        }
    }
}

} // namespace
