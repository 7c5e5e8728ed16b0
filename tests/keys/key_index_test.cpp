/*
 * Compares the answers of TKeyIndex with plain linear searches over the same key table, and checks
 * that the index can tell when a list is no longer the one it was built from. The walks define the
 * expected result: the first match in table order, or null.
 */
#include "keys/key_index.h"
#include "keys/key_table.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

const TKey* WalkByCode(const TKeyList& keys, std::uint16_t code) {
    for (int i = 0; i < keys.Count(); ++i) {
        if (keys.Items(i)->Code == code) {
            return keys.Items(i);
        }
    }
    return nullptr;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

const TKey* WalkByToken(const TKeyList& keys, const std::string& token) {
    for (int i = 0; i < keys.Count(); ++i) {
        // Without the empty check, a key with an empty token would match an empty search.
        if (!token.empty() && Lower(keys.Items(i)->Token) == Lower(token)) {
            return keys.Items(i);
        }
    }
    return nullptr;
}

TEST(KeyIndexTest, AnswersAsAWalkFromTheFirstKey) {
    TKeyList keys;
    BuildKeyTable(keys);
    const TKeyIndex index(keys);
    // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and never end the
    // loop.
    for (int code = 0; code <= 0xFFFF; ++code) {
        const auto c = static_cast<std::uint16_t>(code);
        ASSERT_EQ(index.FindByCode(c), WalkByCode(keys, c)) << code;
    }
    for (int i = 0; i < keys.Count(); ++i) {
        std::string token = keys.Items(i)->Token;
        // The walk, not Items(i), gives the expected pointer, since a token shared by two keys
        // must lead to the first.
        EXPECT_EQ(index.FindByToken(token), WalkByToken(keys, token)) << token;
        for (char& c : token) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(index.FindByToken(token), WalkByToken(keys, token)) << token;
    }
    for (const std::string miss : {"", " f5", "f5 ", "f25", "shift+", "{a}"}) {
        EXPECT_EQ(index.FindByToken(miss), nullptr) << miss;
    }
}

TEST(KeyIndexTest, NoticesThatTheListChanged) {
    TKeyList keys;
    BuildKeyTable(keys);
    const TKeyIndex index(keys);
    EXPECT_TRUE(index.Describes(keys));
    TKeyList other;
    EXPECT_FALSE(index.Describes(other));
    keys.Clear();
    EXPECT_FALSE(index.Describes(keys));
}

} // namespace
