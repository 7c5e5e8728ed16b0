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
    service.ParseText(list, "{b}{-ctrl}{-c}{ }{+c}{+ctrl}");
    const TKeyList expected = MakeList(service, true, {{"a", "C"}, {"b"}, {"c", "C", true}});
    EXPECT_TRUE(list.SameAs(&expected)) << Describe(list);

    // A key that was there before is not pressed by this text: a separator is a step of its own.
    service.ParseText(list, "{-ctrl}{ }{+ctrl}");
    ASSERT_EQ(list.Count(), 4);
    EXPECT_TRUE(list.Items(2)->DifPressRel);
    EXPECT_EQ(list.Items(3)->Code, 10011);
    EXPECT_EQ(list.Items(3)->Modifiers, "C");
}

// A separator inside held modifiers marks the step before it as pressed and released apart
// only where that step was just pressed ("{-x}") and is written back as such a group: a key
// that carries the modifiers, is pressed and is neither a modifier nor a separator. Otherwise
// it is a step of its own with the held modifiers, so nothing that reading gives changes when
// it is written and read again.
TEST_F(ActionTextTest, ASeparatorMarksOnlyAKeyJustPressedInsideTheModifiers) {
    struct Row {
        std::string text;
        std::vector<TStep> expected;
    };
    const std::vector<Row> rows = {
        // As the editor writes a group, with and without a shared Shift.
        {"{-ctrl}{-a}{ }{+a}{+ctrl}", {{"a", "C", true}}},
        {"{-shift}{-a}{ }{+a}{b}{+shift}", {{"a", "S", true}, {"b", "S"}}},
        {"{-shift}{h}{-i}{ }{+i}{+shift}", {{"h", "S"}, {"i", "S", true}}},
        {"{-ctrl}{-alt}{-delete}{ }{+delete}{+ctrl}{+alt}", {{"delete", "C,A", true}}},
        // The key before the separator does not carry the held modifiers.
        {"{3}{-shift}{ }", {{"3"}, {" ", "S"}}},
        {"{-ctrl}{a}{+ctrl}{-shift}{ }{+shift}", {{"a", "C"}, {" ", "S"}}},
        // A modifier key, or a modifier pressed between the key and the separator.
        {"{-alt}{lalt}{ }", {{"lalt"}, {" ", "A"}}},
        {"{-ctrl}{-a}{-shift}{ }", {{"a", "C"}, {" ", "C,S"}}},
        // A tap is not a press.
        {"{-ctrl}{a}{ }{+ctrl}", {{"a", "C"}, {" ", "C"}}},
        {"{-shift}{a}{b}{ }{+shift}", {{"a", "S"}, {"b", "S"}, {" ", "S"}}},
        // A setting is not pressed; nor is a separator.
        {"{-ctrl}{-d125}{ }{+ctrl}", {{"d125", "C"}, {" ", "C"}}},
        {"{-ctrl}{- }{ }{+ctrl}", {{" ", "C"}, {" ", "C"}}},
        // A second separator is a step of its own.
        {"{-ctrl}{-a}{ }{ }{+a}{+ctrl}", {{"a", "C", true}, {" ", "C"}}},
        // An unknown item between the press and the separator is skipped as if not there.
        {"{-ctrl}{-a}{nosuchkey}{ }{+ctrl}", {{"a", "C", true}}},
        // Only a left or right modifier held: the key carries no letter.
        {"{-lctrl}{-a}{ }{+a}{+lctrl}", {{"a"}, {" "}}},
        // Without held modifiers a separator is always a step.
        {"{-a}{ }{+a}", {{"a"}, {" "}}},
    };
    for (const Row& row : rows) {
        const TKeyList read = Read(row.text, true);
        const TKeyList expected = MakeList(service, true, row.expected);
        EXPECT_TRUE(read.SameAs(&expected)) << "\"" << row.text << "\" gave " << Describe(read)
                                            << ", expected " << Describe(expected);
    }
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
        {true, {{"e", "W,W"}}, "{-win}{e}{+win}"}, // both Windows keys: one press of "win"
        {true, {{"e", "S,W,C,W"}}, "{-shift}{-win}{-ctrl}{e}{+shift}{+win}{+ctrl}"},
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
