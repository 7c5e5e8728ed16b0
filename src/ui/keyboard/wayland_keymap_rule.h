#pragma once

#include <memory>
#include <string_view>

struct xkb_context;
struct xkb_keymap;

// Tells a keymap that numbers its keys as a standard keyboard does from one that numbers keys
// of its own. A standard keymap takes its key codes from the system's evdev set, which gives
// each code a name (<TAB> at 23, <AC01> at 38); a layout (German, French, Dvorak) changes what
// the keys type and keeps those names. So a keymap numbers its keys as a standard keyboard
// does when every key of it that types anything carries, at its code, the name that the evdev
// set gives that code, and one key at least does so. A virtual keyboard that numbers keys of
// its own (<K1> at 9, for the first symbol it types) fails at its first key.
class TKeymapRule {
public:
    TKeymapRule();
    ~TKeymapRule();
    TKeymapRule(const TKeymapRule&) = delete;
    TKeymapRule& operator=(const TKeymapRule&) = delete;

    // The keymap in xkbcommon's text form, as the compositor hands it over; one that cannot be
    // read numbers nothing as a standard keyboard does.
    bool NumbersAsStandard(std::string_view keymapText) const;

private:
    struct TFree {
        void operator()(xkb_context* context) const;
        void operator()(xkb_keymap* keymap) const;
    };
    std::unique_ptr<xkb_context, TFree> context;
    // The system's evdev key codes and their names, without any symbols.
    std::unique_ptr<xkb_keymap, TFree> evdev;
};
