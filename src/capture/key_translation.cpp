#include "capture/key_translation.h"

#include "keys/key_codes.h"

namespace {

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
        return KeyCode::Digit(static_cast<int>(evdevCode - Ev::Digit1) + 1);
    }
    if (evdevCode >= Ev::F1 && evdevCode <= Ev::F10) {
        return KeyCode::Function(static_cast<int>(evdevCode - Ev::F1) + 1);
    }
    if (evdevCode >= Ev::F13 && evdevCode <= Ev::F24) {
        return KeyCode::Function(static_cast<int>(evdevCode - Ev::F13) + 13);
    }
    switch (evdevCode) {
    case Ev::Digit0:
        return KeyCode::Digit(0);
    case Ev::Q:
        return KeyCode::Letter('Q');
    case Ev::W:
        return KeyCode::Letter('W');
    case Ev::E:
        return KeyCode::Letter('E');
    case Ev::R:
        return KeyCode::Letter('R');
    case Ev::T:
        return KeyCode::Letter('T');
    case Ev::Y:
        return KeyCode::Letter('Y');
    case Ev::U:
        return KeyCode::Letter('U');
    case Ev::I:
        return KeyCode::Letter('I');
    case Ev::O:
        return KeyCode::Letter('O');
    case Ev::P:
        return KeyCode::Letter('P');
    case Ev::A:
        return KeyCode::Letter('A');
    case Ev::S:
        return KeyCode::Letter('S');
    case Ev::D:
        return KeyCode::Letter('D');
    case Ev::F:
        return KeyCode::Letter('F');
    case Ev::G:
        return KeyCode::Letter('G');
    case Ev::H:
        return KeyCode::Letter('H');
    case Ev::J:
        return KeyCode::Letter('J');
    case Ev::K:
        return KeyCode::Letter('K');
    case Ev::L:
        return KeyCode::Letter('L');
    case Ev::Z:
        return KeyCode::Letter('Z');
    case Ev::X:
        return KeyCode::Letter('X');
    case Ev::C:
        return KeyCode::Letter('C');
    case Ev::V:
        return KeyCode::Letter('V');
    case Ev::B:
        return KeyCode::Letter('B');
    case Ev::N:
        return KeyCode::Letter('N');
    case Ev::M:
        return KeyCode::Letter('M');

    case Ev::Esc:
        return KeyCode::Escape;
    case Ev::Minus:
        return KeyCode::Minus;
    case Ev::Equal:
        return KeyCode::Plus;
    case Ev::Backspace:
        return KeyCode::Back;
    case Ev::Tab:
        return KeyCode::Tab;
    case Ev::LeftBrace:
        return KeyCode::LeftBracket;
    case Ev::RightBrace:
        return KeyCode::RightBracket;
    case Ev::Enter:
        return KeyCode::Enter;
    case Ev::Semicolon:
        return KeyCode::Semicolon;
    case Ev::Apostrophe:
        return KeyCode::Quote;
    case Ev::Grave:
        return KeyCode::Grave;
    case Ev::Backslash:
        return KeyCode::Backslash;
    case Ev::Comma:
        return KeyCode::Comma;
    case Ev::Dot:
        return KeyCode::Period;
    case Ev::Slash:
        return KeyCode::Slash;
    case Ev::Space:
        return KeyCode::Space;
    case Ev::CapsLock:
        return KeyCode::Capital;
    case Ev::Key102nd:
        return KeyCode::Oem102;

    // Modifiers: generic Shift, Ctrl and Alt, as the Windows hook reports them.
    case Ev::LeftShift:
    case Ev::RightShift:
        return KeyCode::Shift;
    case Ev::LeftCtrl:
    case Ev::RightCtrl:
        return KeyCode::Ctrl;
    case Ev::LeftAlt:
    case Ev::RightAlt:
        return KeyCode::Alt;
    case Ev::LeftMeta:
        return KeyCode::LeftWin;
    case Ev::RightMeta:
        return KeyCode::RightWin;

    case Ev::F11:
        return KeyCode::Function(11);
    case Ev::F12:
        return KeyCode::Function(12);

    case Ev::NumLock:
        return KeyCode::NumLock;
    case Ev::ScrollLock:
        return KeyCode::Scroll;
    case Ev::Pause:
        return KeyCode::Pause;
    case Ev::SysRq:
        return KeyCode::PrintScreen;
    case Ev::PrintKey:
        return KeyCode::Print;

    // The keypad by position, whatever Num Lock says.
    case Ev::Kp0:
        return KeyCode::Keypad(0);
    case Ev::Kp1:
        return KeyCode::Keypad(1);
    case Ev::Kp2:
        return KeyCode::Keypad(2);
    case Ev::Kp3:
        return KeyCode::Keypad(3);
    case Ev::Kp4:
        return KeyCode::Keypad(4);
    case Ev::Kp5:
        return KeyCode::Keypad(5);
    case Ev::Kp6:
        return KeyCode::Keypad(6);
    case Ev::Kp7:
        return KeyCode::Keypad(7);
    case Ev::Kp8:
        return KeyCode::Keypad(8);
    case Ev::Kp9:
        return KeyCode::Keypad(9);
    case Ev::KpSlash:
        return KeyCode::Divide;
    case Ev::KpAsterisk:
        return KeyCode::Multiply;
    case Ev::KpMinus:
        return KeyCode::Subtract;
    case Ev::KpPlus:
        return KeyCode::Add;
    case Ev::KpDot:
        return KeyCode::Decimal;
    case Ev::KpEnter:
        return KeyCode::KeypadEnter;

    case Ev::Insert:
        return KeyCode::Insert;
    case Ev::Delete:
        return KeyCode::Delete;
    case Ev::Home:
        return KeyCode::Home;
    case Ev::End:
        return KeyCode::End;
    case Ev::PageUp:
        return KeyCode::Prior;
    case Ev::PageDown:
        return KeyCode::Next;
    case Ev::Left:
        return KeyCode::Left;
    case Ev::Right:
        return KeyCode::Right;
    case Ev::Up:
        return KeyCode::Up;
    case Ev::Down:
        return KeyCode::Down;

    case Ev::Mute:
        return KeyCode::VolumeMute;
    case Ev::VolumeDown:
        return KeyCode::VolumeDown;
    case Ev::VolumeUp:
        return KeyCode::VolumeUp;
    case Ev::PlayPause:
        return KeyCode::MediaPlayPause;
    case Ev::PreviousSong:
        return KeyCode::MediaPrev;
    case Ev::NextSong:
        return KeyCode::MediaNext;

    // Keys the table leaves out keep their own virtual-key code, so that they add nothing.
    case Ev::Compose:
    case Ev::Menu:
        return KeyCode::Apps;
    case Ev::Calc:
        return KeyCode::LaunchApp2;
    case Ev::StopCd:
        return KeyCode::MediaStop;
    case Ev::Sleep:
        return KeyCode::Sleep;
    case Ev::Help:
        return KeyCode::Help;
    case Ev::Select:
        return KeyCode::Select;
    case Ev::Clear:
        return KeyCode::Clear;
    case Ev::KpEqual:
        return KeyCode::NumpadEqual;
    case Ev::KpComma:
    case Ev::KpJpComma:
        return KeyCode::KeypadSeparator;
    case Ev::Hangeul:
        return KeyCode::Kana;
    case Ev::Hanja:
        return KeyCode::Hanja;
    case Ev::Henkan:
        return KeyCode::Convert;
    case Ev::Muhenkan:
        return KeyCode::NonConvert;
    case Ev::Back:
        return KeyCode::BrowserBack;
    case Ev::Forward:
        return KeyCode::BrowserForward;
    case Ev::Refresh:
        return KeyCode::BrowserRefresh;
    case Ev::Stop:
        return KeyCode::BrowserStop;
    case Ev::Search:
        return KeyCode::BrowserSearch;
    case Ev::Bookmarks:
        return KeyCode::BrowserFavorites;
    case Ev::Homepage:
        return KeyCode::BrowserHome;
    case Ev::Mail:
    case Ev::Email:
        return KeyCode::LaunchMail;
    case Ev::Media:
        return KeyCode::LaunchMediaSelect;
    case Ev::Computer:
        return KeyCode::LaunchApp1;
    default:
        return KeyCode::None;
    }
}

std::uint16_t KeyCodeFromWindows(std::uint32_t virtualKey, bool extended) {
    // Anything wider than a byte is no virtual key; cutting it down could name a table key.
    if (virtualKey > KeyCode::LastVirtualKey) {
        return KeyCode::None;
    }
    const auto code = static_cast<std::uint16_t>(virtualKey);
    switch (code) {
    case KeyCode::Enter:
        return extended ? KeyCode::KeypadEnter : KeyCode::Enter;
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

std::uint16_t KeyCodeFromMac(std::uint32_t virtualKeyCode) {
    switch (virtualKeyCode) {
    case Mac::A:
        return KeyCode::Letter('A');
    case Mac::B:
        return KeyCode::Letter('B');
    case Mac::C:
        return KeyCode::Letter('C');
    case Mac::D:
        return KeyCode::Letter('D');
    case Mac::E:
        return KeyCode::Letter('E');
    case Mac::F:
        return KeyCode::Letter('F');
    case Mac::G:
        return KeyCode::Letter('G');
    case Mac::H:
        return KeyCode::Letter('H');
    case Mac::I:
        return KeyCode::Letter('I');
    case Mac::J:
        return KeyCode::Letter('J');
    case Mac::K:
        return KeyCode::Letter('K');
    case Mac::L:
        return KeyCode::Letter('L');
    case Mac::M:
        return KeyCode::Letter('M');
    case Mac::N:
        return KeyCode::Letter('N');
    case Mac::O:
        return KeyCode::Letter('O');
    case Mac::P:
        return KeyCode::Letter('P');
    case Mac::Q:
        return KeyCode::Letter('Q');
    case Mac::R:
        return KeyCode::Letter('R');
    case Mac::S:
        return KeyCode::Letter('S');
    case Mac::T:
        return KeyCode::Letter('T');
    case Mac::U:
        return KeyCode::Letter('U');
    case Mac::V:
        return KeyCode::Letter('V');
    case Mac::W:
        return KeyCode::Letter('W');
    case Mac::X:
        return KeyCode::Letter('X');
    case Mac::Y:
        return KeyCode::Letter('Y');
    case Mac::Z:
        return KeyCode::Letter('Z');

    case Mac::Digit0:
        return KeyCode::Digit(0);
    case Mac::Digit1:
        return KeyCode::Digit(1);
    case Mac::Digit2:
        return KeyCode::Digit(2);
    case Mac::Digit3:
        return KeyCode::Digit(3);
    case Mac::Digit4:
        return KeyCode::Digit(4);
    case Mac::Digit5:
        return KeyCode::Digit(5);
    case Mac::Digit6:
        return KeyCode::Digit(6);
    case Mac::Digit7:
        return KeyCode::Digit(7);
    case Mac::Digit8:
        return KeyCode::Digit(8);
    case Mac::Digit9:
        return KeyCode::Digit(9);

    case Mac::Equal:
        return KeyCode::Plus;
    case Mac::Minus:
        return KeyCode::Minus;
    case Mac::LeftBracket:
        return KeyCode::LeftBracket;
    case Mac::RightBracket:
        return KeyCode::RightBracket;
    case Mac::Quote:
        return KeyCode::Quote;
    case Mac::Semicolon:
        return KeyCode::Semicolon;
    case Mac::Backslash:
        return KeyCode::Backslash;
    case Mac::Comma:
        return KeyCode::Comma;
    case Mac::Period:
        return KeyCode::Period;
    case Mac::Slash:
        return KeyCode::Slash;
    case Mac::Grave:
        return KeyCode::Grave;
    case Mac::IsoSection:
        return KeyCode::Oem102;

    case Mac::Return:
        return KeyCode::Enter;
    case Mac::Tab:
        return KeyCode::Tab;
    case Mac::Space:
        return KeyCode::Space;
    case Mac::Delete:
        return KeyCode::Back;
    case Mac::Escape:
        return KeyCode::Escape;
    case Mac::CapsLock:
        return KeyCode::Capital;

    // Command plays the Windows key's part; Shift, Control and Option are the generic modifiers.
    case Mac::Command:
        return KeyCode::LeftWin;
    case Mac::RightCommand:
        return KeyCode::RightWin;
    case Mac::Shift:
    case Mac::RightShift:
        return KeyCode::Shift;
    case Mac::Control:
    case Mac::RightControl:
        return KeyCode::Ctrl;
    case Mac::Option:
    case Mac::RightOption:
        return KeyCode::Alt;

    case Mac::F1:
        return KeyCode::Function(1);
    case Mac::F2:
        return KeyCode::Function(2);
    case Mac::F3:
        return KeyCode::Function(3);
    case Mac::F4:
        return KeyCode::Function(4);
    case Mac::F5:
        return KeyCode::Function(5);
    case Mac::F6:
        return KeyCode::Function(6);
    case Mac::F7:
        return KeyCode::Function(7);
    case Mac::F8:
        return KeyCode::Function(8);
    case Mac::F9:
        return KeyCode::Function(9);
    case Mac::F10:
        return KeyCode::Function(10);
    case Mac::F11:
        return KeyCode::Function(11);
    case Mac::F12:
        return KeyCode::Function(12);
    case Mac::F13:
        return KeyCode::Function(13);
    case Mac::F14:
        return KeyCode::Function(14);
    case Mac::F15:
        return KeyCode::Function(15);
    case Mac::F16:
        return KeyCode::Function(16);
    case Mac::F17:
        return KeyCode::Function(17);
    case Mac::F18:
        return KeyCode::Function(18);
    case Mac::F19:
        return KeyCode::Function(19);
    case Mac::F20:
        return KeyCode::Function(20);

    case Mac::Keypad0:
        return KeyCode::Keypad(0);
    case Mac::Keypad1:
        return KeyCode::Keypad(1);
    case Mac::Keypad2:
        return KeyCode::Keypad(2);
    case Mac::Keypad3:
        return KeyCode::Keypad(3);
    case Mac::Keypad4:
        return KeyCode::Keypad(4);
    case Mac::Keypad5:
        return KeyCode::Keypad(5);
    case Mac::Keypad6:
        return KeyCode::Keypad(6);
    case Mac::Keypad7:
        return KeyCode::Keypad(7);
    case Mac::Keypad8:
        return KeyCode::Keypad(8);
    case Mac::Keypad9:
        return KeyCode::Keypad(9);
    case Mac::KeypadDecimal:
        return KeyCode::Decimal;
    case Mac::KeypadMultiply:
        return KeyCode::Multiply;
    case Mac::KeypadPlus:
        return KeyCode::Add;
    case Mac::KeypadMinus:
        return KeyCode::Subtract;
    case Mac::KeypadDivide:
        return KeyCode::Divide;
    case Mac::KeypadEnter:
        return KeyCode::KeypadEnter;
    // Clear sits where PC keyboards have Num Lock.
    case Mac::KeypadClear:
        return KeyCode::NumLock;

    case Mac::Help:
        return KeyCode::Insert;
    case Mac::ForwardDelete:
        return KeyCode::Delete;
    case Mac::Home:
        return KeyCode::Home;
    case Mac::End:
        return KeyCode::End;
    case Mac::PageUp:
        return KeyCode::Prior;
    case Mac::PageDown:
        return KeyCode::Next;
    case Mac::LeftArrow:
        return KeyCode::Left;
    case Mac::RightArrow:
        return KeyCode::Right;
    case Mac::UpArrow:
        return KeyCode::Up;
    case Mac::DownArrow:
        return KeyCode::Down;

    case Mac::Mute:
        return KeyCode::VolumeMute;
    case Mac::VolumeUp:
        return KeyCode::VolumeUp;
    case Mac::VolumeDown:
        return KeyCode::VolumeDown;

    // Keys the table leaves out keep their own virtual-key code, so that they add nothing.
    case Mac::ContextualMenu:
        return KeyCode::Apps;
    case Mac::KeypadEquals:
        return KeyCode::NumpadEqual;
    case Mac::JisKeypadComma:
        return KeyCode::KeypadSeparator;
    case Mac::JisKana:
        return KeyCode::Kana;
    default:
        return KeyCode::None;
    }
}
