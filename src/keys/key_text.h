#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

// A text field of a key. A long action is mostly its keys, and a key holding five std::string
// (32 bytes each) is big enough that reading one spends most of its time having the system
// supply fresh memory. This type is 8 bytes: texts of up to 7 bytes, which is every text of the
// key table and every set of modifier letters, are kept inside it; longer ones on the heap.
// Each object owns its text; copies never share.
class TKeyText {
public:
    static constexpr std::size_t kInlineCapacity = 7;

    TKeyText() noexcept = default;
    TKeyText(std::string_view text) { Assign(text); }
    TKeyText(const char* text) : TKeyText(std::string_view(text)) {}
    TKeyText(const std::string& text) : TKeyText(std::string_view(text)) {}
    TKeyText(const TKeyText& other) {
        // Copying keys is the common case; an inline text is copied as its 8 bytes.
        if (other.IsInline()) {
            std::memcpy(raw_, other.raw_, sizeof raw_);
        } else {
            Assign(other.view());
        }
    }
    // The source is left empty.
    TKeyText(TKeyText&& other) noexcept { TakeFrom(other); }
    TKeyText& operator=(const TKeyText& other);
    TKeyText& operator=(TKeyText&& other) noexcept {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    ~TKeyText() { Release(); }

    const char* data() const noexcept {
        return IsInline() ? reinterpret_cast<const char*>(raw_ + kInlineData) : Heap()->Text();
    }
    std::size_t size() const noexcept {
        return IsInline() ? static_cast<std::size_t>(raw_[kTag] >> 1U) : Heap()->Size;
    }
    bool empty() const noexcept { return size() == 0; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    // True while the text needs no memory beyond the object itself.
    bool IsInline() const noexcept { return (raw_[kTag] & 1U) != 0; }

    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    // Implicit so that interfaces taking std::string accept a key's text as they did.
    operator std::string() const { return std::string(view()); }

    void clear() noexcept;
    TKeyText& append(std::string_view text);
    TKeyText& operator+=(std::string_view text) { return append(text); }

    friend bool operator==(const TKeyText& a, const TKeyText& b) noexcept {
        return a.view() == b.view();
    }
    friend std::strong_ordering operator<=>(const TKeyText& a, const TKeyText& b) noexcept {
        return a.view().compare(b.view()) <=> 0;
    }
    // Exact matches for every text-like type, so that comparing with a literal or a std::string
    // finds one best overload instead of two equally good conversions.
    template <class T>
    requires(std::is_convertible_v<const T&, std::string_view> &&
             !std::is_same_v<std::remove_cvref_t<T>, TKeyText>) friend bool
    operator==(const TKeyText& a, const T& b) noexcept {
        return a.view() == std::string_view(b);
    }
    template <class T>
    requires(std::is_convertible_v<const T&, std::string_view> &&
             !std::is_same_v<std::remove_cvref_t<T>, TKeyText>) friend std::strong_ordering
    operator<=>(const TKeyText& a, const T& b) noexcept {
        return a.view().compare(std::string_view(b)) <=> 0;
    }

private:
    // A longer text: its length, then its bytes.
    struct THeapText {
        std::size_t Size;
        const char* Text() const noexcept { return reinterpret_cast<const char*>(this + 1); }
        char* Text() noexcept { return reinterpret_cast<char*>(this + 1); }
    };

    // The 8 bytes read as one integer hold either a pointer to a THeapText, whose lowest bit is 0
    // as for any allocation, or an inline text, whose tag byte (the integer's lowest byte) is
    // twice its length plus one and whose other 7 bytes hold the text.
    static constexpr std::size_t kTag = std::endian::native == std::endian::little ? 0 : 7;
    static constexpr std::size_t kInlineData = kTag == 0 ? 1 : 0;
    static constexpr unsigned char kEmptyTag = 1;

    const THeapText* Heap() const noexcept {
        std::uint64_t word = 0;
        std::memcpy(&word, raw_, sizeof word);
        return reinterpret_cast<const THeapText*>(static_cast<std::uintptr_t>(word));
    }
    // Sets the text of a new object, which is still empty.
    void Assign(std::string_view text);
    void Release() noexcept {
        if (!IsInline()) {
            ::operator delete(const_cast<THeapText*>(Heap()));
        }
    }
    void SetEmpty() noexcept {
        std::memset(raw_, 0, sizeof raw_);
        raw_[kTag] = kEmptyTag;
    }
    // Moves other's bytes here, whatever this held, and leaves other empty.
    void TakeFrom(TKeyText& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        other.SetEmpty();
    }

    alignas(std::uint64_t) unsigned char raw_[8] = {kTag == 0 ? kEmptyTag : 0, 0, 0, 0, 0, 0, 0,
                                                    kTag == 7 ? kEmptyTag : 0};
};

static_assert(sizeof(TKeyText) == 8);

std::ostream& operator<<(std::ostream& out, const TKeyText& text);
