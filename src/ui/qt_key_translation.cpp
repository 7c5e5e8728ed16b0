/*
 * Turns a Qt key event into the program's key code. KeyCodeOfEvent goes by the native key where
 * the platform supplies one, and otherwise by Qt's key and the keypad flag. That second way,
 * KeyCodeFromQtKey, computes letters, digits and function keys from their ranges and looks the
 * others up in two constant tables, each built at its first use; a key found nowhere gives 0.
 */
#include "ui/qt_key_translation.h"

#include "capture/key_translation.h"

#include <QGuiApplication>
#include <unordered_map>

namespace {

// Keys whose code does not depend on the keypad flag.
const std::unordered_map<int, std::uint16_t>& PlainKeys() {
    // Several Qt keys may share one code: Qt reports Shift+Tab as Key_Backtab, which is still the
    // Tab key. Key_Enter is the keypad's Enter, apart from Key_Return, so it needs no flag. Slash,
    // asterisk, minus, plus and period are left to KeypadKeys.
    static const std::unordered_map<int, std::uint16_t> keys{
        {Qt::Key_Escape, 27},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 10000},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        {Qt::Key_Pause, 19},
        {Qt::Key_Print, 44},
        {Qt::Key_SysReq, 44},
        {Qt::Key_Home, 36},
        {Qt::Key_End, 35},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_AltGr, 18},
        {Qt::Key_Meta, 91},
        {Qt::Key_Super_L, 91},
        {Qt::Key_Super_R, 92},
        {Qt::Key_CapsLock, 20},
        {Qt::Key_NumLock, 144},
        {Qt::Key_ScrollLock, 145},
        {Qt::Key_Menu, 93},
        {Qt::Key_Space, 32},
        // Symbols by the key that types them on a US keyboard, shifted or not.
        {Qt::Key_Exclam, 49},
        {Qt::Key_At, 50},
        {Qt::Key_NumberSign, 51},
        {Qt::Key_Dollar, 52},
        {Qt::Key_Percent, 53},
        {Qt::Key_AsciiCircum, 54},
        {Qt::Key_Ampersand, 55},
        {Qt::Key_ParenLeft, 57},
        {Qt::Key_ParenRight, 48},
        {Qt::Key_Underscore, 189},
        {Qt::Key_Equal, 187},
        {Qt::Key_BraceLeft, 219},
        {Qt::Key_BracketLeft, 219},
        {Qt::Key_BraceRight, 221},
        {Qt::Key_BracketRight, 221},
        {Qt::Key_Bar, 220},
        {Qt::Key_Backslash, 220},
        {Qt::Key_Colon, 186},
        {Qt::Key_Semicolon, 186},
        {Qt::Key_QuoteDbl, 222},
        {Qt::Key_Apostrophe, 222},
        {Qt::Key_Less, 188},
        {Qt::Key_Comma, 188},
        {Qt::Key_Greater, 190},
        {Qt::Key_Question, 191},
        {Qt::Key_AsciiTilde, 192},
        {Qt::Key_QuoteLeft, 192},
        {Qt::Key_VolumeMute, 173},
        {Qt::Key_VolumeDown, 174},
        {Qt::Key_VolumeUp, 175},
        {Qt::Key_MediaNext, 176},
        {Qt::Key_MediaPrevious, 177},
        {Qt::Key_MediaStop, 178},
        {Qt::Key_MediaPlay, 179},
        {Qt::Key_MediaTogglePlayPause, 179},
        {Qt::Key_Calculator, 183},
    };
    return keys;
}

// Keys that the keypad has too: {main keyboard, keypad}.
struct KeypadPair {
    std::uint16_t main;
    std::uint16_t keypad;
};

const std::unordered_map<int, KeypadPair>& KeypadKeys() {
    // The main code is that of the US key that types the symbol: the asterisk has 56, the code of
    // the 8 key, and plus shares 187 with the equals sign.
    static const std::unordered_map<int, KeypadPair> keys{
        {Qt::Key_Slash, {191, 111}}, {Qt::Key_Asterisk, {56, 106}}, {Qt::Key_Minus, {189, 109}},
        {Qt::Key_Plus, {187, 107}},  {Qt::Key_Period, {190, 110}},
    };
    return keys;
}

} // namespace

// The flag counts only for digits and the five symbols of KeypadKeys. Home pressed on the keypad
// with Num Lock off gives 36, as the main Home key does.
std::uint16_t KeyCodeFromQtKey(int key, bool keypad) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt numbers A to Z by their capital letters, 65 to 90, which are the codes here too.
        return static_cast<std::uint16_t>(key);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // A 5 gives 101 on the keypad (96 + 5) and 53 on the main keys.
        return static_cast<std::uint16_t>(keypad ? 96 + (key - Qt::Key_0) : key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // F1 gives 112, F12 gives 123 and F24 gives 135.
        return static_cast<std::uint16_t>(112 + (key - Qt::Key_F1));
    }
    if (const auto pair = KeypadKeys().find(key); pair != KeypadKeys().end()) {
        return keypad ? pair->second.keypad : pair->second.main;
    }
    if (const auto plain = PlainKeys().find(key); plain != PlainKeys().end()) {
        return plain->second;
    }
    return 0;
}

std::uint16_t KeyCodeOfEvent(const QKeyEvent& event) {
#if defined(Q_OS_WIN)
    // The extended-key flag travels in the event's native modifiers.
    constexpr quint32 kExtendedKey = 0x01000000;
    // An event made by a program may carry no native key; it goes on to the translation by Qt key
    // at the end.
    if (event.nativeVirtualKey() != 0) {
        return KeyCodeFromWindows(event.nativeVirtualKey(),
                                  (event.nativeModifiers() & kExtendedKey) != 0);
    }
#elif defined(Q_OS_MACOS)
    // Virtual key 0 is a real key (A); a native event always carries modifier flags.
    if (event.nativeModifiers() != 0) {
        return KeyCodeFromMac(event.nativeVirtualKey());
    }
#else
    // Scan codes are read as evdev codes on these two platforms only; under another one, such as
    // offscreen, Qt's key decides.
    const QString platform = QGuiApplication::platformName();
    if ((platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) &&
        event.nativeScanCode() > 8) {
        // X11 and xkb codes are the evdev code plus 8: scan code 38 becomes 30, the A key's place
        // whatever the layout types there. The test for more than 8 keeps the unsigned subtraction
        // from wrapping. The result is final, even when it is 0.
        return KeyCodeFromEvdev(event.nativeScanCode() - 8);
    }
#endif
    return KeyCodeFromQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}
