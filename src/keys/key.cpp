#include "keys/key.h"

#include <atomic>
#include <utility>

namespace {

// Atomic, so lists changed on different threads still draw different numbers; the first is 1.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

TKey::TKey(std::uint16_t code, TKeyText name, TKeyText token, TKeyText shiftedChar,
           TKeyText typedChar, TKeyText modifiers, bool pressable, bool difPressRel)
    : Code(code), Pressable(pressable), DifPressRel(difPressRel), Name(std::move(name)),
      Token(std::move(token)), ShiftedChar(std::move(shiftedChar)), TypedChar(std::move(typedChar)),
      Modifiers(std::move(modifiers)) {
    // Reads the member Name, because the parameter has already been moved from.
    if (Token.empty()) {
        Token = Name;
    }
}

std::unique_ptr<TKey> TKey::Clone() const {
    return std::make_unique<TKey>(*this);
}

bool TKey::SameAs(const TKey* other) const {
    return other != nullptr && Code == other->Code && Name == other->Name &&
           Token == other->Token && ShiftedChar == other->ShiftedChar &&
           TypedChar == other->TypedChar && Modifiers == other->Modifiers &&
           Pressable == other->Pressable && DifPressRel == other->DifPressRel;
}

// Passes null through, so an unknown token in ParseSingle reaches Add as null and adds nothing.
std::unique_ptr<TKey> CloneKey(const TKey* key) {
    return key ? key->Clone() : nullptr;
}

TKeyList::TKeyList(const TKeyList& other) : IsMacro(other.IsMacro), revision_(NextRevision()) {
    items_.reserve(other.items_.size());
    for (const auto& key : other.items_) {
        items_.push_back(key->Clone());
    }
}

TKeyList& TKeyList::operator=(const TKeyList& other) {
    CopyFrom(&other);
    return *this;
}

// Both lists get new revisions, since the source's contents change too: it ends up empty but keeps
// its IsMacro.
TKeyList::TKeyList(TKeyList&& other) noexcept
    : IsMacro(other.IsMacro), items_(std::move(other.items_)), revision_(NextRevision()) {
    other.items_.clear();
    other.Changed();
}

TKeyList& TKeyList::operator=(TKeyList&& other) noexcept {
    if (this != &other) {
        IsMacro = other.IsMacro;
        items_ = std::move(other.items_);
        other.items_.clear();
        Changed();
        other.Changed();
    }
    return *this;
}

void TKeyList::Changed() {
    revision_ = NextRevision();
}

// Null outside the list lets callers look at neighbours, such as i - 1 at the first step, without
// checking bounds.
TKey* TKeyList::Items(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(index)].get();
}

int TKeyList::Add(std::unique_ptr<TKey> key) {
    if (!key) {
        return -1;
    }
    items_.push_back(std::move(key));
    Changed();
    return Count() - 1;
}

// An index outside the list appends: with three keys, both -1 and 3 put the key at index 3.
int TKeyList::Insert(int index, std::unique_ptr<TKey> key) {
    if (!key) {
        return -1;
    }
    if (index < 0 || index >= Count()) {
        return Add(std::move(key));
    }
    items_.insert(items_.begin() + index, std::move(key));
    Changed();
    return index;
}

// Matches by address, not by SameAs, and destroys the key, so the caller's pointer dangles after a
// successful removal.
int TKeyList::Remove(const TKey* key) {
    // A key object is in the list at most once; searching from the end makes removing the last
    // key, the common case, immediate.
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (items_[i].get() == key) {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            Changed();
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TKeyList::Clear() {
    items_.clear();
    Changed();
}

void TKeyList::CopyFrom(const TKeyList* source) {
    // Copying a list into itself would clear the source before reading it.
    if (source == nullptr || source == this) {
        return;
    }
    Clear();
    IsMacro = source->IsMacro;
    items_.reserve(source->items_.size());
    for (const auto& key : source->items_) {
        items_.push_back(key->Clone());
    }
    // Clear's revision stood for the empty list, so the filled one needs its own.
    Changed();
}

// Order counts but revisions do not, so a fresh copy equals its source.
bool TKeyList::SameAs(const TKeyList* other) const {
    if (other == nullptr || IsMacro != other->IsMacro || Count() != other->Count()) {
        return false;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]->SameAs(other->items_[i].get())) {
            return false;
        }
    }
    return true;
}
