/*
 * Checks how an action text is cut into items, with no key service and so no look-up of key names.
 * A macro item is read from a given offset, a single item from the front of its text. In both, an
 * empty token marks an item that gives no key, and the bracket offsets tell why.
 */
#include "keys/action_items.h"

#include <gtest/gtest.h>

namespace {

constexpr auto npos = std::string_view::npos;

TEST(ActionItemsTest, MacroItems) {
    struct Row {
        std::string_view text;
        std::size_t start;
        TItemKind kind;
        std::string_view token;
        std::size_t open;
        std::size_t close;
        std::size_t next;
    };
    // Offsets count from the front of the text, not from start: "{a}{b}" read from 3 gives 3, 5
    // and next 6. One sign after "{" sets the kind, so "{--}" presses "-".
    const std::vector<Row> rows = {
        {"{a}{b}", 0, TItemKind::Tap, "a", 0, 2, 3},
        {"{a}{b}", 3, TItemKind::Tap, "b", 3, 5, 6},
        {"{-shift}", 0, TItemKind::Press, "shift", 0, 7, 8},
        {"{+vol-}", 0, TItemKind::Release, "vol-", 0, 6, 7},
        {"{--}", 0, TItemKind::Press, "-", 0, 3, 4},
        {"{ }", 0, TItemKind::Tap, " ", 0, 2, 3},
        {"xy{a}", 0, TItemKind::Tap, "a", 2, 4, 5},
        {"{a{b}", 0, TItemKind::Tap, "a{b", 0, 4, 5},
        // Items that end the reading: no token.
        {"{}", 0, TItemKind::Tap, "", 0, 1, 2},
        {"{-}", 0, TItemKind::Press, "", 0, 2, 3},
        {"{+}x", 0, TItemKind::Release, "", 0, 2, 3},
        {"{ab", 0, TItemKind::Tap, "", 0, npos, 3},
        {"ab}{c}", 0, TItemKind::Tap, "", 3, 2, 3},
        {"abc", 0, TItemKind::Tap, "", npos, npos, 3},
    };
    for (const Row& row : rows) {
        const TMacroItem item = ReadMacroItem(row.text, row.start);
        EXPECT_EQ(item.Kind, row.kind) << row.text;
        EXPECT_EQ(item.Token, row.token) << row.text;
        EXPECT_EQ(item.EndsReading(), row.token.empty()) << row.text;
        EXPECT_EQ(item.Open, row.open) << row.text;
        // Close can be below Open: in "ab}{c}" the stray "}" at 2 precedes the "{" at 3.
        EXPECT_EQ(item.Close, row.close) << row.text;
        EXPECT_EQ(item.Next, row.next) << row.text;
    }
}

TEST(ActionItemsTest, SingleItems) {
    EXPECT_EQ(ReadSingleItem("[a]").Token, "a");
    // The first "]" closes the item, at 3 and not at 5.
    EXPECT_EQ(ReadSingleItem("[F5]x]").Token, "F5");
    EXPECT_EQ(ReadSingleItem("[F5]x]").Close, 3u);
    EXPECT_EQ(ReadSingleItem("[ ]").Token, " ");
    EXPECT_EQ(ReadSingleItem("[]").Token, "");
    EXPECT_EQ(ReadSingleItem("[]").Close, 1u);
    EXPECT_EQ(ReadSingleItem("[a").Token, "");
    // npos tells a missing "]" from the empty "[]", whose Close is 1.
    EXPECT_EQ(ReadSingleItem("[a").Close, npos);
}

} // namespace
