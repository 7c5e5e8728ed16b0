/*
 * Checks how a key and a list of keys behave: what construction fills in, deep copies, comparison
 * by content, removal by identity, and the answers for positions or pointers that name nothing.
 * The list tests build keys with MakeKey and give them to Add as a unique_ptr, so from then on a
 * test reaches a key through Items as a pointer it does not own. SameAs compares content, while
 * comparing pointers shows whether two lists share a key, and the copy tests need both.
 */
#include "keys/key.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// The empty third argument makes the token equal the name, so MakeKey(1, "x") has Token "x". Two
// calls with the same arguments give equal but separate keys, which the identity tests rely on.
std::unique_ptr<TKey> MakeKey(std::uint16_t code, const std::string& name) {
    return std::make_unique<TKey>(code, name, "", "", "", "", true, false);
}

TEST(KeyTest, EmptyTokenBecomesTheName) {
    const TKey key(27, "escape", "", "", "", "", true, false);
    EXPECT_EQ(key.Token, "escape");
    const TKey named(189, "-", "hyphen", "_", "-", "", true, false);
    EXPECT_EQ(named.Token, "hyphen");
    EXPECT_EQ(named.Name, "-");
}

TEST(KeyTest, CloneIsEqualAndEveryFieldCountsInSameAs) {
    // Both flags start as true so that the changes below that set them to false make a real
    // difference.
    const TKey original(65, "a", "", "A", "a", "C", true, true);
    const auto copy = original.Clone();
    ASSERT_NE(copy.get(), &original);
    EXPECT_TRUE(original.SameAs(copy.get()));
    EXPECT_FALSE(original.SameAs(nullptr));
    EXPECT_EQ(CloneKey(nullptr), nullptr);

    // Each entry changes one field, so a field that SameAs ignores fails under its own index. A
    // field added to the comparison needs an entry here.
    const std::vector<std::function<void(TKey&)>> changes = {
        [](TKey& k) { k.Code = 66; },         [](TKey& k) { k.Name += "a"; },
        [](TKey& k) { k.Token += "a"; },      [](TKey& k) { k.ShiftedChar += "A"; },
        [](TKey& k) { k.TypedChar += "a"; },  [](TKey& k) { k.Modifiers += ",S"; },
        [](TKey& k) { k.Pressable = false; }, [](TKey& k) { k.DifPressRel = false; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh clone for each change, since an earlier change left in place would hide a field
        // that is not compared.
        auto changed = original.Clone();
        changes[i](*changed);
        EXPECT_FALSE(original.SameAs(changed.get())) << "change " << i;
    }
}

TEST(KeyListTest, ItemsOutsideTheListGiveNoKey) {
    TKeyList list;
    EXPECT_EQ(list.Items(0), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    list.Add(MakeKey(1, "x"));
    EXPECT_EQ(list.Items(-1), nullptr);
    // Count is 1 here, so this asks for the position just past the last key.
    EXPECT_EQ(list.Items(list.Count()), nullptr);
    EXPECT_NE(list.Items(0), nullptr);
}

TEST(KeyListTest, AddAndRemoveByIdentity) {
    TKeyList list;
    EXPECT_FALSE(list.IsMacro);
    EXPECT_EQ(list.Add(MakeKey(1, "x")), 0);
    // Equal keys may repeat. Add returns the position the key took, and a refused null leaves the
    // count at 3.
    EXPECT_EQ(list.Add(MakeKey(1, "x")), 1);
    EXPECT_EQ(list.Add(MakeKey(2, "y")), 2);
    EXPECT_EQ(list.Add(nullptr), -1);
    EXPECT_EQ(list.Count(), 3);

    // An equal key that the list does not hold is not removed.
    const auto stranger = MakeKey(1, "x");
    EXPECT_EQ(list.Remove(stranger.get()), -1);
    EXPECT_EQ(list.Remove(nullptr), -1);

    // The key at 0 is equal to this one, so a search by content would return 0. Codes 1, 1, 2
    // become 1, 2, which moves code 2 down to position 1.
    TKey* second = list.Items(1);
    EXPECT_EQ(list.Remove(second), 1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(1)->Code, 2);
}

TEST(KeyListTest, ClearKeepsTheMode) {
    TKeyList list;
    list.IsMacro = true;
    list.Add(MakeKey(1, "x"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.IsMacro);
}

TEST(KeyListTest, CopyFromReplacesWithClonesAndTheSourceKeepsItsKeys) {
    TKeyList source;
    source.IsMacro = true;
    source.Add(MakeKey(1, "x"));
    source.Add(MakeKey(2, "y"));
    TKeyList target;
    target.Add(MakeKey(9, "old"));

    target.CopyFrom(&source);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_TRUE(target.IsMacro);
    EXPECT_TRUE(target.SameAs(&source));
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(target.Items(i), source.Items(i)) << "lists never share keys";
    }
    // With the source emptied, the target can still give "y" only from a key of its own.
    source.Clear();
    EXPECT_EQ(target.Items(1)->Name, "y");
}

TEST(KeyListTest, CopyFromNothingOrItselfChangesNothing) {
    TKeyList list;
    list.Add(MakeKey(1, "x"));
    list.CopyFrom(nullptr);
    EXPECT_EQ(list.Count(), 1);
    // Clearing before copying must not empty a list copied onto itself.
    list.CopyFrom(&list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->Name, "x");
}

// A list copied by value is as CopyFrom makes it: clones of the keys, and a revision that no
// index made over the source can mistake for its own.
TEST(KeyListTest, ACopyClonesTheKeysAndHasARevisionOfItsOwn) {
    // One pass assigns over a list that already holds a key, the other copy-constructs, and both
    // must end in the same state.
    for (const bool assigned : {false, true}) {
        SCOPED_TRACE(assigned ? "assigned" : "constructed");
        TKeyList source;
        source.IsMacro = true;
        source.Add(MakeKey(1, "x"));
        source.Add(MakeKey(2, "y"));
        TKeyList over;
        over.Add(MakeKey(9, "old"));
        std::optional<TKeyList> constructed;
        if (assigned) {
            over = source;
        } else {
            constructed.emplace(source);
        }
        // Both branches are lvalues of the same type, so the reference binds to the list under
        // test. A branch yielding a temporary would make one more copy and test that instead.
        const TKeyList& target = assigned ? over : *constructed;
        ASSERT_EQ(target.Count(), 2);
        EXPECT_TRUE(target.SameAs(&source));
        EXPECT_NE(target.Revision(), source.Revision());
        for (int i = 0; i < 2; ++i) {
            EXPECT_NE(target.Items(i), source.Items(i)) << "lists never share keys";
        }
        source.Clear();
        EXPECT_EQ(target.Items(1)->Name, "y");
    }
    TKeyList list;
    list.Add(MakeKey(1, "x"));
    const TKeyList& same = list;
    list = same;
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->Name, "x");
}

TEST(KeyListTest, SameAsComparesModeLengthAndKeys) {
    TKeyList a;
    TKeyList b;
    EXPECT_TRUE(a.SameAs(&b)) << "two empty lists with the same flag";
    EXPECT_FALSE(a.SameAs(nullptr));
    a.Add(MakeKey(1, "x"));
    b.Add(MakeKey(1, "x"));
    EXPECT_TRUE(a.SameAs(&b));
    b.IsMacro = true;
    EXPECT_FALSE(a.SameAs(&b)) << "same keys, different mode";
    // With the mode equal again, length is the only difference left; the lines after it even out
    // the length and leave only the second key's modifiers.
    b.IsMacro = false;
    b.Add(MakeKey(1, "x"));
    EXPECT_FALSE(a.SameAs(&b));
    a.Add(MakeKey(1, "x"));
    a.Items(1)->Modifiers = "S";
    EXPECT_FALSE(a.SameAs(&b));
}

} // namespace
