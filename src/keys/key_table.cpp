/*
 * Fills a key list with the fixed vocabulary: for each key its code, display name, file token and
 * the characters it types with and without Shift. BuildKeyTable runs through the rows in order,
 * and TTableBuilder turns each into a key owned by the list. The order of the rows is part of the
 * result, because lookups take the first match.
 */
#include "keys/key_table.h"

#include "keys/key.h"
#include "keys/key_codes.h"

#include <memory>
#include <string>

namespace {

// Holds only a reference, so the list must outlive the builder.
class TTableBuilder {
public:
    explicit TTableBuilder(TKeyList& keys) : keys_(keys) {}

    // A key whose token is its name.
    void Add(std::uint16_t code, const std::string& name, const std::string& shifted = "",
             const std::string& typed = "") {
        // The empty token makes TKey copy the name into it.
        AddWithToken(code, name, "", shifted, typed);
    }

    // A key written in the file with a token other than its name.
    void AddWithToken(std::uint16_t code, const std::string& name, const std::string& token,
                      const std::string& shifted = "", const std::string& typed = "") {
        keys_.Add(std::make_unique<TKey>(code, name, token, shifted, typed, "", true, false));
    }

    // Timing and response settings: nothing is pressed, so no press/release group is written.
    void AddSetting(std::uint16_t code, const std::string& name) {
        keys_.Add(std::make_unique<TKey>(code, name, "", "", "", "", false, false));
    }

private:
    TKeyList& keys_;
};

} // namespace

// Existing keys are not cleared, so a second call on the same list would append every row again.
void BuildKeyTable(TKeyList& keys) {
    TTableBuilder t(keys);
    t.Add(KeyCode::Escape, "escape");
    t.Add(KeyCode::Pause, "pause");
    // Both codes write "prtscr", but reading that token back gives Print (42) because it comes
    // first; PrintScreen (44) is found by code only.
    t.Add(KeyCode::Print, "prtscr");
    t.Add(KeyCode::PrintScreen, "prtscr");
    t.Add(KeyCode::Scroll, "scroll");
    t.Add(KeyCode::Tab, "tab");
    t.Add(KeyCode::Capital, "caps");
    t.Add(KeyCode::Space, "space", "", " ");
    t.Add(KeyCode::Insert, "insert");
    t.Add(KeyCode::Home, "home");
    t.Add(KeyCode::End, "end");
    t.Add(KeyCode::Next, "pdown");
    t.Add(KeyCode::Prior, "pup");
    t.Add(KeyCode::Right, "right");
    t.Add(KeyCode::Left, "left");
    t.Add(KeyCode::Up, "up");
    t.Add(KeyCode::Down, "down");
    t.Add(KeyCode::Shift, "shift");
    t.Add(KeyCode::LeftShift, "lshift");
    t.Add(KeyCode::RightShift, "rshift");
    t.Add(KeyCode::Ctrl, "ctrl");
    t.Add(KeyCode::LeftCtrl, "lctrl");
    t.Add(KeyCode::RightCtrl, "rctrl");
    t.Add(KeyCode::NumLock, "numlk");
    t.Add(KeyCode::Enter, "enter");
    t.Add(KeyCode::Back, "bspace");
    t.Add(KeyCode::Delete, "delete");
    t.Add(KeyCode::Alt, "alt");
    t.Add(KeyCode::LeftAlt, "lalt");
    t.Add(KeyCode::RightAlt, "ralt");
    // Here too the first row wins, so "win" reads back as LeftWin.
    t.Add(KeyCode::LeftWin, "win");
    t.Add(KeyCode::RightWin, "win");
    // Function(1) is 112 and Function(24) is 135, named "F1" to "F24".
    for (int n = 1; n <= 24; ++n) {
        t.Add(KeyCode::Function(n), std::string(1, 'F').append(std::to_string(n)));
    }
    t.Add(KeyCode::Plus, "=", "+", "=");
    // The display shows "-" while the file holds "hyphen"; the square brackets below are split the
    // same way.
    t.AddWithToken(KeyCode::Minus, "-", "hyphen", "_", "-");
    t.Add(KeyCode::Slash, "/", "?", "/");
    t.Add(KeyCode::Backslash, "\\", "|", "\\");
    t.Add(KeyCode::Quote, "'", "\"", "'");
    t.Add(KeyCode::Grave, "`", "~", "`");
    t.Add(KeyCode::Semicolon, ";", ":", ";");
    t.Add(KeyCode::Comma, ",", "<", ",");
    t.Add(KeyCode::Period, ".", ">", ".");
    t.AddWithToken(KeyCode::LeftBracket, "[", "obrack", "{", "[");
    t.AddWithToken(KeyCode::RightBracket, "]", "cbrack", "}", "]");
    t.Add(KeyCode::Oem102, "intl-\\");
    for (int n = 0; n <= 9; ++n) {
        // The prefix keeps keypad digits apart from the main row: "kp5" is code 101, "5" is code
        // 53.
        t.Add(KeyCode::Keypad(n), std::string("kp").append(std::to_string(n)));
    }
    t.AddWithToken(KeyCode::Divide, "kp/", "kpdiv");
    t.AddWithToken(KeyCode::Multiply, "kp*", "kpmult");
    t.AddWithToken(KeyCode::Subtract, "kp-", "kpmin");
    t.AddWithToken(KeyCode::Add, "kp+", "kpplus");
    t.Add(KeyCode::Decimal, "kp.");
    t.Add(KeyCode::KeypadEnter, "kpenter");
    // Indexed by digit, so it starts with the character for 0: index 2 gives "@" for Shift+2.
    // Reordering it would pair digits with the wrong characters.
    const char* const shiftedDigits = ")!@#$%^&*(";
    for (int n = 0; n <= 9; ++n) {
        const std::string digit(1, static_cast<char>('0' + n));
        t.Add(KeyCode::Digit(n), digit, std::string(1, shiftedDigits[n]), digit);
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string upper(1, letter);
        // The code comes from the capital and the name from the small letter: 'C' gives code 67,
        // name "c" and shifted "C".
        const std::string lower(1, static_cast<char>(letter - 'A' + 'a'));
        t.Add(KeyCode::Letter(letter), lower, upper, lower);
    }
    t.Add(KeyCode::LeftMouse, "lmouse");
    t.Add(KeyCode::MiddleMouse, "mmouse");
    t.Add(KeyCode::RightMouse, "rmouse");
    t.AddSetting(KeyCode::Speed1, "speed1");
    t.AddSetting(KeyCode::Speed3, "speed3");
    t.AddSetting(KeyCode::Speed5, "speed5");
    t.AddSetting(KeyCode::ShortDelay, "d125");
    t.AddSetting(KeyCode::LongDelay, "d500");
    t.Add(KeyCode::VolumeMute, "mute");
    t.Add(KeyCode::VolumeDown, "vol-");
    t.Add(KeyCode::VolumeUp, "vol+");
    t.Add(KeyCode::MediaPlayPause, "play");
    t.Add(KeyCode::MediaPrev, "prev");
    t.Add(KeyCode::MediaNext, "next");
    t.Add(KeyCode::Calculator, "calc");
    t.Add(KeyCode::ShutDown, "shutdn");
    // The token is a single space, not an empty text, so it is kept and not replaced by the name.
    t.AddWithToken(KeyCode::Separator, "{ }", " ");
}
