#include "capture/key_translation.h"

namespace {

// Windows virtual-key codes: the key table's numbering below 256.
namespace Vk {
constexpr std::uint16_t None = 0;
constexpr std::uint16_t Back = 8;
constexpr std::uint16_t Tab = 9;
constexpr std::uint16_t Clear = 12;
constexpr std::uint16_t Return = 13;
constexpr std::uint16_t Shift = 16;
constexpr std::uint16_t Control = 17;
constexpr std::uint16_t Menu = 18; // Alt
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
constexpr std::uint16_t Snapshot = 44; // Print Screen
constexpr std::uint16_t Insert = 45;
constexpr std::uint16_t Delete = 46;
constexpr std::uint16_t Help = 47;
constexpr std::uint16_t Digit0 = 48;  // '0' to '9' follow
constexpr std::uint16_t LetterA = 65; // 'A' to 'Z' follow
constexpr std::uint16_t LeftWin = 91;
constexpr std::uint16_t RightWin = 92;
constexpr std::uint16_t Apps = 93;
constexpr std::uint16_t Sleep = 95;
constexpr std::uint16_t Numpad0 = 96; // keypad 0 to 9 follow
constexpr std::uint16_t Multiply = 106;
constexpr std::uint16_t Add = 107;
constexpr std::uint16_t Separator = 108;
constexpr std::uint16_t Subtract = 109;
constexpr std::uint16_t Decimal = 110;
constexpr std::uint16_t Divide = 111;
constexpr std::uint16_t F1 = 112; // F1 to F24 follow
constexpr std::uint16_t NumLock = 144;
constexpr std::uint16_t Scroll = 145;
constexpr std::uint16_t NumpadEqual = 146; // VK_OEM_NEC_EQUAL, the keypad's "="
constexpr std::uint16_t LeftShift = 160;
constexpr std::uint16_t RightShift = 161;
constexpr std::uint16_t LeftControl = 162;
constexpr std::uint16_t RightControl = 163;
constexpr std::uint16_t LeftMenu = 164;
constexpr std::uint16_t RightMenu = 165;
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
constexpr std::uint16_t MediaNext = 176;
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
constexpr std::uint16_t Oem102 = 226; // the extra key beside left Shift
constexpr std::uint32_t Last = 255;   // virtual-key codes are one byte
} // namespace Vk

// The key table's own code for Enter on the keypad.
constexpr std::uint16_t kKeypadEnter = 10000;

constexpr std::uint16_t Digit(int n) {
    return static_cast<std::uint16_t>(Vk::Digit0 + n);
}
constexpr std::uint16_t Letter(char upper) {
    return static_cast<std::uint16_t>(Vk::LetterA + (upper - 'A'));
}
constexpr std::uint16_t Keypad(int n) {
    return static_cast<std::uint16_t>(Vk::Numpad0 + n);
}
constexpr std::uint16_t Function(int n) {
    return static_cast<std::uint16_t>(Vk::F1 + n - 1);
}

// Linux evdev key codes (the kernel's input event numbering).
namespace Ev {
constexpr std::uint32_t Esc = 1;
constexpr std::uint32_t Digit1 = 2; // 1 to 9 follow, then 0 at 11
constexpr std::uint32_t Digit0 = 11;
constexpr std::uint32_t Minus = 12;
constexpr std::uint32_t Equal = 13;
constexpr std::uint32_t Backspace = 14;
constexpr std::uint32_t Tab = 15;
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
constexpr std::uint32_t F10 = 68;
constexpr std::uint32_t NumLock = 69;
constexpr std::uint32_t ScrollLock = 70;
constexpr std::uint32_t Kp7 = 71, Kp8 = 72, Kp9 = 73, KpMinus = 74, Kp4 = 75, Kp5 = 76, Kp6 = 77,
                        KpPlus = 78, Kp1 = 79, Kp2 = 80, Kp3 = 81, Kp0 = 82, KpDot = 83;
constexpr std::uint32_t Key102nd = 86;
constexpr std::uint32_t F11 = 87;
constexpr std::uint32_t F12 = 88;
constexpr std::uint32_t Henkan = 92;
constexpr std::uint32_t Muhenkan = 94;
constexpr std::uint32_t KpJpComma = 95;
constexpr std::uint32_t KpEnter = 96;
constexpr std::uint32_t RightCtrl = 97;
constexpr std::uint32_t KpSlash = 98;
constexpr std::uint32_t SysRq = 99; // Print Screen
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
constexpr std::uint32_t Hangeul = 122;
constexpr std::uint32_t Hanja = 123;
constexpr std::uint32_t LeftMeta = 125;
constexpr std::uint32_t RightMeta = 126;
constexpr std::uint32_t Compose = 127; // the menu key of PC keyboards
constexpr std::uint32_t Stop = 128;
constexpr std::uint32_t Help = 138;
constexpr std::uint32_t Menu = 139;
constexpr std::uint32_t Calc = 140;
constexpr std::uint32_t Sleep = 142;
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
constexpr std::uint32_t F13 = 183; // F13 to F24 follow
constexpr std::uint32_t F24 = 194;
constexpr std::uint32_t PrintKey = 210;
constexpr std::uint32_t Email = 215;
constexpr std::uint32_t Search = 217;
constexpr std::uint32_t Media = 226;
constexpr std::uint32_t Select = 0x161;
constexpr std::uint32_t Clear = 0x163;
} // namespace Ev

// macOS virtual key codes (kVK_ constants). The ANSI ones name a position on a US keyboard.
namespace Mac {
constexpr std::uint32_t A = 0x00, S = 0x01, D = 0x02, F = 0x03, H = 0x04, G = 0x05, Z = 0x06,
                        X = 0x07, C = 0x08, V = 0x09;
constexpr std::uint32_t IsoSection = 0x0A;
constexpr std::uint32_t B = 0x0B, Q = 0x0C, W = 0x0D, E = 0x0E, R = 0x0F, Y = 0x10, T = 0x11;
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
constexpr std::uint32_t RightCommand = 0x36;
constexpr std::uint32_t Command = 0x37;
constexpr std::uint32_t Shift = 0x38;
constexpr std::uint32_t CapsLock = 0x39;
constexpr std::uint32_t Option = 0x3A;
constexpr std::uint32_t Control = 0x3B;
constexpr std::uint32_t RightShift = 0x3C;
constexpr std::uint32_t RightOption = 0x3D;
constexpr std::uint32_t RightControl = 0x3E;
constexpr std::uint32_t F17 = 0x40;
constexpr std::uint32_t KeypadDecimal = 0x41;
constexpr std::uint32_t KeypadMultiply = 0x43;
constexpr std::uint32_t KeypadPlus = 0x45;
constexpr std::uint32_t KeypadClear = 0x47;
constexpr std::uint32_t VolumeUp = 0x48;
constexpr std::uint32_t VolumeDown = 0x49;
constexpr std::uint32_t Mute = 0x4A;
constexpr std::uint32_t KeypadDivide = 0x4B;
constexpr std::uint32_t KeypadEnter = 0x4C;
constexpr std::uint32_t KeypadMinus = 0x4E;
constexpr std::uint32_t F18 = 0x4F, F19 = 0x50;
constexpr std::uint32_t KeypadEquals = 0x51;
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

} // namespace

std::uint16_t KeyCodeFromEvdev(std::uint32_t evdevCode) {
    // The runs the kernel numbers in order; the digits' 0 comes after 9 as on the keyboard.
    if (evdevCode >= Ev::Digit1 && evdevCode < Ev::Digit0) {
        return Digit(static_cast<int>(evdevCode - Ev::Digit1) + 1);
    }
    if (evdevCode >= Ev::F1 && evdevCode <= Ev::F10) {
        return Function(static_cast<int>(evdevCode - Ev::F1) + 1);
    }
    if (evdevCode >= Ev::F13 && evdevCode <= Ev::F24) {
        return Function(static_cast<int>(evdevCode - Ev::F13) + 13);
    }
    switch (evdevCode) {
    case Ev::Digit0:
        return Digit(0);
    case Ev::Q:
        return Letter('Q');
    case Ev::W:
        return Letter('W');
    case Ev::E:
        return Letter('E');
    case Ev::R:
        return Letter('R');
    case Ev::T:
        return Letter('T');
    case Ev::Y:
        return Letter('Y');
    case Ev::U:
        return Letter('U');
    case Ev::I:
        return Letter('I');
    case Ev::O:
        return Letter('O');
    case Ev::P:
        return Letter('P');
    case Ev::A:
        return Letter('A');
    case Ev::S:
        return Letter('S');
    case Ev::D:
        return Letter('D');
    case Ev::F:
        return Letter('F');
    case Ev::G:
        return Letter('G');
    case Ev::H:
        return Letter('H');
    case Ev::J:
        return Letter('J');
    case Ev::K:
        return Letter('K');
    case Ev::L:
        return Letter('L');
    case Ev::Z:
        return Letter('Z');
    case Ev::X:
        return Letter('X');
    case Ev::C:
        return Letter('C');
    case Ev::V:
        return Letter('V');
    case Ev::B:
        return Letter('B');
    case Ev::N:
        return Letter('N');
    case Ev::M:
        return Letter('M');

    case Ev::Esc:
        return Vk::Escape;
    case Ev::Minus:
        return Vk::Minus;
    case Ev::Equal:
        return Vk::Plus;
    case Ev::Backspace:
        return Vk::Back;
    case Ev::Tab:
        return Vk::Tab;
    case Ev::LeftBrace:
        return Vk::LeftBracket;
    case Ev::RightBrace:
        return Vk::RightBracket;
    case Ev::Enter:
        return Vk::Return;
    case Ev::Semicolon:
        return Vk::Semicolon;
    case Ev::Apostrophe:
        return Vk::Quote;
    case Ev::Grave:
        return Vk::Grave;
    case Ev::Backslash:
        return Vk::Backslash;
    case Ev::Comma:
        return Vk::Comma;
    case Ev::Dot:
        return Vk::Period;
    case Ev::Slash:
        return Vk::Slash;
    case Ev::Space:
        return Vk::Space;
    case Ev::CapsLock:
        return Vk::Capital;
    case Ev::Key102nd:
        return Vk::Oem102;

    // Modifiers: generic Shift, Ctrl and Alt, as the Windows hook reports them.
    case Ev::LeftShift:
    case Ev::RightShift:
        return Vk::Shift;
    case Ev::LeftCtrl:
    case Ev::RightCtrl:
        return Vk::Control;
    case Ev::LeftAlt:
    case Ev::RightAlt:
        return Vk::Menu;
    case Ev::LeftMeta:
        return Vk::LeftWin;
    case Ev::RightMeta:
        return Vk::RightWin;

    case Ev::F11:
        return Function(11);
    case Ev::F12:
        return Function(12);

    case Ev::NumLock:
        return Vk::NumLock;
    case Ev::ScrollLock:
        return Vk::Scroll;
    case Ev::Pause:
        return Vk::Pause;
    case Ev::SysRq:
        return Vk::Snapshot;
    case Ev::PrintKey:
        return Vk::Print;

    // The keypad by position, whatever Num Lock says.
    case Ev::Kp0:
        return Keypad(0);
    case Ev::Kp1:
        return Keypad(1);
    case Ev::Kp2:
        return Keypad(2);
    case Ev::Kp3:
        return Keypad(3);
    case Ev::Kp4:
        return Keypad(4);
    case Ev::Kp5:
        return Keypad(5);
    case Ev::Kp6:
        return Keypad(6);
    case Ev::Kp7:
        return Keypad(7);
    case Ev::Kp8:
        return Keypad(8);
    case Ev::Kp9:
        return Keypad(9);
    case Ev::KpSlash:
        return Vk::Divide;
    case Ev::KpAsterisk:
        return Vk::Multiply;
    case Ev::KpMinus:
        return Vk::Subtract;
    case Ev::KpPlus:
        return Vk::Add;
    case Ev::KpDot:
        return Vk::Decimal;
    case Ev::KpEnter:
        return kKeypadEnter;

    case Ev::Insert:
        return Vk::Insert;
    case Ev::Delete:
        return Vk::Delete;
    case Ev::Home:
        return Vk::Home;
    case Ev::End:
        return Vk::End;
    case Ev::PageUp:
        return Vk::Prior;
    case Ev::PageDown:
        return Vk::Next;
    case Ev::Left:
        return Vk::Left;
    case Ev::Right:
        return Vk::Right;
    case Ev::Up:
        return Vk::Up;
    case Ev::Down:
        return Vk::Down;

    case Ev::Mute:
        return Vk::VolumeMute;
    case Ev::VolumeDown:
        return Vk::VolumeDown;
    case Ev::VolumeUp:
        return Vk::VolumeUp;
    case Ev::PlayPause:
        return Vk::MediaPlayPause;
    case Ev::PreviousSong:
        return Vk::MediaPrev;
    case Ev::NextSong:
        return Vk::MediaNext;

    // Keys the table leaves out keep their own virtual-key code, so that they add nothing.
    case Ev::Compose:
    case Ev::Menu:
        return Vk::Apps;
    case Ev::Calc:
        return Vk::LaunchApp2;
    case Ev::StopCd:
        return Vk::MediaStop;
    case Ev::Sleep:
        return Vk::Sleep;
    case Ev::Help:
        return Vk::Help;
    case Ev::Select:
        return Vk::Select;
    case Ev::Clear:
        return Vk::Clear;
    case Ev::KpEqual:
        return Vk::NumpadEqual;
    case Ev::KpComma:
    case Ev::KpJpComma:
        return Vk::Separator;
    case Ev::Hangeul:
        return Vk::Kana;
    case Ev::Hanja:
        return Vk::Hanja;
    case Ev::Henkan:
        return Vk::Convert;
    case Ev::Muhenkan:
        return Vk::NonConvert;
    case Ev::Back:
        return Vk::BrowserBack;
    case Ev::Forward:
        return Vk::BrowserForward;
    case Ev::Refresh:
        return Vk::BrowserRefresh;
    case Ev::Stop:
        return Vk::BrowserStop;
    case Ev::Search:
        return Vk::BrowserSearch;
    case Ev::Bookmarks:
        return Vk::BrowserFavorites;
    case Ev::Homepage:
        return Vk::BrowserHome;
    case Ev::Mail:
    case Ev::Email:
        return Vk::LaunchMail;
    case Ev::Media:
        return Vk::LaunchMediaSelect;
    case Ev::Computer:
        return Vk::LaunchApp1;
    default:
        return Vk::None;
    }
}

std::uint16_t KeyCodeFromWindows(std::uint32_t virtualKey, bool extended) {
    // Anything wider than a byte is no virtual key; cutting it down could name a table key.
    if (virtualKey > Vk::Last) {
        return Vk::None;
    }
    const auto code = static_cast<std::uint16_t>(virtualKey);
    switch (code) {
    case Vk::Return:
        return extended ? kKeypadEnter : Vk::Return;
    case Vk::LeftShift:
    case Vk::RightShift:
        return Vk::Shift;
    case Vk::LeftControl:
    case Vk::RightControl:
        return Vk::Control;
    case Vk::LeftMenu:
    case Vk::RightMenu:
        return Vk::Menu;
    default:
        return code;
    }
}

std::uint16_t KeyCodeFromMac(std::uint32_t virtualKeyCode) {
    switch (virtualKeyCode) {
    case Mac::A:
        return Letter('A');
    case Mac::B:
        return Letter('B');
    case Mac::C:
        return Letter('C');
    case Mac::D:
        return Letter('D');
    case Mac::E:
        return Letter('E');
    case Mac::F:
        return Letter('F');
    case Mac::G:
        return Letter('G');
    case Mac::H:
        return Letter('H');
    case Mac::I:
        return Letter('I');
    case Mac::J:
        return Letter('J');
    case Mac::K:
        return Letter('K');
    case Mac::L:
        return Letter('L');
    case Mac::M:
        return Letter('M');
    case Mac::N:
        return Letter('N');
    case Mac::O:
        return Letter('O');
    case Mac::P:
        return Letter('P');
    case Mac::Q:
        return Letter('Q');
    case Mac::R:
        return Letter('R');
    case Mac::S:
        return Letter('S');
    case Mac::T:
        return Letter('T');
    case Mac::U:
        return Letter('U');
    case Mac::V:
        return Letter('V');
    case Mac::W:
        return Letter('W');
    case Mac::X:
        return Letter('X');
    case Mac::Y:
        return Letter('Y');
    case Mac::Z:
        return Letter('Z');

    case Mac::Digit0:
        return Digit(0);
    case Mac::Digit1:
        return Digit(1);
    case Mac::Digit2:
        return Digit(2);
    case Mac::Digit3:
        return Digit(3);
    case Mac::Digit4:
        return Digit(4);
    case Mac::Digit5:
        return Digit(5);
    case Mac::Digit6:
        return Digit(6);
    case Mac::Digit7:
        return Digit(7);
    case Mac::Digit8:
        return Digit(8);
    case Mac::Digit9:
        return Digit(9);

    case Mac::Equal:
        return Vk::Plus;
    case Mac::Minus:
        return Vk::Minus;
    case Mac::LeftBracket:
        return Vk::LeftBracket;
    case Mac::RightBracket:
        return Vk::RightBracket;
    case Mac::Quote:
        return Vk::Quote;
    case Mac::Semicolon:
        return Vk::Semicolon;
    case Mac::Backslash:
        return Vk::Backslash;
    case Mac::Comma:
        return Vk::Comma;
    case Mac::Period:
        return Vk::Period;
    case Mac::Slash:
        return Vk::Slash;
    case Mac::Grave:
        return Vk::Grave;
    case Mac::IsoSection:
        return Vk::Oem102;

    case Mac::Return:
        return Vk::Return;
    case Mac::Tab:
        return Vk::Tab;
    case Mac::Space:
        return Vk::Space;
    case Mac::Delete:
        return Vk::Back;
    case Mac::Escape:
        return Vk::Escape;
    case Mac::CapsLock:
        return Vk::Capital;

    // Command plays the Windows key's part; Shift, Control and Option are the generic modifiers.
    case Mac::Command:
        return Vk::LeftWin;
    case Mac::RightCommand:
        return Vk::RightWin;
    case Mac::Shift:
    case Mac::RightShift:
        return Vk::Shift;
    case Mac::Control:
    case Mac::RightControl:
        return Vk::Control;
    case Mac::Option:
    case Mac::RightOption:
        return Vk::Menu;

    case Mac::F1:
        return Function(1);
    case Mac::F2:
        return Function(2);
    case Mac::F3:
        return Function(3);
    case Mac::F4:
        return Function(4);
    case Mac::F5:
        return Function(5);
    case Mac::F6:
        return Function(6);
    case Mac::F7:
        return Function(7);
    case Mac::F8:
        return Function(8);
    case Mac::F9:
        return Function(9);
    case Mac::F10:
        return Function(10);
    case Mac::F11:
        return Function(11);
    case Mac::F12:
        return Function(12);
    case Mac::F13:
        return Function(13);
    case Mac::F14:
        return Function(14);
    case Mac::F15:
        return Function(15);
    case Mac::F16:
        return Function(16);
    case Mac::F17:
        return Function(17);
    case Mac::F18:
        return Function(18);
    case Mac::F19:
        return Function(19);
    case Mac::F20:
        return Function(20);

    case Mac::Keypad0:
        return Keypad(0);
    case Mac::Keypad1:
        return Keypad(1);
    case Mac::Keypad2:
        return Keypad(2);
    case Mac::Keypad3:
        return Keypad(3);
    case Mac::Keypad4:
        return Keypad(4);
    case Mac::Keypad5:
        return Keypad(5);
    case Mac::Keypad6:
        return Keypad(6);
    case Mac::Keypad7:
        return Keypad(7);
    case Mac::Keypad8:
        return Keypad(8);
    case Mac::Keypad9:
        return Keypad(9);
    case Mac::KeypadDecimal:
        return Vk::Decimal;
    case Mac::KeypadMultiply:
        return Vk::Multiply;
    case Mac::KeypadPlus:
        return Vk::Add;
    case Mac::KeypadMinus:
        return Vk::Subtract;
    case Mac::KeypadDivide:
        return Vk::Divide;
    case Mac::KeypadEnter:
        return kKeypadEnter;
    // Clear sits where PC keyboards have Num Lock.
    case Mac::KeypadClear:
        return Vk::NumLock;

    case Mac::Help:
        return Vk::Insert;
    case Mac::ForwardDelete:
        return Vk::Delete;
    case Mac::Home:
        return Vk::Home;
    case Mac::End:
        return Vk::End;
    case Mac::PageUp:
        return Vk::Prior;
    case Mac::PageDown:
        return Vk::Next;
    case Mac::LeftArrow:
        return Vk::Left;
    case Mac::RightArrow:
        return Vk::Right;
    case Mac::UpArrow:
        return Vk::Up;
    case Mac::DownArrow:
        return Vk::Down;

    case Mac::Mute:
        return Vk::VolumeMute;
    case Mac::VolumeUp:
        return Vk::VolumeUp;
    case Mac::VolumeDown:
        return Vk::VolumeDown;

    // Keys the table leaves out keep their own virtual-key code, so that they add nothing.
    case Mac::ContextualMenu:
        return Vk::Apps;
    case Mac::KeypadEquals:
        return Vk::NumpadEqual;
    case Mac::JisKeypadComma:
        return Vk::Separator;
    case Mac::JisKana:
        return Vk::Kana;
    default:
        return Vk::None;
    }
}
