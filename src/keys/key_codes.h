#pragma once

#include <cstdint>

class TKey;

// Every key code number the program uses: the key table, capture, menus and translations all take
// their codes from here. Below 256 they are Windows virtual-key codes, whatever system the program
// runs on; from 10000 up they are the program's own items.
namespace KeyCode {
// Modifiers: the generic codes that capture hands on, and the sided codes of the table.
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

// Every other virtual-key code that the table, capture and the menus name.
constexpr std::uint16_t None = 0;
constexpr std::uint16_t Back = 8;
constexpr std::uint16_t Tab = 9;
constexpr std::uint16_t Clear = 12;
constexpr std::uint16_t Enter = 13;
constexpr std::uint16_t Pause = 19;
constexpr std::uint16_t Capital = 20;
constexpr std::uint16_t Kana = 21; // also Hangul
constexpr std::uint16_t Hanja = 25;
constexpr std::uint16_t Escape = 27;
constexpr std::uint16_t Convert = 28;
constexpr std::uint16_t NonConvert = 29;
constexpr std::uint16_t Space = 32;
constexpr std::uint16_t Prior = 33; // Page Up
constexpr std::uint16_t Next = 34;  // Page Down
constexpr std::uint16_t End = 35;
constexpr std::uint16_t Home = 36;
constexpr std::uint16_t Left = 37;
constexpr std::uint16_t Up = 38;
constexpr std::uint16_t Right = 39;
constexpr std::uint16_t Down = 40;
constexpr std::uint16_t Select = 41;
constexpr std::uint16_t Print = 42;
constexpr std::uint16_t PrintScreen = 44;
constexpr std::uint16_t Insert = 45;
constexpr std::uint16_t Delete = 46;
constexpr std::uint16_t Help = 47;
constexpr std::uint16_t Digit0 = 48;  // '0' to '9' follow
constexpr std::uint16_t LetterA = 65; // 'A' to 'Z' follow
constexpr std::uint16_t Apps = 93;
constexpr std::uint16_t Sleep = 95;
constexpr std::uint16_t Numpad0 = 96; // keypad 0 to 9 follow
constexpr std::uint16_t Multiply = 106;
constexpr std::uint16_t Add = 107;
constexpr std::uint16_t KeypadSeparator = 108;
constexpr std::uint16_t Subtract = 109;
constexpr std::uint16_t Decimal = 110;
constexpr std::uint16_t Divide = 111;
constexpr std::uint16_t F1 = 112; // F1 to F24 follow
constexpr std::uint16_t NumLock = 144;
constexpr std::uint16_t Scroll = 145;
constexpr std::uint16_t NumpadEqual = 146; // VK_OEM_NEC_EQUAL, the keypad's "="
constexpr std::uint16_t BrowserBack = 166;
constexpr std::uint16_t BrowserForward = 167;
constexpr std::uint16_t BrowserRefresh = 168;
constexpr std::uint16_t BrowserStop = 169;
constexpr std::uint16_t BrowserSearch = 170;
constexpr std::uint16_t BrowserFavorites = 171;
constexpr std::uint16_t BrowserHome = 172;
constexpr std::uint16_t VolumeMute = 173;
constexpr std::uint16_t VolumeDown = 174;
constexpr std::uint16_t VolumeUp = 175;
constexpr std::uint16_t MediaNext = 176; // the table's "next"; Next is Page Down
constexpr std::uint16_t MediaPrev = 177;
constexpr std::uint16_t MediaStop = 178;
constexpr std::uint16_t MediaPlayPause = 179;
constexpr std::uint16_t LaunchMail = 180;
constexpr std::uint16_t LaunchMediaSelect = 181;
constexpr std::uint16_t LaunchApp1 = 182; // "My Computer"
constexpr std::uint16_t LaunchApp2 = 183; // Calculator
constexpr std::uint16_t Semicolon = 186;
constexpr std::uint16_t Plus = 187; // "=" and "+"
constexpr std::uint16_t Comma = 188;
constexpr std::uint16_t Minus = 189;
constexpr std::uint16_t Period = 190;
constexpr std::uint16_t Slash = 191;
constexpr std::uint16_t Grave = 192;
constexpr std::uint16_t LeftBracket = 219;
constexpr std::uint16_t Backslash = 220;
constexpr std::uint16_t RightBracket = 221;
constexpr std::uint16_t Quote = 222;
constexpr std::uint16_t Oem102 = 226;         // the extra key beside left Shift
constexpr std::uint16_t LastVirtualKey = 255; // virtual-key codes are one byte

constexpr std::uint16_t Digit(int n) {
    return static_cast<std::uint16_t>(Digit0 + n);
}
constexpr std::uint16_t Letter(char upper) {
    return static_cast<std::uint16_t>(LetterA + (upper - 'A'));
}
constexpr std::uint16_t Keypad(int n) {
    return static_cast<std::uint16_t>(Numpad0 + n);
}
constexpr std::uint16_t Function(int n) {
    return static_cast<std::uint16_t>(F1 + n - 1);
}

// The program's own items.
constexpr std::uint16_t KeypadEnter = 10000; // Enter with the extended-key flag
constexpr std::uint16_t LeftMouse = 10001;
constexpr std::uint16_t MiddleMouse = 10002;
constexpr std::uint16_t RightMouse = 10003;
constexpr std::uint16_t Speed1 = 10005;
constexpr std::uint16_t Speed3 = 10006;
constexpr std::uint16_t ShortDelay = 10007; // d125
constexpr std::uint16_t LongDelay = 10008;  // d500
constexpr std::uint16_t Calculator = 10009; // the table's "calc", not LaunchApp2
constexpr std::uint16_t ShutDown = 10010;
constexpr std::uint16_t Separator = 10011; // the press/release separator "{ }"
constexpr std::uint16_t Speed5 = 10012;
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

// The modifier with a letter that a left or right Shift, Ctrl or Alt stands for; any other code
// as it is.
constexpr std::uint16_t UnsidedModifier(std::uint16_t code) {
    switch (code) {
    case KeyCode::LeftShift:
    case KeyCode::RightShift:
        return KeyCode::Shift;
    case KeyCode::LeftCtrl:
    case KeyCode::RightCtrl:
        return KeyCode::Ctrl;
    case KeyCode::LeftAlt:
    case KeyCode::RightAlt:
        return KeyCode::Alt;
    default:
        return code;
    }
}

bool IsDigitKey(const TKey& key);  // 0 to 9
bool IsLetterKey(const TKey& key); // A to Z

// The letter of a modifier in a modifiers text ("S", "C", "A", "W"), or 0 for a code without one.
char ModifierLetter(std::uint16_t code);
// The modifier code a letter of a modifiers text stands for, or 0 for any other character.
std::uint16_t LetterModifierCode(char letter);
