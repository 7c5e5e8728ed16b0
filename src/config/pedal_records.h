#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The unit's seven inputs, numbered as everywhere in the program: 1 left pedal, 2 middle pedal,
// 3 right pedal, 4 to 7 Jack 1 to Jack 4. Input 0 means "no input".
constexpr int kNoInput = 0;
constexpr int kFirstInput = 1;
constexpr int kLastInput = 7;
constexpr int kInputCount = 7;

// True for the input numbers 1 to 7.
constexpr bool IsInputNumber(int n) {
    return n >= kFirstInput && n <= kLastInput;
}

// Lower-case tag of an input in the configuration file ("lpedal" ... "jack4"); empty for others.
std::string_view InputTag(int n);

// The input whose tag this is, in any case ("LPedal" is 1); kNoInput for any other text.
int InputOfTag(std::string_view tag);

// Name shown while the input is edited ("Left pedal" ... "Jack 4"); empty for others.
std::string_view InputDisplayName(int n);

// Title of the input's row in the main window ("Left Pedal" ... "Jack 4"); empty for others.
std::string_view InputRowTitle(int n);

// True when an action text is a macro's: it begins with "{" (a single key's begins with "[").
bool IsMacroText(std::string_view text);

// One input's action as the configuration file holds it.
struct TPedalText {
    std::string Text; // the line after its prefix, lower-cased when read; empty: no action
    bool IsMacro = false;

    bool operator==(const TPedalText&) const = default;
};

// An array indexed by input number 1 to 7; element 0 is unused so that the input number is the
// index everywhere.
template <typename T> using PerInput = std::array<T, kLastInput + 1>;

// One highlighted range of a display text, in UTF-16 code units: [StartPos, EndPos).
struct TPedalPos {
    int StartPos = 0;
    int EndPos = 0;

    bool operator==(const TPedalPos&) const = default;
};

using TPedalsPos = std::vector<TPedalPos>;
