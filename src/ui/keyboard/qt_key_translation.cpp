/*
 * Gives the key table's code for a Qt key by what the key types, not by its place on the keyboard.
 * KeyCodeOfSymbol takes the key and the keypad flag out of an event and passes them to
 * KeyCodeFromQtKey, which tries the letter, digit and function key ranges first, then the keys
 * that the keypad shares, then the plain ones. The first match wins, so a table entry for a key
 * inside one of the ranges would have no effect.
 */
#include "ui/keyboard/qt_key_translation.h"

#include "keys/key_codes.h"

#include <unordered_map>

namespace {

// Keys whose code does not depend on the keypad flag.
const std::unordered_map<int, std::uint16_t>& PlainKeys() {
    // Built at the first call and kept until the program ends, so iterators into it stay valid.
    // Several Qt keys may share one code, as Key_Colon and Key_Semicolon do, so the table cannot
    // be read backwards. A Qt key listed twice would keep only one of its entries, without an
    // error.
    static const std::unordered_map<int, std::uint16_t> keys{
        {Qt::Key_Escape, KeyCode::Escape},
        {Qt::Key_Tab, KeyCode::Tab},
        {Qt::Key_Backtab, KeyCode::Tab},
        {Qt::Key_Backspace, KeyCode::Back},
        {Qt::Key_Return, KeyCode::Enter},
        {Qt::Key_Enter, KeyCode::KeypadEnter},
        {Qt::Key_Insert, KeyCode::Insert},
        {Qt::Key_Delete, KeyCode::Delete},
        {Qt::Key_Pause, KeyCode::Pause},
        {Qt::Key_Print, KeyCode::PrintScreen},
        {Qt::Key_SysReq, KeyCode::PrintScreen},
        {Qt::Key_Home, KeyCode::Home},
        {Qt::Key_End, KeyCode::End},
        {Qt::Key_Left, KeyCode::Left},
        {Qt::Key_Up, KeyCode::Up},
        {Qt::Key_Right, KeyCode::Right},
        {Qt::Key_Down, KeyCode::Down},
        {Qt::Key_PageUp, KeyCode::Prior},
        {Qt::Key_PageDown, KeyCode::Next},
        {Qt::Key_Shift, KeyCode::Shift},
        {Qt::Key_Control, KeyCode::Ctrl},
        {Qt::Key_Alt, KeyCode::Alt},
        {Qt::Key_AltGr, KeyCode::Alt},
        {Qt::Key_Meta, KeyCode::LeftWin},
        {Qt::Key_Super_L, KeyCode::LeftWin},
        {Qt::Key_Super_R, KeyCode::RightWin},
        {Qt::Key_CapsLock, KeyCode::Capital},
        {Qt::Key_NumLock, KeyCode::NumLock},
        {Qt::Key_ScrollLock, KeyCode::Scroll},
        {Qt::Key_Menu, KeyCode::Apps},
        {Qt::Key_Space, KeyCode::Space},
        // Symbols by the key that types them on a US keyboard, shifted or not.
        {Qt::Key_Exclam, KeyCode::Digit(1)},
        {Qt::Key_At, KeyCode::Digit(2)},
        {Qt::Key_NumberSign, KeyCode::Digit(3)},
        {Qt::Key_Dollar, KeyCode::Digit(4)},
        {Qt::Key_Percent, KeyCode::Digit(5)},
        {Qt::Key_AsciiCircum, KeyCode::Digit(6)},
        {Qt::Key_Ampersand, KeyCode::Digit(7)},
        {Qt::Key_ParenLeft, KeyCode::Digit(9)},
        {Qt::Key_ParenRight, KeyCode::Digit(0)},
        {Qt::Key_Underscore, KeyCode::Minus},
        {Qt::Key_Equal, KeyCode::Plus},
        {Qt::Key_BraceLeft, KeyCode::LeftBracket},
        {Qt::Key_BracketLeft, KeyCode::LeftBracket},
        {Qt::Key_BraceRight, KeyCode::RightBracket},
        {Qt::Key_BracketRight, KeyCode::RightBracket},
        {Qt::Key_Bar, KeyCode::Backslash},
        {Qt::Key_Backslash, KeyCode::Backslash},
        {Qt::Key_Colon, KeyCode::Semicolon},
        {Qt::Key_Semicolon, KeyCode::Semicolon},
        {Qt::Key_QuoteDbl, KeyCode::Quote},
        {Qt::Key_Apostrophe, KeyCode::Quote},
        {Qt::Key_Less, KeyCode::Comma},
        {Qt::Key_Comma, KeyCode::Comma},
        {Qt::Key_Greater, KeyCode::Period},
        {Qt::Key_Question, KeyCode::Slash},
        {Qt::Key_AsciiTilde, KeyCode::Grave},
        {Qt::Key_QuoteLeft, KeyCode::Grave},
        {Qt::Key_VolumeMute, KeyCode::VolumeMute},
        {Qt::Key_VolumeDown, KeyCode::VolumeDown},
        {Qt::Key_VolumeUp, KeyCode::VolumeUp},
        {Qt::Key_MediaNext, KeyCode::MediaNext},
        {Qt::Key_MediaPrevious, KeyCode::MediaPrev},
        {Qt::Key_MediaStop, KeyCode::MediaStop},
        {Qt::Key_MediaPlay, KeyCode::MediaPlayPause},
        {Qt::Key_MediaTogglePlayPause, KeyCode::MediaPlayPause},
        {Qt::Key_Calculator, KeyCode::LaunchApp2},
    };
    return keys;
}

// Keys that the keypad has too: {main keyboard, keypad}.
struct KeypadPair {
    std::uint16_t main;
    std::uint16_t keypad;
};

const std::unordered_map<int, KeypadPair>& KeypadKeys() {
    // The main code is again the US key that types the symbol: "*" without the keypad flag gives
    // Digit(8), with it Multiply. A key moved from here to PlainKeys would lose that distinction.
    static const std::unordered_map<int, KeypadPair> keys{
        {Qt::Key_Slash, {KeyCode::Slash, KeyCode::Divide}},
        {Qt::Key_Asterisk, {KeyCode::Digit(8), KeyCode::Multiply}},
        {Qt::Key_Minus, {KeyCode::Minus, KeyCode::Subtract}},
        {Qt::Key_Plus, {KeyCode::Plus, KeyCode::Add}},
        {Qt::Key_Period, {KeyCode::Period, KeyCode::Decimal}},
    };
    return keys;
}

} // namespace

std::uint16_t KeyCodeFromQtKey(int key, bool keypad) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt numbers these keys by their capital letters, and the number passes through as the
        // code: Key_C is 0x43 and gives 0x43.
        return static_cast<std::uint16_t>(key);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Key_7 is 0x37: from the main keyboard it passes through as 0x37, from the keypad it
        // becomes Keypad(0x37 - 0x30), that is Keypad(7).
        return static_cast<std::uint16_t>(keypad ? KeyCode::Keypad(key - Qt::Key_0) : key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Function keys count from 1, so Key_F5 gives Function(4 + 1). Qt's keys from F25 on miss
        // this range and both tables, and end as 0.
        return KeyCode::Function(key - Qt::Key_F1 + 1);
    }
    if (const auto pair = KeypadKeys().find(key); pair != KeypadKeys().end()) {
        return keypad ? pair->second.keypad : pair->second.main;
    }
    // The keypad flag no longer matters here: Key_Home gives Home with it or without it. The
    // keypad's Enter needs no flag, since Qt gives it a key of its own, Key_Enter.
    if (const auto plain = PlainKeys().find(key); plain != PlainKeys().end()) {
        return plain->second;
    }
    // Letters beyond A to Z, such as Key_Adiaeresis, also end here, so a caller must be ready for
    // 0.
    return 0;
}

// Shift is not part of the result: "!" gives Digit(1) alone, and whoever needs the modifier must
// take it from elsewhere.
std::uint16_t KeyCodeOfSymbol(const QKeyEvent& event) {
    return KeyCodeFromQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}
