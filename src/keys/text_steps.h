#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How a keyboard layout types one character: which key (in the key table's numbering, by its
// place on the keyboard) and which modifiers it needs.
struct TCharKey {
    enum class TReach {
        Typed,       // by the key, with Shift and AltGr as given
        DeadKeyOnly, // only by a dead key followed by another key
        NotTyped,    // not at all
    };
    TReach Reach = TReach::NotTyped;
    std::uint16_t Code = 0;
    bool Shift = false;
    bool AltGr = false;
};

// The layout's lookup from a character (a Unicode code point) to its key; each system has its
// own, from its keymap.
using TLayoutLookup = std::function<TCharKey(char32_t)>;

// One step of a typed text: a key with the modifiers' letters it is typed with.
struct TTypedStep {
    std::uint16_t Code = 0;
    std::string Modifiers;

    bool operator==(const TTypedStep&) const = default;
};

struct TTextSteps {
    std::vector<TTypedStep> Steps;
    // The characters that the layout cannot type, each once, in the order of the text (UTF-8).
    std::vector<std::string> NotTyped;
    // Those that it types only by a dead key.
    std::vector<std::string> DeadKeyOnly;

    bool AllTyped() const { return NotTyped.empty() && DeadKeyOnly.empty(); }
};

// The modifiers' letters for AltGr, which the file holds as Ctrl and Alt together (what
// Windows makes of AltGr).
inline constexpr std::string_view kAltGrModifiers = "C,A";

// The steps that type a text (UTF-8) on the layout: each character's key with Shift ("S"),
// AltGr ("C,A") or both ("S,C,A"); a line end (CR LF, LF or CR) is Enter. Bytes that are not
// UTF-8 count as a character the layout cannot type.
TTextSteps TextToSteps(std::string_view text, const TLayoutLookup& lookup);
