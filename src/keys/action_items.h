#pragma once

#include <cstddef>
#include <string_view>

// The pieces of an action text as the reader sees them. The reader of the key service and the
// checker of the command-line tool both walk a text with these, so that they agree on what is
// read and what is dropped.

enum class TItemKind { Tap, Press, Release };

// One item of a macro text: "{", an optional "-" (press) or "+" (release), a token, "}".
struct TMacroItem {
    TItemKind Kind = TItemKind::Tap;
    // The token without its "-" or "+". Empty when no item could be read here; the reading of
    // the macro stops at such an item.
    std::string_view Token;
    std::size_t Open = std::string_view::npos;  // position of the first "{" from the start
    std::size_t Close = std::string_view::npos; // position of the first "}" from the start
    // Where the rest of the text begins: after the "}", or the end of the text without one.
    std::size_t Next = 0;

    bool EndsReading() const { return Token.empty(); }
};

// Reads the item at the start of text[start..]: the text strictly between its first "{" and its
// first "}". Whatever stands before the "{" is not part of any item and is skipped.
TMacroItem ReadMacroItem(std::string_view text, std::size_t start);

// The key of a single-key text "[token]": the text after the leading "[" up to the first "]".
struct TSingleItem {
    std::string_view Token;                     // empty without a "]"
    std::size_t Close = std::string_view::npos; // position of the first "]"
};

// Reads a single-key text that begins with "[".
TSingleItem ReadSingleItem(std::string_view text);
