#include "keys/key_service.h"

#include "keys/key_codes.h"

TKeyList* TKeyService::CurrentKeys() {
    return IsInputNumber(CurrentInput) ? &InputKeys[static_cast<std::size_t>(CurrentInput)]
                                       : nullptr;
}

const TKeyList* TKeyService::CurrentKeys() const {
    return IsInputNumber(CurrentInput) ? &InputKeys[static_cast<std::size_t>(CurrentInput)]
                                       : nullptr;
}

const TKeyIndex& TKeyService::Index() const {
    // A rebuild replaces the maps but not the keys, so pointers from earlier lookups stay usable
    // as long as Keys still holds those keys.
    if (!index_ || !index_->Describes(Keys)) {
        index_ = std::make_unique<TKeyIndex>(Keys);
    }
    return *index_;
}

const TKey* TKeyService::FindByCode(std::uint16_t code) const {
    return Index().FindByCode(code);
}

const TKey* TKeyService::FindByToken(std::string_view token) const {
    return Index().FindByToken(token);
}

void TKeyService::PressModifier(std::uint16_t code) {
    const TKey* key = FindByCode(code);
    if (key == nullptr) {
        return;
    }
    // A repeated press keeps the first entry and its place in the order.
    for (int i = 0; i < HeldKeys.Count(); ++i) {
        if (HeldKeys.Items(i)->Code == code) {
            return;
        }
    }
    HeldKeys.Add(key->Clone());
}

void TKeyService::ReleaseModifier(std::uint16_t code) {
    if (FindByCode(code) == nullptr) {
        return;
    }
    // Walks backwards because a removal shifts the later keys down, and those have been checked
    // already.
    for (int i = HeldKeys.Count() - 1; i >= 0; --i) {
        if (HeldKeys.Items(i)->Code == code) {
            HeldKeys.Remove(HeldKeys.Items(i));
        }
    }
}

void TKeyService::ClearHeld() {
    HeldKeys.Clear();
}

bool TKeyService::IsWinHeld() const {
    for (int i = 0; i < HeldKeys.Count(); ++i) {
        const std::uint16_t code = HeldKeys.Items(i)->Code;
        if (code == KeyCode::LeftWin || code == KeyCode::RightWin) {
            return true;
        }
    }
    return false;
}

std::string TKeyService::HeldModifiers() const {
    std::string letters;
    for (int i = 0; i < HeldKeys.Count(); ++i) {
        const char letter = ModifierLetter(HeldKeys.Items(i)->Code);
        // Sided modifiers have no letter: holding 16, 162 and 18 gives "S,A".
        if (letter == 0) {
            continue;
        }
        if (!letters.empty()) {
            letters += ',';
        }
        letters += letter;
    }
    return letters;
}

std::string TKeyService::ModifierPrefix(const TKey& key) const {
    std::string prefix;
    for (const char letter : key.Modifiers) {
        const std::uint16_t code = LetterModifierCode(letter);
        // The commas of the text have no code either and are skipped here.
        if (code == 0) {
            continue;
        }
        if (const TKey* modifier = FindByCode(code)) {
            prefix += modifier->Name;
            prefix += '+';
        }
    }
    return prefix;
}

void TKeyService::AddModifierKeys(TKeyList& list, std::string_view modifiers) const {
    for (const char letter : modifiers) {
        const std::uint16_t code = LetterModifierCode(letter);
        if (code != 0) {
            // A modifier the table lacks gives a null clone, which Add ignores.
            list.Add(CloneKey(FindByCode(code)));
        }
    }
}

bool TKeyService::BeginEdit() {
    const TKeyList* current = CurrentKeys();
    if (current == nullptr) {
        return false;
    }
    Backup = *current;
    insertPoint_ = kInsertAtEnd;
    return true;
}

bool TKeyService::CancelEdit() {
    TKeyList* current = CurrentKeys();
    if (current == nullptr) {
        return false;
    }
    *current = Backup;
    return true;
}

bool TKeyService::IsModified() const {
    const TKeyList* current = CurrentKeys();
    return current != nullptr && !current->SameAs(&Backup);
}

bool TKeyService::AddKey(std::uint16_t code, std::string_view modifiers) {
    TKeyList* current = CurrentKeys();
    if (current == nullptr) {
        return false;
    }
    const TKey* key = FindByCode(code);
    if (key == nullptr) {
        return false;
    }
    // The code is looked up before anything is cleared, so an unknown code leaves the old action
    // untouched.
    std::unique_ptr<TKey> step = key->Clone();
    if (current->IsMacro) {
        step->Modifiers = std::string(modifiers);
    } else {
        // A single-key remap is one key without modifiers: the new key replaces the old.
        current->Clear();
        insertPoint_ = kInsertAtEnd;
    }
    // With three steps, a stored point of 5 appends and goes back to following the end, while a
    // point of 1 inserts at index 1 and becomes 2, so keys added in a row keep their order.
    if (insertPoint_ == kInsertAtEnd || insertPoint_ >= current->Count()) {
        current->Add(std::move(step));
        insertPoint_ = kInsertAtEnd;
    } else {
        current->Insert(insertPoint_, std::move(step));
        ++insertPoint_;
    }
    return true;
}

bool TKeyService::RemoveLastKey() {
    TKeyList* current = CurrentKeys();
    const int point = InsertPoint();
    if (current == nullptr || point == 0) {
        return false;
    }
    current->Remove(current->Items(point - 1));
    // With four steps and the point at 2, the step at index 1 goes and the point becomes 1. The
    // sentinel is left alone because it follows the shorter list by itself.
    if (insertPoint_ != kInsertAtEnd) {
        insertPoint_ = point - 1;
    }
    return true;
}

int TKeyService::InsertPoint() const {
    const TKeyList* current = CurrentKeys();
    if (current == nullptr) {
        return 0;
    }
    if (insertPoint_ == kInsertAtEnd || insertPoint_ > current->Count()) {
        return current->Count();
    }
    return insertPoint_;
}

void TKeyService::SetInsertPoint(int steps) {
    const TKeyList* current = CurrentKeys();
    if (current == nullptr || steps >= current->Count()) {
        insertPoint_ = kInsertAtEnd;
    } else {
        // Negative values become 0, as storing -1 would mean the end of the list.
        insertPoint_ = steps < 0 ? 0 : steps;
    }
}

TKey* TKeyService::KeyBeforeInsertPoint() const {
    const TKeyList* current = CurrentKeys();
    const int point = InsertPoint();
    return current == nullptr || point == 0 ? nullptr : current->Items(point - 1);
}
