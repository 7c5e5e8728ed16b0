#pragma once

#include "keys/key_text.h"

#include <cstdint>
#include <memory>
#include <vector>

// One item of the key vocabulary, and also one step of an input's action. In an action list only
// Modifiers and DifPressRel describe the step; the other fields stay as the key table has them.
class TKey {
public:
    // An empty token makes the token a copy of the name. The texts may be given as std::string,
    // std::string_view or literals.
    TKey(std::uint16_t code, TKeyText name, TKeyText token, TKeyText shiftedChar,
         TKeyText typedChar, TKeyText modifiers, bool pressable, bool difPressRel);

    // Inline texts keep a key at 48 bytes: a long action list is mostly its keys.
    std::uint16_t Code = 0;
    bool Pressable = true; // false for the speed and delay items
    bool DifPressRel = false;
    TKeyText Name;        // shown by the display text
    TKeyText Token;       // written in the configuration file
    TKeyText ShiftedChar; // the character typed with Shift, or empty
    TKeyText TypedChar;   // the character typed without modifiers, or empty
    TKeyText Modifiers;   // modifier letters held when the step was captured ("S,C")

    std::unique_ptr<TKey> Clone() const;
    // False when other is null; otherwise every field equal, texts compared case-sensitively.
    bool SameAs(const TKey* other) const;
};

// A copy of the key, or null for no key.
std::unique_ptr<TKey> CloneKey(const TKey* key);

// An ordered list that owns its keys. Lists never share keys: copying clones them, and a copy
// has a revision of its own.
class TKeyList {
public:
    TKeyList() = default;
    TKeyList(const TKeyList& other);
    // As CopyFrom.
    TKeyList& operator=(const TKeyList& other);
    TKeyList(TKeyList&& other) noexcept;
    TKeyList& operator=(TKeyList&& other) noexcept;

    bool IsMacro = false; // false: a single-key remap that uses at most its first key

    int Count() const { return static_cast<int>(items_.size()); }
    // The key at a zero-based index; null outside 0 .. Count()-1.
    TKey* Items(int index) const;
    TKey* Last() const { return Items(Count() - 1); }

    // Appends the key, which the list then owns; returns its index (-1 for a null key, which is
    // not added).
    int Add(std::unique_ptr<TKey> key);
    // Puts the key before the one at index (at the end for index Count() or beyond); returns its
    // index, or -1 for a null key.
    int Insert(int index, std::unique_ptr<TKey> key);
    // Removes and frees that very key object; returns the index it had, or -1.
    int Remove(const TKey* key);
    // Removes and frees every key; IsMacro keeps its value.
    void Clear();
    // Replaces this list's keys and flag by clones of the source's. Nothing happens for a null
    // source or for the list itself.
    void CopyFrom(const TKeyList* source);
    // False when other is null; otherwise the same flag and, position by position, keys that are
    // SameAs each other.
    bool SameAs(const TKeyList* other) const;

    // A value no other state of any list has had: it changes whenever keys are added, removed
    // or moved in or out, so that an index over the list notices that it is out of date.
    std::uint64_t Revision() const { return revision_; }

private:
    void Changed();

    std::vector<std::unique_ptr<TKey>> items_;
    std::uint64_t revision_ = 0;
};
