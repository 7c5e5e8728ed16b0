#include "key_test_support.h"
#include "keys/action_check.h"

#include <gtest/gtest.h>

void PrintTo(const TActionProblem& problem, std::ostream* os) {
    *os << problem.Pos << ": " << problem.Message;
}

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

// Quoted pieces stay readable text: a cut does not split a character, control bytes are shown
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
    };
    for (const Row& row : rows) {
        const auto problems = CheckActionText(service, TPedalText{"{a}{}" + row.rest, true});
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].Message,
                  "empty item \"{}\" ends the macro; " + row.shown + " is not read");
    }
}

} // namespace
