#pragma once

#include "keys/text_steps.h"

#include <QString>

class TKeyService;

// The computer's current keyboard layout, as its system's keymap has it (layout_keys_*.cpp, one
// per system): which key and modifiers type each character.
struct TCurrentLayout {
    // Null when the system's keymap could not be read.
    TLayoutLookup Lookup;
    // The layout's name where the system gives one ("German"), else empty.
    QString Name;
};
TCurrentLayout CurrentLayout();

// The lookup of the layout, with what the key table does not hold counted as not typed.
TLayoutLookup InTable(const TLayoutLookup& lookup, const TKeyService& keys);

// The combining accent of a character that is a letter with one accent ("é": U+0301), and the
// letter; 0 for both when it is not.
struct TAccented {
    char32_t Base = 0;
    char32_t Accent = 0;
};
TAccented Decompose(char32_t character);

// The spacing form of a combining accent ("^" for U+0302), which a dead key of that accent is
// known by, and the other way; 0 for a character that has none.
char32_t SpacingAccent(char32_t combining);
char32_t CombiningAccent(char32_t spacing);
