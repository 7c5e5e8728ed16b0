/*
 * Checks how DisplayText renders a key list for reading: the string, the character ranges of its
 * bracketed or braced items, and the offset where each step starts. The fixture fills the
 * service's key table before a test makes a list with that service. Rows of steps and expected
 * results then run through DisplayText, and the last test confirms that the ranges survive
 * swapping spaces for another character.
 */
#include "key_test_support.h"
#include "keys/key_service.h"

#include <gtest/gtest.h>

namespace {

class DisplayTextTest : public testing::Test {
protected:
    DisplayTextTest() { BuildTable(service); }
    TKeyService service;
};

TEST_F(DisplayTextTest, Cases) {
    struct Row {
        bool isMacro;
        std::vector<TStep> steps;
        std::string text;
        TPedalsPos ranges;
    };
    // Ranges are half-open offsets into the text: {ctrl+a+{ }} is 12 characters long and gets 0 to
    // 12, while the plain b after it gets none. In a macro a step shown as one character has no
    // range, even if that character is a brace typed with Shift.
    const std::vector<Row> rows = {
        {true, {}, "", {}},
        {false, {{"1"}}, "[1]", {}},
        {false, {{"kpenter"}}, "[kpenter]", {{0, 9}}},
        {false, {{"space"}}, "[space]", {{0, 7}}},
        {true, {{"1"}, {"obrack"}, {"space"}}, "1[ ", {}},
        {true, {{"space", "C"}}, "{ctrl+space}", {{0, 12}}},
        {true, {{"obrack", "S"}}, "{", {}},
        {true, {{"a", "S,C"}}, "{shift+ctrl+a}", {{0, 14}}},
        {true, {{"a", "C", true}, {"b", "", true}}, "{ctrl+a+{ }}b", {{0, 12}}},
        {true, {{"shift", "S"}, {"ctrl", "C"}}, "{shift}{ctrl}", {{0, 7}, {7, 13}}},
        {true, {{"win", "W", false, 92}}, "{win}", {{0, 5}}},
        // A double click is three steps in a row; anything else breaks it.
        {true,
         {{"lmouse"}, {"d125"}, {"lmouse"}, {"d125"}},
         "{lmouse-dblclick}{d125}",
         {{0, 17}, {17, 23}}},
        {true,
         {{"lmouse"}, {"d500"}, {"lmouse"}},
         "{lmouse}{d500}{lmouse}",
         {{0, 8}, {8, 14}, {14, 22}}},
        {true,
         {{"a"}, {"lmouse", "C"}, {"d125"}, {"lmouse"}, {"b"}},
         "a{lmouse-dblclick}b",
         {{1, 18}}},
        {true, {{"lmouse"}, {"d125"}}, "{lmouse}{d125}", {{0, 8}, {8, 14}}},
    };
    for (const Row& row : rows) {
        const TKeyList list = MakeList(service, row.isMacro, row.steps);
        const TDisplayText shown = service.DisplayText(&list);
        EXPECT_EQ(shown.Text, row.text) << Describe(list);
        EXPECT_EQ(shown.Ranges, row.ranges) << Describe(list);
    }
    const TDisplayText none = service.DisplayText(nullptr);
    EXPECT_EQ(none.Text, "");
    EXPECT_TRUE(none.Ranges.empty());
}

// Where each step starts in the text: the insertion point of an edit in place is shown and
// chosen by them.
TEST_F(DisplayTextTest, StepStartsMarkEveryBoundary) {
    struct Row {
        bool isMacro;
        std::vector<TStep> steps;
        std::vector<int> starts;
    };
    // A list of n steps gives n + 1 starts. The third row shows two single characters and then the
    // nine of {ctrl+F5}, so its steps start at 0, 1 and 2 and the text ends at 11.
    const std::vector<Row> rows = {
        {true, {}, {0}},
        {false, {{"F5"}}, {0, 4}},
        {true, {{"h", "S"}, {"i"}, {"F5", "C"}}, {0, 1, 2, 11}},
        // The inner boundaries of a double click are at the item's end.
        {true, {{"a"}, {"lmouse"}, {"d125"}, {"lmouse"}, {"b"}}, {0, 1, 18, 18, 18, 19}},
        // Two double clicks that share a click: the second item starts where the first ends.
        {true, {{"lmouse"}, {"d125"}, {"lmouse"}, {"d125"}, {"lmouse"}}, {0, 17, 17, 34, 34, 34}},
    };
    for (const Row& row : rows) {
        const TKeyList list = MakeList(service, row.isMacro, row.steps);
        const TDisplayText shown = service.DisplayText(&list);
        EXPECT_EQ(shown.StepStarts, row.starts) << Describe(list);
        EXPECT_EQ(shown.StepStarts.back(), static_cast<int>(shown.Text.size())) << Describe(list);
    }
    // Null yields no starts at all, unlike an empty macro, which still has the boundary 0.
    EXPECT_TRUE(service.DisplayText(nullptr).StepStarts.empty());
}

std::u16string Utf16(const std::string& utf8) {
    // Enough for the texts here: ASCII and three-byte characters.
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
            i += 1;
        } else {
            // U+2423 arrives as the bytes E2 90 A3, which combine as 0x2000 | 0x400 | 0x23 into a
            // single UTF-16 unit.
            out += static_cast<char16_t>(((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) |
                                         (utf8[i + 2] & 0x3F));
            i += 3;
        }
    }
    return out;
}

TEST_F(DisplayTextTest, RangesStayValidWhenSpacesAreShownAsVisibleSpaceSigns) {
    const TKeyList list =
        MakeList(service, true, {{"space"}, {" "}, {"space"}, {"F5", "C"}, {" "}});
    const TDisplayText shown = service.DisplayText(&list);
    ASSERT_EQ(shown.Text, " {{ }} {ctrl+F5}{{ }}");

    std::string visible;
    for (const char c : shown.Text) {
        // One byte becomes three here, so the ranges no longer fit the UTF-8 string. Counted in
        // UTF-16 units, a space and its sign both take one place.
        visible += c == ' ' ? std::string("\u2423") : std::string(1, c);
    }
    const std::u16string units = Utf16(visible);
    const std::vector<std::u16string> highlighted = {u"{{\u2423}}", u"{ctrl+F5}", u"{{\u2423}}"};
    ASSERT_EQ(shown.Ranges.size(), highlighted.size());
    for (std::size_t i = 0; i < highlighted.size(); ++i) {
        const TPedalPos range = shown.Ranges[i];
        // substr wants a length, hence the subtraction: the second range is 7 to 16, which takes
        // nine units.
        EXPECT_EQ(units.substr(range.StartPos, range.EndPos - range.StartPos), highlighted[i]);
    }
}

} // namespace
