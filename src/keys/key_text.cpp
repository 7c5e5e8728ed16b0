/*
 * Creates, copies and extends key texts, choosing inline or heap storage by length. Assign
 * overwrites the bytes without freeing anything, so changes to an existing text go through a
 * temporary that is moved in.
 */
#include "keys/key_text.h"

#include <new>
#include <ostream>
#include <utility>

void TKeyText::Assign(std::string_view text) {
    if (text.size() <= kInlineCapacity) {
        std::memcpy(raw_ + kInlineData, text.data(), text.size());
        // The tag holds length and marker together: "escape" has 6 bytes, so it is 6 * 2 + 1 = 13.
        raw_[kTag] = static_cast<unsigned char>(text.size() << 1U | 1U);
        return;
    }
    // One block takes the length and the bytes, so one delete frees both.
    void* memory = ::operator new(sizeof(THeapText) + text.size());
    auto* heap = new (memory) THeapText{text.size()};
    std::memcpy(heap->Text(), text.data(), text.size());
    const auto word = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(heap));
    std::memcpy(raw_, &word, sizeof word);
}

TKeyText& TKeyText::operator=(const TKeyText& other) {
    if (this != &other) {
        // Built aside first, so that a failed allocation leaves this text as it was.
        TKeyText copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void TKeyText::clear() noexcept {
    Release();
    SetEmpty();
}

TKeyText& TKeyText::append(std::string_view text) {
    const std::size_t oldSize = size();
    if (IsInline() && oldSize + text.size() <= kInlineCapacity) {
        // memmove: the text may be a part of this very one.
        std::memmove(raw_ + kInlineData + oldSize, text.data(), text.size());
        raw_[kTag] = static_cast<unsigned char>((oldSize + text.size()) << 1U | 1U);
        return *this;
    }
    // The joined text is complete before the old block is freed, so appending a text to itself
    // works.
    std::string joined;
    joined.reserve(oldSize + text.size());
    joined.append(view()).append(text);
    *this = TKeyText(joined);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const TKeyText& text) {
    return out << text.view();
}
