// Writing action lists as text and reading texts into action lists.
#include "key_test_support.h"
#include "keys/key_service.h"

#include <gtest/gtest.h>

namespace {

class ActionTextTest : public testing::Test {
protected:
    ActionTextTest() { BuildTable(service); }

    TKeyList Read(const std::string& text, bool isMacro) {
        TKeyList list;
        EXPECT_TRUE(service.TextToKeys(&list, TPedalText{text, isMacro}));
        return list;
    }

    TKeyService service;
};

TEST_F(ActionTextTest, ReadingKeepsWhatItCanAndSkipsTheRest) {
    struct Row {
        std::string text;
        bool isMacro;
        std::vector<TStep> expected;
    };
    const std::vector<Row> rows = {
        {"", true, {}},
        {"", false, {}},
        {"{-shift}{a}{}{b}", true, {{"a", "S"}}}, // an empty item ends the macro
        {"{a}{-}{b}", true, {{"a"}}},
        {"{a}{+}{b}", true, {{"a"}}},
        {"{a}{b", true, {{"a"}}},   // missing "}"
        {"{a}}{b}", true, {{"a"}}}, // "}" before the next "{"
        {"{a}xyz", true, {{"a"}}},
        {"{a} {b}", true, {{"a"}, {"b"}}}, // text between items is skipped
        {"{a}note{b}", true, {{"a"}, {"b"}}},
        {"{nosuchkey}{a}", true, {{"a"}}},
        {"{ f5}{a}", true, {{"a"}}},
        {"{a{b}{c}", true, {{"c"}}}, // body "a{b" is no token
        {"{A}{F5}{f5}", true, {{"a"}, {"F5"}, {"F5"}}},
        {"{prtscr}{win}", true, {{"prtscr", "", false, 42}, {"win", "", false, 91}}},
        {"[a][b]", false, {{"a"}}},
        {"[F5]x", false, {{"F5"}}},
        {"[ ]", false, {{" "}}},
        {"[]", false, {}},
        {"[a", false, {}},
        {"[zz]", false, {}},
        {"[a]", true, {}}, // text of the other mode's form
        {"{a}", false, {}},
        {" {a}", true, {}},
        {"{-shift}{+shift}", true, {{"shift"}}}, // a lone modifier
        {"{-shift}{-ctrl}{+ctrl}{+shift}", true, {{"ctrl"}}},
        {"{shift}{a}", true, {{"shift"}, {"a"}}},
        {"{-shift}{ }", true, {{" ", "S"}}},      // no key before the separator
        {"{-lshift}{a}{+lshift}", true, {{"a"}}}, // the left Shift has no letter
        {"{-ctrl}{-shift}{x}{+ctrl}{+shift}", true, {{"x", "C,S"}}},
        {"{-shift}{-shift}{a}{+shift}", true, {{"a", "S"}}},
        {"{-win}{e}{+win}", true, {{"e", "W"}}},
        {"{-ctrl}{-a}{ }{+a}{+ctrl}", true, {{"a", "C", true}}},
        {"{-a}{ }{+a}", true, {{"a"}, {" "}}}, // a group without held modifiers
        {"{+a}{b}", true, {{"b"}}},            // a release of a key is not a step
        {"{-ctrl}{a}", true, {{"a", "C"}}},    // never released
        {"{-ctrl}{a}{+ctrl}{b}", true, {{"a", "C"}, {"b"}}},
    };
    for (const Row& row : rows) {
        const TKeyList read = Read(row.text, row.isMacro);
        const TKeyList expected = MakeList(service, row.isMacro, row.expected);
        EXPECT_TRUE(read.SameAs(&expected)) << "\"" << row.text << "\" gave " << Describe(read)
                                            << ", expected " << Describe(expected);
        EXPECT_EQ(service.HeldKeys.Count(), 0) << row.text;
    }
}

TEST_F(ActionTextTest, TextToKeysReplacesTheListAndTakesTheMode) {
    TKeyList list = MakeList(service, false, {{"a"}});
    EXPECT_TRUE(service.TextToKeys(&list, TPedalText{"{b}{c}", true}));
    EXPECT_TRUE(list.IsMacro);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(service.TextToKeys(&list, TPedalText{"garbage", false}));
    EXPECT_FALSE(list.IsMacro);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(service.TextToKeys(nullptr, TPedalText{"[a]", false}));
}

TEST_F(ActionTextTest, ReadingForgetsModifiersHeldBefore) {
    service.PressModifier(17);
    const TKeyList read = Read("{a}", true);
    EXPECT_EQ(read.Items(0)->Modifiers, "");
    EXPECT_EQ(service.HeldKeys.Count(), 0);

    // Also when the text is not read at all.
    service.PressModifier(17);
    Read("[a]", true);
    EXPECT_EQ(service.HeldKeys.Count(), 0);
}

TEST_F(ActionTextTest, ParseTextAppendsToTheListItIsGiven) {
    TKeyList list = MakeList(service, true, {{"a", "C"}});
    service.ParseText(list, "{-shift}{ }{+shift}");
    // The separator inside held modifiers marks the key before it, even one already there.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.Items(0)->DifPressRel);
}

TEST_F(ActionTextTest, Writing) {
    struct Row {
        bool isMacro;
        std::vector<TStep> steps;
        std::string text;
    };
    const std::vector<Row> rows = {
        {true, {}, ""},
        {false, {}, ""},
        {false, {{"a", "S", true}, {"b"}}, "[a]"}, // one key, no modifiers, no group
        {false, {{" "}}, "[ ]"},
        {true, {{"h", "S"}, {"i"}, {"1", "S"}}, "{-shift}{h}{+shift}{i}{-shift}{1}{+shift}"},
        {true, {{"x", "C,S"}}, "{-ctrl}{-shift}{x}{+ctrl}{+shift}"},
        {true, {{"e", "W", false, 0}}, "{-win}{e}{+win}"},
        {true, {{"win", "W", false, 92}}, "{win}"},
        {true, {{"a", "S;X"}}, "{-shift}{a}{+shift}"}, // unknown letters add nothing
        {true, {{"d125", "C", true}}, "{-ctrl}{d125}{+ctrl}"},
        {true, {{"a", "S", true}, {"b", "S"}}, "{-shift}{-a}{ }{+a}{b}{+shift}"},
        {true,
         {{"a", "S"}, {"shift", "S"}, {"b", "S"}},
         "{-shift}{a}{+shift}{shift}{-shift}{b}{+shift}"},
        {true, {{"ctrl", "C"}, {"a", "C"}}, "{ctrl}{-ctrl}{a}{+ctrl}"},
        {true, {{"a", "C"}, {"b", "C"}}, "{-ctrl}{a}{+ctrl}{-ctrl}{b}{+ctrl}"},
        {true,
         {{"hyphen"}, {"obrack", "S"}, {"kpenter"}},
         "{hyphen}{-shift}{obrack}{+shift}{kpenter}"},
    };
    for (const Row& row : rows) {
        const TKeyList list = MakeList(service, row.isMacro, row.steps);
        const TPedalText text = service.KeysToText(&list);
        EXPECT_EQ(text.Text, row.text) << Describe(list);
        EXPECT_EQ(text.IsMacro, row.isMacro);
    }
    EXPECT_EQ(service.KeysToText(nullptr), TPedalText{});
}

} // namespace
