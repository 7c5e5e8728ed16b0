/*
 * Pins down the key table that BuildKeyTable produces: its order, codes, tokens, display names,
 * typed characters and which entries can be pressed. The fixture builds a new table for each test,
 * and the tests compare it with lists written out here. Order is part of the contract, because a
 * token shared by two keys resolves to the earlier one. An intended change to the table therefore
 * has to be repeated in these lists.
 */
#include "keys/key.h"
#include "keys/key_table.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

class KeyTableTest : public testing::Test {
protected:
    KeyTableTest() { BuildKeyTable(keys); }

    // Searches linearly and returns a pointer into keys, or null for an unknown code. The pointer
    // is valid only while the fixture's list keeps that key.
    const TKey* ByCode(std::uint16_t code) const {
        for (int i = 0; i < keys.Count(); ++i) {
            if (keys.Items(i)->Code == code) {
                return keys.Items(i);
            }
        }
        return nullptr;
    }

    TKeyList keys;
};

TEST_F(KeyTableTest, HoldsEveryKeyInItsOrder) {
    // Order matters: lookups take the first key of a shared token.
    const std::vector<std::pair<int, std::string>> expected = [] {
        // The expected rows are joined block by block in table order, so moving a block here
        // changes the position of everything after it.
        std::vector<std::pair<int, std::string>> rows = {
            {27, "escape"}, {19, "pause"},  {42, "prtscr"}, {44, "prtscr"},  {145, "scroll"},
            {9, "tab"},     {20, "caps"},   {32, "space"},  {45, "insert"},  {36, "home"},
            {35, "end"},    {34, "pdown"},  {33, "pup"},    {39, "right"},   {37, "left"},
            {38, "up"},     {40, "down"},   {16, "shift"},  {160, "lshift"}, {161, "rshift"},
            {17, "ctrl"},   {162, "lctrl"}, {163, "rctrl"}, {144, "numlk"},  {13, "enter"},
            {8, "bspace"},  {46, "delete"}, {18, "alt"},    {164, "lalt"},   {165, "ralt"},
            {91, "win"},    {92, "win"}};
        for (int n = 1; n <= 24; ++n) {
            // Code 111 + n gives 112 for F1 and 135 for F24. The tokens are written with a capital
            // F.
            rows.emplace_back(111 + n, std::string(1, 'F').append(std::to_string(n)));
        }
        const std::vector<std::pair<int, std::string>> middle = {
            {187, "="}, {189, "hyphen"}, {191, "/"},      {220, "\\"},
            {222, "'"}, {192, "`"},      {186, ";"},      {188, ","},
            {190, "."}, {219, "obrack"}, {221, "cbrack"}, {226, "intl-\\"}};
        rows.insert(rows.end(), middle.begin(), middle.end());
        for (int n = 0; n <= 9; ++n) {
            // Keypad digits run from 96 for kp0 to 105 for kp9, apart from the digits of the main
            // row, which use their ASCII codes 48 to 57.
            rows.emplace_back(96 + n, std::string("kp").append(std::to_string(n)));
        }
        const std::vector<std::pair<int, std::string>> keypad = {
            {111, "kpdiv"},  {106, "kpmult"}, {109, "kpmin"},
            {107, "kpplus"}, {110, "kp."},    {10000, "kpenter"}};
        rows.insert(rows.end(), keypad.begin(), keypad.end());
        for (int n = 0; n <= 9; ++n) {
            rows.emplace_back('0' + n, std::string(1, static_cast<char>('0' + n)));
        }
        for (int c = 'a'; c <= 'z'; ++c) {
            // The code comes from the upper-case letter and the token from the lower-case one: for
            // c = 'b' the row is 66 and "b".
            rows.emplace_back(c - 'a' + 'A', std::string(1, static_cast<char>(c)));
        }
        const std::vector<std::pair<int, std::string>> tail = {
            {10001, "lmouse"}, {10002, "mmouse"}, {10003, "rmouse"}, {10005, "speed1"},
            {10006, "speed3"}, {10012, "speed5"}, {10007, "d125"},   {10008, "d500"},
            {173, "mute"},     {174, "vol-"},     {175, "vol+"},     {179, "play"},
            {177, "prev"},     {176, "next"},     {10009, "calc"},   {10010, "shutdn"},
            {10011, " "}};
        rows.insert(rows.end(), tail.begin(), tail.end());
        return rows;
    }();

    ASSERT_EQ(keys.Count(), 137);
    // Both sizes are asserted before the loop, because it indexes expected with positions from
    // keys. The blocks add up as 32 + 24 + 12 + 10 + 6 + 10 + 26 + 17 = 137.
    ASSERT_EQ(expected.size(), 137u);
    for (int i = 0; i < keys.Count(); ++i) {
        const TKey& key = *keys.Items(i);
        // Failure messages count entries from 1, while the list itself counts from 0.
        EXPECT_EQ(key.Code, expected[i].first) << "entry " << i + 1;
        EXPECT_EQ(key.Token, expected[i].second) << "entry " << i + 1;
        EXPECT_TRUE(key.Modifiers.empty());
        EXPECT_FALSE(key.DifPressRel);
    }
    EXPECT_EQ(keys.Items(0)->Token, "escape");
    EXPECT_EQ(keys.Items(136)->Code, 10011);
}

TEST_F(KeyTableTest, CodesAreUniqueAndOnlyTwoTokensRepeat) {
    std::set<int> codes;
    std::map<std::string, int> tokens;
    for (int i = 0; i < keys.Count(); ++i) {
        // The second member returned by insert is false when the code is already in the set, so a
        // repeated code fails here and is printed.
        EXPECT_TRUE(codes.insert(keys.Items(i)->Code).second) << keys.Items(i)->Code;
        ++tokens[keys.Items(i)->Token];
    }
    for (const auto& [token, count] : tokens) {
        // Only these two tokens may occur twice. Any further repeat would hide the later key from
        // a search by token.
        const bool shared = token == "prtscr" || token == "win";
        EXPECT_EQ(count, shared ? 2 : 1) << token;
    }
    // 10004 is a gap between the mouse buttons and the speed items, and it must stay unknown.
    EXPECT_EQ(ByCode(10004), nullptr);
    EXPECT_EQ(ByCode(12), nullptr);
    EXPECT_EQ(ByCode(10005)->Token, "speed1");
    EXPECT_EQ(ByCode(10006)->Token, "speed3");
    EXPECT_EQ(ByCode(10012)->Token, "speed5");
}

TEST_F(KeyTableTest, NamesThatDifferFromTokens) {
    const std::map<std::string, std::string> nameOf = {
        {"hyphen", "-"},   {"obrack", "["},  {"cbrack", "]"},   {"kpdiv", "kp/"},
        {"kpmult", "kp*"}, {"kpmin", "kp-"}, {"kpplus", "kp+"}, {" ", "{ }"}};
    for (int i = 0; i < keys.Count(); ++i) {
        const TKey& key = *keys.Items(i);
        const auto found = nameOf.find(key.Token);
        // For a key not listed above, the name must equal the token. The views point into keys and
        // nameOf, and both outlive the comparison.
        const std::string_view expected =
            found == nameOf.end() ? key.Token.view() : std::string_view(found->second);
        EXPECT_EQ(key.Name, expected) << key.Token;
    }
}

TEST_F(KeyTableTest, TypedAndShiftedCharacters) {
    struct Row {
        std::uint16_t code;
        std::string shifted;
        std::string typed;
    };
    // Each row gives the code, the character with Shift and the character without it. Space is the
    // exception: it types a space but has an empty shifted character.
    std::vector<Row> rows = {
        {187, "+", "="}, {189, "_", "-"}, {191, "?", "/"}, {220, "|", "\\"}, {222, "\"", "'"},
        {192, "~", "`"}, {186, ":", ";"}, {188, "<", ","}, {190, ">", "."},  {219, "{", "["},
        {221, "}", "]"}, {48, ")", "0"},  {49, "!", "1"},  {50, "@", "2"},   {51, "#", "3"},
        {52, "$", "4"},  {53, "%", "5"},  {54, "^", "6"},  {55, "&", "7"},   {56, "*", "8"},
        {57, "(", "9"},  {32, "", " "},
    };
    for (int c = 'a'; c <= 'z'; ++c) {
        // For c = 'a' this adds code 65 with "A" as shifted and "a" as typed.
        rows.push_back({static_cast<std::uint16_t>(c - 'a' + 'A'),
                        std::string(1, static_cast<char>(c - 'a' + 'A')),
                        std::string(1, static_cast<char>(c))});
    }
    std::set<int> listed;
    for (const Row& row : rows) {
        // The codes are collected so that the second loop can check the remaining keys, and a key
        // is covered by exactly one of the two loops.
        listed.insert(row.code);
        const TKey* key = ByCode(row.code);
        // This has to be an ASSERT, since the following lines dereference the pointer.
        ASSERT_NE(key, nullptr) << row.code;
        EXPECT_EQ(key->ShiftedChar, row.shifted) << row.code;
        EXPECT_EQ(key->TypedChar, row.typed) << row.code;
    }
    // Every other key types no character of its own.
    for (int i = 0; i < keys.Count(); ++i) {
        const TKey& key = *keys.Items(i);
        // Keypad digits fall in this group: kp1 has a token but no typed character, unlike the 1
        // of the main row.
        if (listed.count(key.Code) == 0) {
            EXPECT_TRUE(key.ShiftedChar.empty()) << key.Token;
            EXPECT_TRUE(key.TypedChar.empty()) << key.Token;
        }
    }
}

TEST_F(KeyTableTest, OnlyTheTimingAndResponseItemsAreNotPressable) {
    // These are the codes of speed1, speed3, speed5, d125 and d500.
    const std::set<int> settings = {10005, 10006, 10012, 10007, 10008};
    for (int i = 0; i < keys.Count(); ++i) {
        // The check works both ways: a listed item that is pressable fails, and so does any other
        // key that is not.
        EXPECT_EQ(keys.Items(i)->Pressable, settings.count(keys.Items(i)->Code) == 0)
            << keys.Items(i)->Token;
    }
}

} // namespace
