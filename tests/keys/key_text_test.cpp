/*
 * Checks a text type that keeps short texts inside the object and longer ones on the heap, using
 * std::string as the reference for content, length and order. All tests but the append test walk
 * one shared table of texts around the inline limit. The copy and comparison tests take every pair
 * from it, so inline and heap storage meet in each combination.
 */
#include "keys/key_text.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texts on both sides of the inline limit, with bytes that a careless copy or length would lose.
const std::vector<std::string> kTexts = {
    "",
    "a",
    "S,C",
    "S,C,A,W",                          // the longest inline text
    "lmouse12",                         // the shortest text on the heap
    std::string("a\0b", 3),             // an inner zero byte is part of the text
    std::string("\0\0\0\0\0\0\0", 7),   // inline, every byte zero
    std::string("\0\0\0\0\0\0\0\0", 8), // on the heap, every byte zero
    "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", // UTF-8, 8 bytes
    std::string(200, 'x'),
};

// Storage is expected to follow from the byte count alone, zero bytes included: the 7 bytes of
// "S,C,A,W" fit inline, the 8 of "lmouse12" do not.
bool ExpectInline(const std::string& text) {
    return text.size() <= TKeyText::kInlineCapacity;
}

TEST(KeyTextTest, HoldsEveryTextInlineOrOnTheHeap) {
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const TKeyText fromString(text);
        const TKeyText fromView{std::string_view(text)};
        // Both ways of construction must give the same result, so they share one set of checks.
        for (const TKeyText* made : {&fromString, &fromView}) {
            EXPECT_EQ(made->view(), text);
            EXPECT_EQ(made->size(), text.size());
            EXPECT_EQ(made->empty(), text.empty());
            EXPECT_EQ(made->IsInline(), ExpectInline(text));
            // Building from the iterator range takes the length from the iterators, so a text cut
            // at an inner zero byte would show here.
            EXPECT_EQ(std::string(made->begin(), made->end()), text);
            EXPECT_EQ(static_cast<std::string>(*made), text);
        }
    }
    const TKeyText empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(empty.IsInline());
    EXPECT_EQ(empty.view(), "");
    EXPECT_EQ(TKeyText("hyphen").view(), "hyphen");
}

TEST(KeyTextTest, CopiesAndMovesOwnTheirText) {
    for (const std::string& text : kTexts) {
        // The old content of the assignment target matters too: it may be inline or own a heap
        // buffer that has to be replaced. Ten texts give 100 pairs.
        for (const std::string& before : kTexts) {
            SCOPED_TRACE(testing::PrintToString(text) + " over " + testing::PrintToString(before));
            const TKeyText original(text);

            TKeyText copied(original);
            // Writing to the copy would show in the original if they shared a buffer. For
            // "S,C,A,W" the append also takes the copy from 7 to 8 bytes, over the inline limit.
            copied += "!";
            EXPECT_EQ(original.view(), text) << "a copy shares nothing with its source";

            TKeyText assigned(before);
            assigned = original;
            EXPECT_EQ(assigned.view(), text);
            assigned.clear();
            EXPECT_EQ(original.view(), text);

            TKeyText source(text);
            TKeyText moved(std::move(source));
            EXPECT_EQ(moved.view(), text);
            // This asks for more than std::string promises, whose moved-from value is valid but
            // unspecified.
            EXPECT_TRUE(source.empty()); // NOLINT(bugprone-use-after-move): documented state

            TKeyText target(before);
            TKeyText other(text);
            target = std::move(other);
            EXPECT_EQ(target.view(), text);
            EXPECT_TRUE(other.empty()); // NOLINT(bugprone-use-after-move): documented state
        }
    }
}

TEST(KeyTextTest, AssigningToItselfKeepsTheText) {
    for (const std::string& text : kTexts) {
        TKeyText value(text);
        // The alias makes source and target one object. An assignment that dropped its old buffer
        // before reading the source would lose the text.
        TKeyText& self = value;
        value = self;
        EXPECT_EQ(value.view(), text);
        value = std::move(self);
        EXPECT_EQ(value.view(), text);
    }
}

TEST(KeyTextTest, AppendAndClear) {
    struct TCase {
        std::string start;
        std::string added;
    };
    // The lengths are chosen around the limit: 5 + 2 = 7 stays inline, 7 + 1 and 3 + 5 reach 8 and
    // move to the heap, and 8 + 1 starts there already. The last row puts zero bytes on both sides
    // of the join.
    const std::vector<TCase> cases = {
        {"", ""},
        {"", "a"},
        {"S", ",C"},
        {"S,C,A", ",W"},
        {"S,C,A,W", ","},
        {"abc", "defgh"},
        {"lmouse12", "3"},
        {std::string(20, 'y'), ""},
        {std::string("a\0", 2), std::string("\0b", 2)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.start) + " + " + testing::PrintToString(c.added));
        TKeyText text(c.start);
        text.append(c.added);
        EXPECT_EQ(text.view(), c.start + c.added);
        EXPECT_EQ(text.IsInline(), ExpectInline(c.start + c.added));

        TKeyText doubled(c.start);
        // For "S,C,A" the text grows from 5 to 10 bytes, so it changes storage while its own
        // inline bytes are still the source.
        doubled += doubled; // reads the text it is about to change
        EXPECT_EQ(doubled.view(), c.start + c.start);

        text.clear();
        EXPECT_TRUE(text.empty());
        // Clearing also brings a heap text such as "lmouse123" back to inline storage, and the
        // object must accept new text afterwards.
        EXPECT_TRUE(text.IsInline());
        text += "S";
        EXPECT_EQ(text.view(), "S");
    }
}

TEST(KeyTextTest, ComparesLikeStdString) {
    for (const std::string& a : kTexts) {
        for (const std::string& b : kTexts) {
            SCOPED_TRACE(testing::PrintToString(a) + " vs " + testing::PrintToString(b));
            const TKeyText ta(a);
            const TKeyText tb(b);
            // std::string orders bytes as unsigned values and puts a prefix first, so the UTF-8
            // text sorts after "a" and seven zero bytes sort before eight.
            EXPECT_EQ(ta == tb, a == b);
            EXPECT_EQ(ta != tb, a != b);
            EXPECT_EQ(ta < tb, a < b);
            EXPECT_EQ(ta > tb, a > b);
            // The mixed forms are tried with the text on either side, since each order has to
            // compile and agree.
            EXPECT_EQ(ta == b, a == b);
            EXPECT_EQ(b == ta, a == b);
            EXPECT_EQ(ta < std::string_view(b), a < b);
            EXPECT_EQ(std::string_view(b) < ta, b < a);
        }
    }
    const TKeyText modifiers("S");
    EXPECT_TRUE(modifiers == "S");
    EXPECT_TRUE("S" == modifiers);
    EXPECT_TRUE(modifiers != "S,C");
    EXPECT_TRUE(modifiers < "T");
}

TEST(KeyTextTest, PrintsAsItsText) {
    for (const std::string& text : kTexts) {
        std::ostringstream out;
        // The output must go by length: stopping at a zero byte would cut three of the table's
        // texts.
        out << TKeyText(text);
        EXPECT_EQ(out.str(), text);
    }
}

} // namespace
