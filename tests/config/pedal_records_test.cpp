/*
 * Checks the lookups from an input's number to its texts and from a tag back to the number, then
 * the test that tells macro text from other text. Each test walks a table that pairs an argument
 * with its expected results.
 */
#include "config/pedal_records.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

struct InputNamesCase {
    int input;
    std::string_view tag;
    std::string_view displayName;
    std::string_view rowTitle;
};

// The file's tags, the name shown while an input is edited, and its row's title in the main
// window; numbers that are no input have none of them.
TEST(InputNamesTest, EachInputHasItsTagNameAndRowTitle) {
    const InputNamesCase cases[] = {
        {-1, "", "", ""},
        {kNoInput, "", "", ""},
        {1, "lpedal", "Left pedal", "Left Pedal"},
        {2, "mpedal", "Middle pedal", "Middle Pedal"},
        {3, "rpedal", "Right pedal", "Right Pedal"},
        {4, "jack1", "Jack 1", "Jack 1"},
        {5, "jack2", "Jack 2", "Jack 2"},
        {6, "jack3", "Jack 3", "Jack 3"},
        {7, "jack4", "Jack 4", "Jack 4"},
        {kLastInput + 1, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputTag(c.input), c.tag) << c.input;
        EXPECT_EQ(InputDisplayName(c.input), c.displayName) << c.input;
        EXPECT_EQ(InputRowTitle(c.input), c.rowTitle) << c.input;
    }
}

struct TagCase {
    std::string_view text;
    int input;
};

TEST(InputOfTagTest, FindsTheInputOfAWholeTagInAnyCase) {
    // The view of 7 bytes keeps the NUL after "lpedal", so a comparison that stopped at the NUL
    // would wrongly find input 1. Near misses, such as a tag cut short or with a space beside it,
    // give kNoInput too.
    const TagCase cases[] = {
        {"lpedal", 1},
        {"MPEDAL", 2},
        {"RPedal", 3},
        {"jack1", 4},
        {"Jack2", 5},
        {"jACK3", 6},
        {"JACK4", 7},
        {"", kNoInput},
        {"jack", kNoInput},
        {"jack0", kNoInput},
        {"jack5", kNoInput},
        {"lpeda", kNoInput},
        {"lpedall", kNoInput},
        {"lpedal ", kNoInput},
        {" lpedal", kNoInput},
        {"[lpedal]", kNoInput},
        {std::string_view("lpedal\0", 7), kNoInput},
        {"Left pedal", kNoInput},
        {"JACK\xC3\x84", kNoInput},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputOfTag(c.text), c.input) << '"' << c.text << '"';
    }
    // Ties the two lookups together: 4 gives "jack1", which must give 4 again. An input in the
    // range without a tag would come back as kNoInput.
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        EXPECT_EQ(InputOfTag(InputTag(n)), n);
    }
}

struct MacroTextCase {
    std::string_view text;
    bool isMacro;
};

// Only the first character decides: a lone brace or an unknown key name still counts, while "[{]"
// does not.
TEST(IsMacroTextTest, AMacroTextBeginsWithABrace) {
    const MacroTextCase cases[] = {
        {"{a}", true},   {"{-ctrl}{c}{+ctrl}", true},
        {"{", true},     {"{nosuchkey}", true},
        {"[a]", false},  {"[{]", false},
        {"", false},     {" {a}", false}, // white space is the caller's to trim
        {"a{b}", false}, {"}", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsMacroText(c.text), c.isMacro) << '"' << c.text << '"';
    }
}

} // namespace
