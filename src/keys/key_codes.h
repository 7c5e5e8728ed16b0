#pragma once

#include <cstdint>

class TKey;

// Codes with a role of their own. Below 256 the codes are Windows virtual-key codes; from 10000 up
// they are the program's own items.
namespace KeyCode {
constexpr std::uint16_t Shift = 16;
constexpr std::uint16_t Ctrl = 17;
constexpr std::uint16_t Alt = 18;
constexpr std::uint16_t LeftWin = 91;
constexpr std::uint16_t RightWin = 92;
constexpr std::uint16_t LeftShift = 160;
constexpr std::uint16_t RightShift = 161;
constexpr std::uint16_t LeftCtrl = 162;
constexpr std::uint16_t RightCtrl = 163;
constexpr std::uint16_t LeftAlt = 164;
constexpr std::uint16_t RightAlt = 165;
constexpr std::uint16_t KeypadEnter = 10000;
constexpr std::uint16_t LeftMouse = 10001;
constexpr std::uint16_t ShortDelay = 10007; // d125
constexpr std::uint16_t Separator = 10011;  // the press/release separator "{ }"
} // namespace KeyCode

// Shift, Ctrl, Alt, both Windows keys and the left and right Shift, Ctrl and Alt.
constexpr bool IsModifierKey(std::uint16_t code) {
    return code == KeyCode::Shift || code == KeyCode::Ctrl || code == KeyCode::Alt ||
           code == KeyCode::LeftWin || code == KeyCode::RightWin ||
           (code >= KeyCode::LeftShift && code <= KeyCode::RightAlt);
}

// The left or right variant of Shift, Ctrl or Alt: a modifier without a letter of its own.
constexpr bool IsSidedModifierKey(std::uint16_t code) {
    return code >= KeyCode::LeftShift && code <= KeyCode::RightAlt;
}

bool IsDigitKey(const TKey& key);  // 0 to 9
bool IsLetterKey(const TKey& key); // A to Z

// The letter of a modifier in a modifiers text ("S", "C", "A", "W"), or 0 for a code without one.
char ModifierLetter(std::uint16_t code);
// The modifier code a letter of a modifiers text stands for, or 0 for any other character.
std::uint16_t LetterModifierCode(char letter);
