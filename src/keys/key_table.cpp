#include "keys/key_table.h"

#include "keys/key.h"

#include <memory>
#include <string>

namespace {

class TTableBuilder {
public:
    explicit TTableBuilder(TKeyList& keys) : keys_(keys) {}

    // A key whose token is its name.
    void Add(std::uint16_t code, const std::string& name, const std::string& shifted = "",
             const std::string& typed = "") {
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

void BuildKeyTable(TKeyList& keys) {
    TTableBuilder t(keys);
    t.Add(27, "escape");
    t.Add(19, "pause");
    t.Add(42, "prtscr");
    t.Add(44, "prtscr");
    t.Add(145, "scroll");
    t.Add(9, "tab");
    t.Add(20, "caps");
    t.Add(32, "space", "", " ");
    t.Add(45, "insert");
    t.Add(36, "home");
    t.Add(35, "end");
    t.Add(34, "pdown");
    t.Add(33, "pup");
    t.Add(39, "right");
    t.Add(37, "left");
    t.Add(38, "up");
    t.Add(40, "down");
    t.Add(16, "shift");
    t.Add(160, "lshift");
    t.Add(161, "rshift");
    t.Add(17, "ctrl");
    t.Add(162, "lctrl");
    t.Add(163, "rctrl");
    t.Add(144, "numlk");
    t.Add(13, "enter");
    t.Add(8, "bspace");
    t.Add(46, "delete");
    t.Add(18, "alt");
    t.Add(164, "lalt");
    t.Add(165, "ralt");
    t.Add(91, "win");
    t.Add(92, "win");
    for (int n = 1; n <= 24; ++n) {
        t.Add(static_cast<std::uint16_t>(111 + n), std::string(1, 'F').append(std::to_string(n)));
    }
    t.Add(187, "=", "+", "=");
    t.AddWithToken(189, "-", "hyphen", "_", "-");
    t.Add(191, "/", "?", "/");
    t.Add(220, "\\", "|", "\\");
    t.Add(222, "'", "\"", "'");
    t.Add(192, "`", "~", "`");
    t.Add(186, ";", ":", ";");
    t.Add(188, ",", "<", ",");
    t.Add(190, ".", ">", ".");
    t.AddWithToken(219, "[", "obrack", "{", "[");
    t.AddWithToken(221, "]", "cbrack", "}", "]");
    t.Add(226, "intl-\\");
    for (int n = 0; n <= 9; ++n) {
        t.Add(static_cast<std::uint16_t>(96 + n), std::string("kp").append(std::to_string(n)));
    }
    t.AddWithToken(111, "kp/", "kpdiv");
    t.AddWithToken(106, "kp*", "kpmult");
    t.AddWithToken(109, "kp-", "kpmin");
    t.AddWithToken(107, "kp+", "kpplus");
    t.Add(110, "kp.");
    t.Add(10000, "kpenter");
    const char* const shiftedDigits = ")!@#$%^&*(";
    for (int n = 0; n <= 9; ++n) {
        const std::string digit(1, static_cast<char>('0' + n));
        t.Add(static_cast<std::uint16_t>('0' + n), digit, std::string(1, shiftedDigits[n]), digit);
    }
    for (int code = 'A'; code <= 'Z'; ++code) {
        const std::string upper(1, static_cast<char>(code));
        const std::string lower(1, static_cast<char>(code - 'A' + 'a'));
        t.Add(static_cast<std::uint16_t>(code), lower, upper, lower);
    }
    t.Add(10001, "lmouse");
    t.Add(10002, "mmouse");
    t.Add(10003, "rmouse");
    t.AddSetting(10005, "speed1");
    t.AddSetting(10006, "speed3");
    t.AddSetting(10012, "speed5");
    t.AddSetting(10007, "d125");
    t.AddSetting(10008, "d500");
    t.Add(173, "mute");
    t.Add(174, "vol-");
    t.Add(175, "vol+");
    t.Add(179, "play");
    t.Add(177, "prev");
    t.Add(176, "next");
    t.Add(10009, "calc");
    t.Add(10010, "shutdn");
    t.AddWithToken(10011, "{ }", " ");
}
