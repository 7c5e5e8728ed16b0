/*
 * Exercises TKeyService as the holder of the key table, the held modifiers and the edited inputs.
 * Editing tests choose an input, call BeginEdit to take a backup, change the list through AddKey
 * and RemoveLastKey at the insertion point, and compare or restore it with IsModified and
 * CancelEdit. Lookup tests change the table between calls, because answers must follow its present
 * content. The fixture gives each test a new service with a filled table.
 */
#include "key_test_support.h"
#include "keys/key_service.h"

#include <gtest/gtest.h>

namespace {

class KeyServiceTest : public testing::Test {
protected:
    KeyServiceTest() { BuildTable(service); }

    // Starts editing input n as the main window does: backup, then an empty list of the mode.
    void Edit(int n, bool isMacro) {
        // The input must be chosen first, as BeginEdit fails while CurrentInput is 0.
        service.CurrentInput = n;
        ASSERT_TRUE(service.BeginEdit());
        // Clearing comes after BeginEdit, so the backup still holds the action as it was before
        // the edit.
        service.CurrentKeys()->Clear();
        service.CurrentKeys()->IsMacro = isMacro;
    }

    TKeyService service;
};

TEST_F(KeyServiceTest, StartsWithNoInputAndEmptyLists) {
    const TKeyService fresh;
    EXPECT_EQ(fresh.CurrentInput, 0);
    EXPECT_EQ(fresh.CurrentKeys(), nullptr);
    EXPECT_EQ(fresh.Keys.Count(), 0);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        EXPECT_EQ(fresh.InputKeys[n].Count(), 0);
        EXPECT_FALSE(fresh.InputKeys[n].IsMacro);
    }
    EXPECT_EQ(fresh.FindByCode(27), nullptr) << "no table yet";
}

TEST_F(KeyServiceTest, CurrentKeysFollowsTheInputNumber) {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        service.CurrentInput = n;
        EXPECT_EQ(service.CurrentKeys(), &service.InputKeys[n]);
    }
    // These lie just outside the valid inputs, plus the 0 that means no input is chosen.
    // CurrentKeys must give null there and not index the array.
    for (const int n : {0, -1, 8}) {
        service.CurrentInput = n;
        EXPECT_EQ(service.CurrentKeys(), nullptr) << n;
    }
}

TEST_F(KeyServiceTest, LookupsTakeTheFirstMatch) {
    EXPECT_EQ(service.FindByToken("F5")->Code, 116);
    EXPECT_EQ(service.FindByToken("f5")->Code, 116);
    EXPECT_EQ(service.FindByToken(" F5"), nullptr);
    EXPECT_EQ(service.FindByToken(""), nullptr);
    // Two keys share this token, with codes 42 and 44, and 42 stands first in the table. A search
    // by code still reaches the second one.
    EXPECT_EQ(service.FindByToken("prtscr")->Code, 42);
    EXPECT_EQ(service.FindByToken("WIN")->Code, 91);
    EXPECT_EQ(service.FindByToken(" ")->Code, 10011);
    EXPECT_EQ(service.FindByCode(44)->Token, "prtscr");
    EXPECT_EQ(service.FindByCode(92)->Token, "win");
    EXPECT_EQ(service.FindByCode(10004), nullptr);
    EXPECT_EQ(service.FindByCode(12), nullptr);
}

TEST_F(KeyServiceTest, LookupsFollowATableThatIsRebuilt) {
    const TKey* before = service.FindByCode(27);
    ASSERT_NE(before, nullptr);
    service.Keys.Clear();
    EXPECT_EQ(service.FindByCode(27), nullptr);
    BuildKeyTable(service.Keys);
    // Comparing pointers shows that the answer is a key of the rebuilt table, not one remembered
    // from before Clear.
    EXPECT_EQ(service.FindByCode(27), service.Keys.Items(0));
}

TEST_F(KeyServiceTest, LookupsFollowATableMovedInOrOut) {
    // This lookup matters beyond its result: it makes the service answer once from the old table,
    // so that anything it keeps from that lookup would be out of date after the move.
    ASSERT_NE(service.FindByCode(27), nullptr);
    TKeyList taken = std::move(service.Keys);
    EXPECT_EQ(service.FindByCode(27), nullptr) << "the table has gone";

    TKeyList other;
    BuildKeyTable(other);
    service.Keys = std::move(other);
    EXPECT_EQ(service.FindByToken("escape"), service.Keys.Items(0));
}

TEST_F(KeyServiceTest, HeldModifiersInTheOrderTheyWentDown) {
    struct Row {
        std::vector<std::uint16_t> pressed;
        std::string letters;
    };
    // A generic modifier gives its letter, while the left and right codes 160 and 163 give none:
    // 160, 18, 163 leaves only A. Pressing 16 twice counts once, but 91 and 92 are different keys
    // and give W,W.
    const std::vector<Row> rows = {
        {{}, ""},
        {{16, 17}, "S,C"},
        {{17, 16}, "C,S"},
        {{160}, ""},
        {{160, 18, 163}, "A"},
        {{92}, "W"},
        {{16, 16, 17}, "S,C"},
        {{91, 92}, "W,W"},
        {{12, 65, 17}, "C"}, // 12 is not in the table; 65 is no modifier
    };
    for (const Row& row : rows) {
        // The service is shared by the rows, so keys held by the previous row have to go first.
        service.ClearHeld();
        for (const auto code : row.pressed) {
            service.PressModifier(code);
        }
        EXPECT_EQ(service.HeldModifiers(), row.letters);
    }
}

TEST_F(KeyServiceTest, ReleaseAndWindowsKeys) {
    service.PressModifier(16);
    service.PressModifier(92);
    EXPECT_TRUE(service.IsWinHeld());
    service.ReleaseModifier(91);
    EXPECT_TRUE(service.IsWinHeld()) << "91 and 92 are released separately";
    service.ReleaseModifier(92);
    EXPECT_FALSE(service.IsWinHeld());
    EXPECT_EQ(service.HeldModifiers(), "S");
    // Code 12 is not held, so releasing it changes nothing and Shift remains the one held key.
    service.ReleaseModifier(12);
    EXPECT_EQ(service.HeldKeys.Count(), 1);
    service.ClearHeld();
    EXPECT_EQ(service.HeldKeys.Count(), 0);
}

TEST_F(KeyServiceTest, ModifierPrefixAndModifierKeys) {
    // A copy is changed here, which leaves the table key without modifiers for later lookups.
    TKey key = *service.FindByCode(65);
    for (const auto& [modifiers, prefix] : std::vector<std::pair<std::string, std::string>>{
             {"S,C", "shift+ctrl+"}, {"W", "win+"}, {"C,A", "ctrl+alt+"}, {"x, s", ""}, {"", ""}}) {
        // The prefix follows the order of the letters, so S,C gives shift+ctrl+. Lower-case
        // letters are not recognised, and x, s gives an empty prefix.
        key.Modifiers = modifiers;
        EXPECT_EQ(service.ModifierPrefix(key), prefix) << modifiers;
    }
    TKeyList list;
    // The unknown character is skipped, and the three letters become keys 18, 17 and 91 in that
    // order. W leads to 91, the first of the two Windows keys.
    service.AddModifierKeys(list, "A,?C,W");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0)->Code, 18);
    EXPECT_EQ(list.Items(1)->Code, 17);
    EXPECT_EQ(list.Items(2)->Code, 91);
    EXPECT_TRUE(list.Items(2)->Modifiers.empty());
}

TEST_F(KeyServiceTest, NothingIsEditedWithoutAnInput) {
    EXPECT_FALSE(service.BeginEdit());
    EXPECT_FALSE(service.CancelEdit());
    EXPECT_FALSE(service.IsModified());
    // With no current list there is nowhere to put the key, so even a code the table knows is
    // refused.
    EXPECT_FALSE(service.AddKey(65, ""));
    EXPECT_FALSE(service.RemoveLastKey());
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        EXPECT_EQ(service.InputKeys[n].Count(), 0);
    }
}

TEST_F(KeyServiceTest, SingleKeyEditKeepsOneKeyWithoutModifiers) {
    Edit(1, false);
    EXPECT_TRUE(service.AddKey(65, ""));
    // In single-key mode the second key replaces the first, and its Shift is dropped.
    EXPECT_TRUE(service.AddKey(66, "S"));
    ASSERT_EQ(service.CurrentKeys()->Count(), 1);
    EXPECT_EQ(service.CurrentKeys()->Items(0)->Code, 66);
    EXPECT_EQ(service.CurrentKeys()->Items(0)->Modifiers, "");
    EXPECT_EQ(service.KeysToText(service.CurrentKeys()).Text, "[b]");

    // A code missing from the table must fail before the old key is removed, or a bad key press
    // would empty the action.
    EXPECT_FALSE(service.AddKey(12, ""));
    ASSERT_EQ(service.CurrentKeys()->Count(), 1);
    EXPECT_EQ(service.CurrentKeys()->Items(0)->Code, 66);
}

TEST_F(KeyServiceTest, MacroEditAppendsClonesWithModifiers) {
    Edit(2, true);
    EXPECT_TRUE(service.AddKey(67, "C"));
    EXPECT_TRUE(service.AddKey(92, "W"));
    const TKeyList& keys = service.InputKeys[2];
    ASSERT_EQ(keys.Count(), 2);
    EXPECT_EQ(keys.Items(0)->Modifiers, "C");
    EXPECT_EQ(keys.Items(1)->Code, 92);
    EXPECT_EQ(service.FindByCode(67)->Modifiers, "") << "the table key is not touched";
    // The list holds its own copy, so setting modifiers on a step cannot alter the table key that
    // other steps are made from.
    EXPECT_NE(keys.Items(0), service.FindByCode(67));
}

TEST_F(KeyServiceTest, RemoveLastKeyTakesOneStepOfADoubleClick) {
    Edit(3, true);
    // Left click, the d125 delay and another left click are displayed as one double-click item but
    // stay three steps. Removing the last one makes the first two visible separately.
    for (const std::uint16_t code : {10001, 10007, 10001}) {
        service.AddKey(code, "");
    }
    EXPECT_TRUE(service.RemoveLastKey());
    const TDisplayText shown = service.DisplayText(service.CurrentKeys());
    EXPECT_EQ(shown.Text, "{lmouse}{d125}");
    EXPECT_TRUE(service.RemoveLastKey());
    EXPECT_TRUE(service.RemoveLastKey());
    EXPECT_FALSE(service.RemoveLastKey());
}

// The tokens of the edited action's steps, joined by spaces.
std::string Tokens(const TKeyList& list) {
    std::string tokens;
    for (int i = 0; i < list.Count(); ++i) {
        if (i > 0) {
            tokens += ' ';
        }
        tokens += list.Items(i)->Token;
    }
    return tokens;
}

TEST_F(KeyServiceTest, KeysGoInAtTheInsertionPointAndBackspaceTakesTheStepBeforeIt) {
    Edit(4, true);
    // Letter keys have the codes of the upper-case ASCII letters, so 'A' is 65, whose token is a.
    for (const std::uint16_t code : {'A', 'B', 'C'}) {
        service.AddKey(code, "");
    }
    EXPECT_EQ(service.InsertPoint(), 3);
    // The point lies between a and b. Each added key moves it one further: X goes in at 1, Y at 2,
    // and the point ends at 3, before b.
    service.SetInsertPoint(1);
    EXPECT_TRUE(service.AddKey('X', "C"));
    EXPECT_TRUE(service.AddKey('Y', ""));
    EXPECT_EQ(Tokens(service.InputKeys[4]), "a x y b c");
    EXPECT_EQ(service.InputKeys[4].Items(1)->Modifiers, "C");
    EXPECT_EQ(service.InsertPoint(), 3);
    EXPECT_EQ(service.KeyBeforeInsertPoint(), service.InputKeys[4].Items(2));

    EXPECT_TRUE(service.RemoveLastKey());
    EXPECT_EQ(Tokens(service.InputKeys[4]), "a x b c");
    // Removing y at index 2 moves the point back with it, so the next key would go between x and
    // b.
    EXPECT_EQ(service.InsertPoint(), 2);
    service.SetInsertPoint(0);
    EXPECT_FALSE(service.RemoveLastKey()) << "nothing before the start";
    EXPECT_EQ(service.KeyBeforeInsertPoint(), nullptr);
    EXPECT_TRUE(service.AddKey('Z', ""));
    EXPECT_EQ(Tokens(service.InputKeys[4]), "z a x b c");

    // At or past the end the point follows the end again.
    service.SetInsertPoint(99);
    EXPECT_TRUE(service.AddKey('Q', ""));
    EXPECT_TRUE(service.AddKey('R', ""));
    EXPECT_EQ(Tokens(service.InputKeys[4]), "z a x b c q r");
    EXPECT_EQ(service.InsertPoint(), 7);
}

TEST_F(KeyServiceTest, ASingleKeyEditReplacesItsKeyWhereverThePointWas) {
    Edit(1, false);
    service.AddKey('A', "");
    // A point before the existing key must not turn the replacement into an insertion that leaves
    // two keys.
    service.SetInsertPoint(0);
    EXPECT_TRUE(service.AddKey('B', "S"));
    EXPECT_EQ(Tokens(service.InputKeys[1]), "b");
    EXPECT_EQ(service.InputKeys[1].Items(0)->Modifiers, "");
    EXPECT_EQ(service.InsertPoint(), 1);
}

TEST_F(KeyServiceTest, ANewEditAndAClearedListPutThePointAtTheEnd) {
    Edit(2, true);
    for (const std::uint16_t code : {'A', 'B', 'C'}) {
        service.AddKey(code, "");
    }
    service.SetInsertPoint(2);
    service.CurrentKeys()->Clear(); // Clear in the window
    // The list was emptied directly, not through the service, so the point has to be brought
    // within the list's present length when it is read.
    EXPECT_EQ(service.InsertPoint(), 0);
    service.AddKey('D', "");
    service.AddKey('E', "");
    EXPECT_EQ(Tokens(service.InputKeys[2]), "d e");

    service.SetInsertPoint(0);
    service.CurrentInput = 3;
    ASSERT_TRUE(service.BeginEdit());
    // Outside macro mode the second AddKey would replace the first and only g would be left.
    service.CurrentKeys()->IsMacro = true;
    service.AddKey('F', "");
    service.AddKey('G', "");
    EXPECT_EQ(Tokens(service.InputKeys[3]), "f g");
}

TEST_F(KeyServiceTest, IsModifiedComparesWithTheBackup) {
    service.InputKeys[4] = MakeList(service, true, {{"a", "C"}, {"b"}});
    service.CurrentInput = 4;
    ASSERT_TRUE(service.BeginEdit());
    EXPECT_FALSE(service.IsModified());

    service.AddKey(65, "");
    EXPECT_TRUE(service.IsModified());
    service.RemoveLastKey();
    // The comparison is by content: a list brought back to its old steps counts as unmodified,
    // whatever was done in between.
    EXPECT_FALSE(service.IsModified()) << "added and removed again";

    service.CurrentKeys()->IsMacro = false;
    EXPECT_TRUE(service.IsModified()) << "only the mode changed";
    // The mode is put back so that the next check can only succeed because of DifPressRel.
    service.CurrentKeys()->IsMacro = true;

    service.CurrentKeys()->Items(0)->DifPressRel = true;
    EXPECT_TRUE(service.IsModified());

    service.CurrentKeys()->Clear();
    EXPECT_TRUE(service.IsModified()) << "an action was emptied";

    ASSERT_TRUE(service.CancelEdit());
    EXPECT_FALSE(service.IsModified());
    // The text shows that the group mark is gone as well, since a marked step would be written as
    // {-a}{ }{+a}.
    EXPECT_EQ(service.KeysToText(service.CurrentKeys()).Text, "{-ctrl}{a}{+ctrl}{b}");
}

} // namespace
