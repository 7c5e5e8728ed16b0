#pragma once

#include "config/pedal_records.h"
#include "keys/key.h"
#include "keys/key_index.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The text shown for an action and the ranges of it shown highlighted.
struct TDisplayText {
    std::string Text;
    TPedalsPos Ranges; // in UTF-16 code units, in the order of the text
    // Where each step's text starts, in UTF-16 code units, and last the text's length: the
    // boundary before step i is at StepStarts[i]. The steps inside a double click, shown as one
    // item, start where the item ends.
    std::vector<int> StepStarts;
};

// Knows what an input's action consists of and how it is written, read and shown: holds the key
// table, the seven inputs' actions, the edit in progress and the held modifier keys.
class TKeyService {
public:
    TKeyService() = default;
    TKeyService(const TKeyService&) = delete;
    TKeyService& operator=(const TKeyService&) = delete;

    int CurrentInput = kNoInput; // the input being edited, 1 to 7; 0 when none
    TKeyList Keys;               // the key table, filled once by BuildKeyTable
    TKeyList HeldKeys;           // clones of the held modifier keys, in the order they went down
    TKeyList Backup;             // the current input's list as it was when the edit began
    PerInput<TKeyList> InputKeys;

    // InputKeys[CurrentInput], or null when no input is edited.
    TKeyList* CurrentKeys();
    const TKeyList* CurrentKeys() const;

    // Table lookups; the first matching key of the table, or null.
    const TKey* FindByCode(std::uint16_t code) const;
    const TKey* FindByToken(std::string_view token) const;

    void PressModifier(std::uint16_t code);
    void ReleaseModifier(std::uint16_t code);
    void ClearHeld();
    bool IsWinHeld() const;
    // The letters of the held modifiers in the order they went down, such as "S,C".
    std::string HeldModifiers() const;
    // The names of the key's modifiers, each followed by "+", such as "shift+ctrl+".
    std::string ModifierPrefix(const TKey& key) const;
    // Appends a clone of the table's modifier key for each letter of the modifiers text.
    void AddModifierKeys(TKeyList& list, std::string_view modifiers) const;

    // Also puts the insertion point at the end.
    bool BeginEdit();
    bool CancelEdit();
    bool IsModified() const;
    // Adds the table's key for the code to the edited action: in a macro with the modifiers, at
    // the insertion point, which then follows it; in a single action it replaces the key and the
    // modifiers are dropped. False when nothing was added.
    bool AddKey(std::uint16_t code, std::string_view modifiers);
    // Removes the step before the insertion point; false when there is none.
    bool RemoveLastKey();

    // The insertion point of the edited action: the number of steps before it. It follows the
    // end of the action until it is set elsewhere; setting it at or past the end does that too.
    int InsertPoint() const;
    void SetInsertPoint(int steps);
    // The step before the insertion point, or null.
    TKey* KeyBeforeInsertPoint() const;

    // Empties the list, gives it the text's mode and reads the text into it; false for no list.
    bool TextToKeys(TKeyList* list, const TPedalText& pedalText);
    TPedalText KeysToText(const TKeyList* list) const;
    // Reads an action text into the list, whose IsMacro says which form to expect. What cannot
    // be read is skipped.
    void ParseText(TKeyList& list, std::string_view text);
    // Reads a macro text into the list as ParseText does, and notes for each step added where in
    // the text the item that made it begins.
    void ParseMacroNotingItems(TKeyList& list, std::string_view text,
                               std::vector<std::size_t>& origins);
    TDisplayText DisplayText(const TKeyList* list) const;

private:
    const TKeyIndex& Index() const;
    void ParseSingle(TKeyList& list, std::string_view text);
    void ParseMacro(TKeyList& list, std::string_view text, std::vector<std::size_t>* origins);

    // kInsertAtEnd, or a step index that may be past the end after the list shrank.
    static constexpr int kInsertAtEnd = -1;
    int insertPoint_ = kInsertAtEnd;

    // Built on the first lookup and again whenever Keys has changed since.
    mutable std::unique_ptr<TKeyIndex> index_;
};
