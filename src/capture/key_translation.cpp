/*
 * Translates the key numbers of Linux evdev, Windows and macOS into the one numbering of the key
 * table, so that the capture can work with the same codes on each platform. Each platform has a
 * table of pairs that is sorted and checked for duplicates during compilation, and its public
 * function searches that table with Lookup. The evdev function first computes the digits and
 * function keys that run in order, and the Windows function first settles the width of the number
 * and the two Enter keys. A number without an entry gives KeyCode::None on Linux and macOS, but
 * stays itself on Windows. The functions keep no state, so they can be called in any order.
 */
#include "capture/key_translation.h"

#include "keys/key_codes.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Linux evdev key codes (the kernel's input event numbering).
namespace Ev {
constexpr std::uint32_t Esc = 1;
constexpr std::uint32_t Digit1 = 2; // 1 to 9 follow, then 0 at 11
// Also the exclusive end of the run in KeyCodeFromEvdev: 0 has its own table entry, because the
// run's formula would turn 11 into 10.
constexpr std::uint32_t Digit0 = 11;
constexpr std::uint32_t Minus = 12;
constexpr std::uint32_t Equal = 13;
constexpr std::uint32_t Backspace = 14;
constexpr std::uint32_t Tab = 15;
// Letters are numbered by their place in the keyboard row, not by the alphabet, so each needs its
// own table entry. The numbers name positions on a US keyboard: the key printed A on a French
// keyboard sits at Q and is read as Q.
constexpr std::uint32_t Q = 16, W = 17, E = 18, R = 19, T = 20, Y = 21, U = 22, I = 23, O = 24,
                        P = 25;
constexpr std::uint32_t LeftBrace = 26;
constexpr std::uint32_t RightBrace = 27;
constexpr std::uint32_t Enter = 28;
constexpr std::uint32_t LeftCtrl = 29;
constexpr std::uint32_t A = 30, S = 31, D = 32, F = 33, G = 34, H = 35, J = 36, K = 37, L = 38;
constexpr std::uint32_t Semicolon = 39;
constexpr std::uint32_t Apostrophe = 40;
constexpr std::uint32_t Grave = 41;
constexpr std::uint32_t LeftShift = 42;
constexpr std::uint32_t Backslash = 43;
constexpr std::uint32_t Z = 44, X = 45, C = 46, V = 47, B = 48, N = 49, M = 50;
constexpr std::uint32_t Comma = 51;
constexpr std::uint32_t Dot = 52;
constexpr std::uint32_t Slash = 53;
constexpr std::uint32_t RightShift = 54;
constexpr std::uint32_t KpAsterisk = 55;
constexpr std::uint32_t LeftAlt = 56;
constexpr std::uint32_t Space = 57;
constexpr std::uint32_t CapsLock = 58;
constexpr std::uint32_t F1 = 59; // F1 to F10 follow
// The last of the run that starts at F1. The next number, 69, is Num Lock, so F11 and F12 can't be
// reached by extending the run.
constexpr std::uint32_t F10 = 68;
constexpr std::uint32_t NumLock = 69;
constexpr std::uint32_t ScrollLock = 70;
// The keypad is numbered row by row from the top, with minus and plus in between, so its digits
// can't be computed from a single offset.
constexpr std::uint32_t Kp7 = 71, Kp8 = 72, Kp9 = 73, KpMinus = 74, Kp4 = 75, Kp5 = 76, Kp6 = 77,
                        KpPlus = 78, Kp1 = 79, Kp2 = 80, Kp3 = 81, Kp0 = 82, KpDot = 83;
// The extra key that ISO keyboards have beside the left Shift.
constexpr std::uint32_t Key102nd = 86;
// F11 and F12 lie apart from both function key runs and are found through the table.
constexpr std::uint32_t F11 = 87;
constexpr std::uint32_t F12 = 88;
constexpr std::uint32_t Henkan = 92;
constexpr std::uint32_t Muhenkan = 94;
// This and KpComma both translate to KeyCode::KeypadSeparator.
constexpr std::uint32_t KpJpComma = 95;
constexpr std::uint32_t KpEnter = 96;
constexpr std::uint32_t RightCtrl = 97;
constexpr std::uint32_t KpSlash = 98;
// Translated to PrintScreen, while PrintKey below becomes Print. The two codes stay apart here;
// the key event handler takes both at their release.
constexpr std::uint32_t SysRq = 99; // Print Screen
// Becomes the generic Alt like the left one, so AltGr can't be told from Alt after translation.
constexpr std::uint32_t RightAlt = 100;
constexpr std::uint32_t Home = 102;
constexpr std::uint32_t Up = 103;
constexpr std::uint32_t PageUp = 104;
constexpr std::uint32_t Left = 105;
constexpr std::uint32_t Right = 106;
constexpr std::uint32_t End = 107;
constexpr std::uint32_t Down = 108;
constexpr std::uint32_t PageDown = 109;
constexpr std::uint32_t Insert = 110;
constexpr std::uint32_t Delete = 111;
constexpr std::uint32_t Mute = 113;
constexpr std::uint32_t VolumeDown = 114;
constexpr std::uint32_t VolumeUp = 115;
constexpr std::uint32_t KpEqual = 117;
constexpr std::uint32_t Pause = 119;
constexpr std::uint32_t KpComma = 121;
// Windows has one virtual key for Hangul and Kana, so this key is translated to KeyCode::Kana.
constexpr std::uint32_t Hangeul = 122;
constexpr std::uint32_t Hanja = 123;
// Unlike Shift, Ctrl and Alt, the two Meta keys keep their sides, as LeftWin and RightWin.
constexpr std::uint32_t LeftMeta = 125;
constexpr std::uint32_t RightMeta = 126;
// Compose and Menu both become KeyCode::Apps.
constexpr std::uint32_t Compose = 127; // the menu key of PC keyboards
// The browser's stop key; StopCd is the one that stops media.
constexpr std::uint32_t Stop = 128;
constexpr std::uint32_t Help = 138;
constexpr std::uint32_t Menu = 139;
constexpr std::uint32_t Calc = 140;
constexpr std::uint32_t Sleep = 142;
// Mail and Email are different kernel numbers for the same purpose, and both become
// KeyCode::LaunchMail.
constexpr std::uint32_t Mail = 155;
constexpr std::uint32_t Bookmarks = 156;
constexpr std::uint32_t Computer = 157;
constexpr std::uint32_t Back = 158;
constexpr std::uint32_t Forward = 159;
constexpr std::uint32_t NextSong = 163;
constexpr std::uint32_t PlayPause = 164;
constexpr std::uint32_t PreviousSong = 165;
constexpr std::uint32_t StopCd = 166;
constexpr std::uint32_t Homepage = 172;
constexpr std::uint32_t Refresh = 173;
// F13 and F24 are the inclusive ends of the second computed function key run.
constexpr std::uint32_t F13 = 183; // F13 to F24 follow
constexpr std::uint32_t F24 = 194;
constexpr std::uint32_t PrintKey = 210;
constexpr std::uint32_t Email = 215;
constexpr std::uint32_t Search = 217;
constexpr std::uint32_t Media = 226;
// Select and Clear lie above 255 (0x161 is 353), so an evdev number must not be cut to a byte
// before it is looked up.
constexpr std::uint32_t Select = 0x161;
constexpr std::uint32_t Clear = 0x163;
} // namespace Ev

// macOS virtual key codes (kVK_ constants). The ANSI ones name a position on a
// US keyboard.
namespace Mac {
// A is number 0, so on macOS zero is a real key and can't stand for "no key". On Linux 0 has no
// entry and gives KeyCode::None.
constexpr std::uint32_t A = 0x00, S = 0x01, D = 0x02, F = 0x03, H = 0x04, G = 0x05, Z = 0x06,
                        X = 0x07, C = 0x08, V = 0x09;
// The extra key of ISO keyboards, given the same code as Key102nd on Linux.
constexpr std::uint32_t IsoSection = 0x0A;
constexpr std::uint32_t B = 0x0B, Q = 0x0C, W = 0x0D, E = 0x0E, R = 0x0F, Y = 0x10, T = 0x11;
// 6 comes before 5 here, and 9, 7, 8 and 0 are scattered below, so each digit has its own table
// entry instead of a formula.
constexpr std::uint32_t Digit1 = 0x12, Digit2 = 0x13, Digit3 = 0x14, Digit4 = 0x15, Digit6 = 0x16,
                        Digit5 = 0x17;
constexpr std::uint32_t Equal = 0x18;
constexpr std::uint32_t Digit9 = 0x19, Digit7 = 0x1A;
constexpr std::uint32_t Minus = 0x1B;
constexpr std::uint32_t Digit8 = 0x1C, Digit0 = 0x1D;
constexpr std::uint32_t RightBracket = 0x1E;
constexpr std::uint32_t O = 0x1F, U = 0x20;
constexpr std::uint32_t LeftBracket = 0x21;
constexpr std::uint32_t I = 0x22, P = 0x23;
constexpr std::uint32_t Return = 0x24;
constexpr std::uint32_t L = 0x25, J = 0x26;
constexpr std::uint32_t Quote = 0x27;
constexpr std::uint32_t K = 0x28;
constexpr std::uint32_t Semicolon = 0x29;
constexpr std::uint32_t Backslash = 0x2A;
constexpr std::uint32_t Comma = 0x2B;
constexpr std::uint32_t Slash = 0x2C;
constexpr std::uint32_t N = 0x2D, M = 0x2E;
constexpr std::uint32_t Period = 0x2F;
constexpr std::uint32_t Tab = 0x30;
constexpr std::uint32_t Space = 0x31;
constexpr std::uint32_t Grave = 0x32;
constexpr std::uint32_t Delete = 0x33; // Backspace
constexpr std::uint32_t Escape = 0x35;
// The right Command key has the lower number of the two; they keep their sides as RightWin and
// LeftWin.
constexpr std::uint32_t RightCommand = 0x36;
constexpr std::uint32_t Command = 0x37;
constexpr std::uint32_t Shift = 0x38;
constexpr std::uint32_t CapsLock = 0x39;
constexpr std::uint32_t Option = 0x3A;
constexpr std::uint32_t Control = 0x3B;
constexpr std::uint32_t RightShift = 0x3C;
constexpr std::uint32_t RightOption = 0x3D;
constexpr std::uint32_t RightControl = 0x3E;
// The function keys are spread over the whole range with no usable order (F17 is 0x40, F5 is 0x60,
// F1 is 0x7A), which is why they are all listed in the table.
constexpr std::uint32_t F17 = 0x40;
constexpr std::uint32_t KeypadDecimal = 0x41;
constexpr std::uint32_t KeypadMultiply = 0x43;
constexpr std::uint32_t KeypadPlus = 0x45;
constexpr std::uint32_t KeypadClear = 0x47;
constexpr std::uint32_t VolumeUp = 0x48;
constexpr std::uint32_t VolumeDown = 0x49;
constexpr std::uint32_t Mute = 0x4A;
constexpr std::uint32_t KeypadDivide = 0x4B;
// The keypad's Enter has a number of its own, so KeyCodeFromMac needs no extended flag as
// KeyCodeFromWindows does.
constexpr std::uint32_t KeypadEnter = 0x4C;
constexpr std::uint32_t KeypadMinus = 0x4E;
constexpr std::uint32_t F18 = 0x4F, F19 = 0x50;
constexpr std::uint32_t KeypadEquals = 0x51;
// The digits run in order only up to 7. Adding 8 to Keypad0 gives 0x5A, which is F20, so 8 and 9
// must be listed separately.
constexpr std::uint32_t Keypad0 = 0x52, Keypad1 = 0x53, Keypad2 = 0x54, Keypad3 = 0x55,
                        Keypad4 = 0x56, Keypad5 = 0x57, Keypad6 = 0x58, Keypad7 = 0x59;
constexpr std::uint32_t F20 = 0x5A;
constexpr std::uint32_t Keypad8 = 0x5B, Keypad9 = 0x5C;
constexpr std::uint32_t JisKeypadComma = 0x5F;
constexpr std::uint32_t F5 = 0x60, F6 = 0x61, F7 = 0x62, F3 = 0x63, F8 = 0x64, F9 = 0x65;
constexpr std::uint32_t F11 = 0x67;
constexpr std::uint32_t JisKana = 0x68;
constexpr std::uint32_t F13 = 0x69, F16 = 0x6A, F14 = 0x6B, F10 = 0x6D;
constexpr std::uint32_t ContextualMenu = 0x6E;
constexpr std::uint32_t F12 = 0x6F, F15 = 0x71;
constexpr std::uint32_t Help = 0x72; // where PC keyboards have Insert
constexpr std::uint32_t Home = 0x73;
constexpr std::uint32_t PageUp = 0x74;
constexpr std::uint32_t ForwardDelete = 0x75;
constexpr std::uint32_t F4 = 0x76;
constexpr std::uint32_t End = 0x77;
constexpr std::uint32_t F2 = 0x78;
constexpr std::uint32_t PageDown = 0x79;
constexpr std::uint32_t F1 = 0x7A;
constexpr std::uint32_t LeftArrow = 0x7B, RightArrow = 0x7C, DownArrow = 0x7D, UpArrow = 0x7E;
} // namespace Mac

// One native key number and the key table's code for it.
struct TKeyPair {
    // Kept at the full width that the public functions receive, so numbers are compared uncut.
    std::uint32_t native;
    std::uint16_t code;
};

// The table sorted by native number, for a binary search; made when the program
// is compiled.
template <std::size_t N>
constexpr std::array<TKeyPair, N> SortedTable(std::array<TKeyPair, N> table) {
    // The table is taken by value, so this sorts a copy that is then returned. Entries can
    // therefore be written grouped by kind: in the evdev table Key102nd (86) stands before
    // LeftShift (42). Without the sort the binary search in Lookup would miss keys.
    std::sort(table.begin(), table.end(),
              [](const TKeyPair& a, const TKeyPair& b) { return a.native < b.native; });
    return table;
}

// No native number twice: a second entry would never be found.
template <std::size_t N> constexpr bool HasDistinctKeys(const std::array<TKeyPair, N>& table) {
    // Comparing neighbours is enough only because the table is already sorted, which puts equal
    // numbers side by side. A table of one entry or none passes.
    for (std::size_t i = 1; i < N; ++i) {
        if (table[i - 1].native == table[i].native) {
            return false;
        }
    }
    return true;
}

// Finds the code for a native number by binary search, or gives back the caller's fallback. The
// table must have gone through SortedTable. The fallback is what sets the platforms apart:
// KeyCode::None for evdev and macOS, the number itself for Windows.
template <std::size_t N>
std::uint16_t Lookup(const std::array<TKeyPair, N>& table, std::uint32_t native,
                     std::uint16_t otherwise) {
    // Gives the first entry whose number is not below the one sought, which need not be an equal
    // one.
    const auto found =
        std::lower_bound(table.begin(), table.end(), native,
                         [](const TKeyPair& pair, std::uint32_t key) { return pair.native < key; });
    // The end is tested first, since a number above the whole table leaves nothing to read. Evdev
    // 84 shows the second test: the search stops at Key102nd (86), the numbers differ and the
    // fallback is returned.
    return found != table.end() && found->native == native ? found->code : otherwise;
}

// The digits 1 to 9, F1 to F10 and F13 to F24 are absent because KeyCodeFromEvdev computes them
// before it looks here; an entry added for one of them would never be used.
constexpr auto kEvdevKeys = SortedTable(std::to_array<TKeyPair>({
    {Ev::Digit0, KeyCode::Digit(0)},
    {Ev::Q, KeyCode::Letter('Q')},
    {Ev::W, KeyCode::Letter('W')},
    {Ev::E, KeyCode::Letter('E')},
    {Ev::R, KeyCode::Letter('R')},
    {Ev::T, KeyCode::Letter('T')},
    {Ev::Y, KeyCode::Letter('Y')},
    {Ev::U, KeyCode::Letter('U')},
    {Ev::I, KeyCode::Letter('I')},
    {Ev::O, KeyCode::Letter('O')},
    {Ev::P, KeyCode::Letter('P')},
    {Ev::A, KeyCode::Letter('A')},
    {Ev::S, KeyCode::Letter('S')},
    {Ev::D, KeyCode::Letter('D')},
    {Ev::F, KeyCode::Letter('F')},
    {Ev::G, KeyCode::Letter('G')},
    {Ev::H, KeyCode::Letter('H')},
    {Ev::J, KeyCode::Letter('J')},
    {Ev::K, KeyCode::Letter('K')},
    {Ev::L, KeyCode::Letter('L')},
    {Ev::Z, KeyCode::Letter('Z')},
    {Ev::X, KeyCode::Letter('X')},
    {Ev::C, KeyCode::Letter('C')},
    {Ev::V, KeyCode::Letter('V')},
    {Ev::B, KeyCode::Letter('B')},
    {Ev::N, KeyCode::Letter('N')},
    {Ev::M, KeyCode::Letter('M')},

    {Ev::Esc, KeyCode::Escape},
    {Ev::Minus, KeyCode::Minus},
    {Ev::Equal, KeyCode::Plus},
    {Ev::Backspace, KeyCode::Back},
    {Ev::Tab, KeyCode::Tab},
    {Ev::LeftBrace, KeyCode::LeftBracket},
    {Ev::RightBrace, KeyCode::RightBracket},
    {Ev::Enter, KeyCode::Enter},
    {Ev::Semicolon, KeyCode::Semicolon},
    {Ev::Apostrophe, KeyCode::Quote},
    {Ev::Grave, KeyCode::Grave},
    {Ev::Backslash, KeyCode::Backslash},
    {Ev::Comma, KeyCode::Comma},
    {Ev::Dot, KeyCode::Period},
    {Ev::Slash, KeyCode::Slash},
    {Ev::Space, KeyCode::Space},
    {Ev::CapsLock, KeyCode::Capital},
    {Ev::Key102nd, KeyCode::Oem102},

    // Modifiers: generic Shift, Ctrl and Alt, as the Windows hook reports them.
    {Ev::LeftShift, KeyCode::Shift},
    {Ev::RightShift, KeyCode::Shift},
    {Ev::LeftCtrl, KeyCode::Ctrl},
    {Ev::RightCtrl, KeyCode::Ctrl},
    {Ev::LeftAlt, KeyCode::Alt},
    {Ev::RightAlt, KeyCode::Alt},
    {Ev::LeftMeta, KeyCode::LeftWin},
    {Ev::RightMeta, KeyCode::RightWin},

    {Ev::F11, KeyCode::Function(11)},
    {Ev::F12, KeyCode::Function(12)},

    {Ev::NumLock, KeyCode::NumLock},
    {Ev::ScrollLock, KeyCode::Scroll},
    {Ev::Pause, KeyCode::Pause},
    {Ev::SysRq, KeyCode::PrintScreen},
    {Ev::PrintKey, KeyCode::Print},

    // The keypad by position, whatever Num Lock says.
    {Ev::Kp0, KeyCode::Keypad(0)},
    {Ev::Kp1, KeyCode::Keypad(1)},
    {Ev::Kp2, KeyCode::Keypad(2)},
    {Ev::Kp3, KeyCode::Keypad(3)},
    {Ev::Kp4, KeyCode::Keypad(4)},
    {Ev::Kp5, KeyCode::Keypad(5)},
    {Ev::Kp6, KeyCode::Keypad(6)},
    {Ev::Kp7, KeyCode::Keypad(7)},
    {Ev::Kp8, KeyCode::Keypad(8)},
    {Ev::Kp9, KeyCode::Keypad(9)},
    {Ev::KpSlash, KeyCode::Divide},
    {Ev::KpAsterisk, KeyCode::Multiply},
    {Ev::KpMinus, KeyCode::Subtract},
    {Ev::KpPlus, KeyCode::Add},
    {Ev::KpDot, KeyCode::Decimal},
    {Ev::KpEnter, KeyCode::KeypadEnter},

    {Ev::Insert, KeyCode::Insert},
    {Ev::Delete, KeyCode::Delete},
    {Ev::Home, KeyCode::Home},
    {Ev::End, KeyCode::End},
    {Ev::PageUp, KeyCode::Prior},
    {Ev::PageDown, KeyCode::Next},
    {Ev::Left, KeyCode::Left},
    {Ev::Right, KeyCode::Right},
    {Ev::Up, KeyCode::Up},
    {Ev::Down, KeyCode::Down},

    {Ev::Mute, KeyCode::VolumeMute},
    {Ev::VolumeDown, KeyCode::VolumeDown},
    {Ev::VolumeUp, KeyCode::VolumeUp},
    {Ev::PlayPause, KeyCode::MediaPlayPause},
    {Ev::PreviousSong, KeyCode::MediaPrev},
    {Ev::NextSong, KeyCode::MediaNext},

    // Keys the table leaves out keep their own virtual-key code, so that they
    // add nothing.
    {Ev::Compose, KeyCode::Apps},
    {Ev::Menu, KeyCode::Apps},
    {Ev::Calc, KeyCode::LaunchApp2},
    {Ev::StopCd, KeyCode::MediaStop},
    {Ev::Sleep, KeyCode::Sleep},
    {Ev::Help, KeyCode::Help},
    {Ev::Select, KeyCode::Select},
    {Ev::Clear, KeyCode::Clear},
    {Ev::KpEqual, KeyCode::NumpadEqual},
    {Ev::KpComma, KeyCode::KeypadSeparator},
    {Ev::KpJpComma, KeyCode::KeypadSeparator},
    {Ev::Hangeul, KeyCode::Kana},
    {Ev::Hanja, KeyCode::Hanja},
    {Ev::Henkan, KeyCode::Convert},
    {Ev::Muhenkan, KeyCode::NonConvert},
    {Ev::Back, KeyCode::BrowserBack},
    {Ev::Forward, KeyCode::BrowserForward},
    {Ev::Refresh, KeyCode::BrowserRefresh},
    {Ev::Stop, KeyCode::BrowserStop},
    {Ev::Search, KeyCode::BrowserSearch},
    {Ev::Bookmarks, KeyCode::BrowserFavorites},
    {Ev::Homepage, KeyCode::BrowserHome},
    {Ev::Mail, KeyCode::LaunchMail},
    {Ev::Email, KeyCode::LaunchMail},
    {Ev::Media, KeyCode::LaunchMediaSelect},
    {Ev::Computer, KeyCode::LaunchApp1},
}));
// A native number entered twice stops the build. The reverse is allowed: several native numbers
// may share a code, as 42 and 54 both give Shift.
static_assert(HasDistinctKeys(kEvdevKeys));

// Shift, Ctrl and Alt by side give the generic codes, as the Windows hook
// reports them; every other virtual-key code is its own.
constexpr auto kWindowsKeys = SortedTable(std::to_array<TKeyPair>({
    {KeyCode::LeftShift, KeyCode::Shift},
    {KeyCode::RightShift, KeyCode::Shift},
    {KeyCode::LeftCtrl, KeyCode::Ctrl},
    {KeyCode::RightCtrl, KeyCode::Ctrl},
    {KeyCode::LeftAlt, KeyCode::Alt},
    {KeyCode::RightAlt, KeyCode::Alt},
}));
// This also holds only while the six sided modifier codes in KeyCode differ from one another.
static_assert(HasDistinctKeys(kWindowsKeys));

} // namespace

// Translates a kernel key number, trying the computed runs before the table. A number found in
// neither gives KeyCode::None.
std::uint16_t KeyCodeFromEvdev(std::uint32_t evdevCode) {
    // The runs the kernel numbers in order; the digits' 0 comes after 9 as on the
    // keyboard.
    if (evdevCode >= Ev::Digit1 && evdevCode < Ev::Digit0) {
        // Evdev 2 gives 2 - 2 + 1 = 1 and 10 gives 9. Number 11 is outside the test and finds its
        // 0 in the table.
        return KeyCode::Digit(static_cast<int>(evdevCode - Ev::Digit1) + 1);
    }
    if (evdevCode >= Ev::F1 && evdevCode <= Ev::F10) {
        // Evdev 59 gives F1 and 68 gives F10.
        return KeyCode::Function(static_cast<int>(evdevCode - Ev::F1) + 1);
    }
    if (evdevCode >= Ev::F13 && evdevCode <= Ev::F24) {
        // Evdev 183 gives F13 and 194 gives F24.
        return KeyCode::Function(static_cast<int>(evdevCode - Ev::F13) + 13);
    }
    return Lookup(kEvdevKeys, evdevCode, KeyCode::None);
}

// Translates a Windows virtual key. The extended flag matters for Enter alone; with other keys it
// is ignored.
std::uint16_t KeyCodeFromWindows(std::uint32_t virtualKey, bool extended) {
    // Anything wider than a byte is no virtual key; cutting it down could name a
    // table key.
    if (virtualKey > KeyCode::LastVirtualKey) {
        // For example, 0x1000D cut to 16 bits would be 13, the code of Enter.
        return KeyCode::None;
    }
    const auto code = static_cast<std::uint16_t>(virtualKey);
    // Windows reports both Enter keys with the same virtual key, and only the extended flag tells
    // the keypad's one apart. This has to come before the lookup, which would return plain Enter
    // for both. HandleKeyEvent makes the same choice for a notification that still carries plain
    // Enter with its Extended flag set.
    if (code == KeyCode::Enter) {
        return extended ? KeyCode::KeypadEnter : KeyCode::Enter;
    }
    // The code is passed as its own fallback, so only the sided modifiers change. A virtual key
    // that the key table doesn't know therefore passes through; TBurstReader, for one, drops such
    // a code when it finds no key for it.
    return Lookup(kWindowsKeys, code, code);
}

namespace {

// Letters, digits and function keys are all written out, since macOS numbers none of these groups
// in a usable order. As with the evdev letters, a number means a place on the US keyboard, not the
// character that the user's layout prints there. The order of the entries is free because
// SortedTable puts them in order.
constexpr auto kMacKeys = SortedTable(std::to_array<TKeyPair>({
    {Mac::A, KeyCode::Letter('A')},
    {Mac::B, KeyCode::Letter('B')},
    {Mac::C, KeyCode::Letter('C')},
    {Mac::D, KeyCode::Letter('D')},
    {Mac::E, KeyCode::Letter('E')},
    {Mac::F, KeyCode::Letter('F')},
    {Mac::G, KeyCode::Letter('G')},
    {Mac::H, KeyCode::Letter('H')},
    {Mac::I, KeyCode::Letter('I')},
    {Mac::J, KeyCode::Letter('J')},
    {Mac::K, KeyCode::Letter('K')},
    {Mac::L, KeyCode::Letter('L')},
    {Mac::M, KeyCode::Letter('M')},
    {Mac::N, KeyCode::Letter('N')},
    {Mac::O, KeyCode::Letter('O')},
    {Mac::P, KeyCode::Letter('P')},
    {Mac::Q, KeyCode::Letter('Q')},
    {Mac::R, KeyCode::Letter('R')},
    {Mac::S, KeyCode::Letter('S')},
    {Mac::T, KeyCode::Letter('T')},
    {Mac::U, KeyCode::Letter('U')},
    {Mac::V, KeyCode::Letter('V')},
    {Mac::W, KeyCode::Letter('W')},
    {Mac::X, KeyCode::Letter('X')},
    {Mac::Y, KeyCode::Letter('Y')},
    {Mac::Z, KeyCode::Letter('Z')},

    {Mac::Digit0, KeyCode::Digit(0)},
    {Mac::Digit1, KeyCode::Digit(1)},
    {Mac::Digit2, KeyCode::Digit(2)},
    {Mac::Digit3, KeyCode::Digit(3)},
    {Mac::Digit4, KeyCode::Digit(4)},
    {Mac::Digit5, KeyCode::Digit(5)},
    {Mac::Digit6, KeyCode::Digit(6)},
    {Mac::Digit7, KeyCode::Digit(7)},
    {Mac::Digit8, KeyCode::Digit(8)},
    {Mac::Digit9, KeyCode::Digit(9)},

    {Mac::Equal, KeyCode::Plus},
    {Mac::Minus, KeyCode::Minus},
    {Mac::LeftBracket, KeyCode::LeftBracket},
    {Mac::RightBracket, KeyCode::RightBracket},
    {Mac::Quote, KeyCode::Quote},
    {Mac::Semicolon, KeyCode::Semicolon},
    {Mac::Backslash, KeyCode::Backslash},
    {Mac::Comma, KeyCode::Comma},
    {Mac::Period, KeyCode::Period},
    {Mac::Slash, KeyCode::Slash},
    {Mac::Grave, KeyCode::Grave},
    {Mac::IsoSection, KeyCode::Oem102},

    {Mac::Return, KeyCode::Enter},
    {Mac::Tab, KeyCode::Tab},
    {Mac::Space, KeyCode::Space},
    {Mac::Delete, KeyCode::Back},
    {Mac::Escape, KeyCode::Escape},
    {Mac::CapsLock, KeyCode::Capital},

    // Command plays the Windows key's part; Shift, Control and Option are the
    // generic modifiers.
    {Mac::Command, KeyCode::LeftWin},
    {Mac::RightCommand, KeyCode::RightWin},
    {Mac::Shift, KeyCode::Shift},
    {Mac::RightShift, KeyCode::Shift},
    {Mac::Control, KeyCode::Ctrl},
    {Mac::RightControl, KeyCode::Ctrl},
    {Mac::Option, KeyCode::Alt},
    {Mac::RightOption, KeyCode::Alt},

    {Mac::F1, KeyCode::Function(1)},
    {Mac::F2, KeyCode::Function(2)},
    {Mac::F3, KeyCode::Function(3)},
    {Mac::F4, KeyCode::Function(4)},
    {Mac::F5, KeyCode::Function(5)},
    {Mac::F6, KeyCode::Function(6)},
    {Mac::F7, KeyCode::Function(7)},
    {Mac::F8, KeyCode::Function(8)},
    {Mac::F9, KeyCode::Function(9)},
    {Mac::F10, KeyCode::Function(10)},
    {Mac::F11, KeyCode::Function(11)},
    {Mac::F12, KeyCode::Function(12)},
    {Mac::F13, KeyCode::Function(13)},
    {Mac::F14, KeyCode::Function(14)},
    {Mac::F15, KeyCode::Function(15)},
    {Mac::F16, KeyCode::Function(16)},
    {Mac::F17, KeyCode::Function(17)},
    {Mac::F18, KeyCode::Function(18)},
    {Mac::F19, KeyCode::Function(19)},
    {Mac::F20, KeyCode::Function(20)},

    {Mac::Keypad0, KeyCode::Keypad(0)},
    {Mac::Keypad1, KeyCode::Keypad(1)},
    {Mac::Keypad2, KeyCode::Keypad(2)},
    {Mac::Keypad3, KeyCode::Keypad(3)},
    {Mac::Keypad4, KeyCode::Keypad(4)},
    {Mac::Keypad5, KeyCode::Keypad(5)},
    {Mac::Keypad6, KeyCode::Keypad(6)},
    {Mac::Keypad7, KeyCode::Keypad(7)},
    {Mac::Keypad8, KeyCode::Keypad(8)},
    {Mac::Keypad9, KeyCode::Keypad(9)},
    {Mac::KeypadDecimal, KeyCode::Decimal},
    {Mac::KeypadMultiply, KeyCode::Multiply},
    {Mac::KeypadPlus, KeyCode::Add},
    {Mac::KeypadMinus, KeyCode::Subtract},
    {Mac::KeypadDivide, KeyCode::Divide},
    {Mac::KeypadEnter, KeyCode::KeypadEnter},
    // Clear sits where PC keyboards have Num Lock.
    {Mac::KeypadClear, KeyCode::NumLock},

    {Mac::Help, KeyCode::Insert},
    {Mac::ForwardDelete, KeyCode::Delete},
    {Mac::Home, KeyCode::Home},
    {Mac::End, KeyCode::End},
    {Mac::PageUp, KeyCode::Prior},
    {Mac::PageDown, KeyCode::Next},
    {Mac::LeftArrow, KeyCode::Left},
    {Mac::RightArrow, KeyCode::Right},
    {Mac::UpArrow, KeyCode::Up},
    {Mac::DownArrow, KeyCode::Down},

    {Mac::Mute, KeyCode::VolumeMute},
    {Mac::VolumeUp, KeyCode::VolumeUp},
    {Mac::VolumeDown, KeyCode::VolumeDown},

    // Keys the table leaves out keep their own virtual-key code, so that they
    // add nothing.
    {Mac::ContextualMenu, KeyCode::Apps},
    {Mac::KeypadEquals, KeyCode::NumpadEqual},
    {Mac::JisKeypadComma, KeyCode::KeypadSeparator},
    {Mac::JisKana, KeyCode::Kana},
}));
// Catches a new entry that reuses a number already taken, which is easy to do in a table grouped
// by kind rather than by number.
static_assert(HasDistinctKeys(kMacKeys));

} // namespace

// Translates a macOS virtual key code through the table alone, with no computed runs before it.
std::uint16_t KeyCodeFromMac(std::uint32_t virtualKeyCode) {
    // Code 0x34 falls between Delete (0x33) and Escape (0x35) and has no entry, so it gives
    // KeyCode::None. So does 0x7F, which lies past the last entry, UpArrow at 0x7E.
    return Lookup(kMacKeys, virtualKeyCode, KeyCode::None);
}
