#include "ui/keyboard/xkb_char_keys.h"

#include "capture/key_translation.h"
#include "keys/key_codes.h"
#include "ui/keyboard/layout_keys.h"

#include <array>
#include <utility>

namespace {

// An xkbcommon key code is the evdev code plus 8.
constexpr xkb_keycode_t kEvdevOffset = 8;

// The dead keys of the combining accents that layouts put on dead keys.
xkb_keysym_t DeadKeyOf(char32_t accent) {
    static constexpr std::array<std::pair<char32_t, xkb_keysym_t>, 13> kDead{{
        {0x0300, XKB_KEY_dead_grave},
        {0x0301, XKB_KEY_dead_acute},
        {0x0302, XKB_KEY_dead_circumflex},
        {0x0303, XKB_KEY_dead_tilde},
        {0x0304, XKB_KEY_dead_macron},
        {0x0306, XKB_KEY_dead_breve},
        {0x0307, XKB_KEY_dead_abovedot},
        {0x0308, XKB_KEY_dead_diaeresis},
        {0x030A, XKB_KEY_dead_abovering},
        {0x030B, XKB_KEY_dead_doubleacute},
        {0x030C, XKB_KEY_dead_caron},
        {0x0327, XKB_KEY_dead_cedilla},
        {0x0328, XKB_KEY_dead_ogonek},
    }};
    for (const auto& [mark, keysym] : kDead) {
        if (mark == accent) {
            return keysym;
        }
    }
    return XKB_KEY_NoSymbol;
}

// The keypad types the same whatever the layout, but a text is typed on the main keys.
bool IsKeypadKey(std::uint16_t code) {
    return (code >= KeyCode::Numpad0 && code <= KeyCode::Divide) || code == KeyCode::KeypadEnter;
}

struct TFound {
    bool found = false;
    std::uint16_t code = 0;
    bool shift = false;
    bool altGr = false;
    int cost = 0;
};

// The cheapest key and level that give the keysym (or, with a null keysym, the character).
TFound FindKey(xkb_keymap* keymap, xkb_layout_index_t wantedLayout, char32_t character,
               xkb_keysym_t keysym) {
    const xkb_mod_mask_t shiftMask = 1U << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
    const xkb_mod_index_t levelThree = xkb_keymap_mod_get_index(keymap, "LevelThree");
    const xkb_mod_index_t mod5 = xkb_keymap_mod_get_index(keymap, "Mod5");
    xkb_mod_mask_t altGrMask = 0;
    for (const xkb_mod_index_t index : {levelThree, mod5}) {
        if (index != XKB_MOD_INVALID) {
            altGrMask |= 1U << index;
        }
    }
    TFound best;
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t keycode = xkb_keymap_min_keycode(keymap); keycode <= last; ++keycode) {
        const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, keycode);
        const std::uint16_t code =
            keycode >= kEvdevOffset ? KeyCodeFromEvdev(keycode - kEvdevOffset) : 0;
        if (layouts == 0 || code == 0) {
            continue;
        }
        // A key with fewer layouts than the keymap takes its first, as xkbcommon does.
        const xkb_layout_index_t layout = wantedLayout < layouts ? wantedLayout : 0;
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keycode, layout);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, level, &syms) != 1) {
                continue;
            }
            const bool matches = keysym != XKB_KEY_NoSymbol
                                     ? syms[0] == keysym
                                     : xkb_keysym_to_utf32(syms[0]) == character;
            if (!matches) {
                continue;
            }
            std::array<xkb_mod_mask_t, 16> masks{};
            const std::size_t count = xkb_keymap_key_get_mods_for_level(
                keymap, keycode, layout, level, masks.data(), masks.size());
            for (std::size_t m = 0; m < count; ++m) {
                const xkb_mod_mask_t mask = masks[m];
                if ((mask & ~(shiftMask | altGrMask)) != 0) {
                    continue; // Ctrl, Alt or a lock: not what a layout types a character with
                }
                const bool shift = (mask & shiftMask) != 0;
                const bool altGr = (mask & altGrMask) != 0;
                const int cost = (shift ? 1 : 0) + (altGr ? 2 : 0) + (IsKeypadKey(code) ? 4 : 0);
                if (!best.found || cost < best.cost) {
                    best = {true, code, shift, altGr, cost};
                }
            }
        }
    }
    return best;
}

} // namespace

TCharKey CharKeyInKeymap(xkb_keymap* keymap, xkb_layout_index_t layout, char32_t character) {
    if (keymap == nullptr) {
        return {};
    }
    const TFound typed = FindKey(keymap, layout, character, XKB_KEY_NoSymbol);
    if (typed.found) {
        return {TCharKey::TReach::Typed, typed.code, typed.shift, typed.altGr};
    }
    // An accent that the layout has only on a dead key ("^" on a German keyboard).
    if (const xkb_keysym_t dead = DeadKeyOf(CombiningAccent(character));
        dead != XKB_KEY_NoSymbol && FindKey(keymap, layout, 0, dead).found) {
        return {TCharKey::TReach::DeadKeyOnly};
    }
    // A letter with an accent that a dead key puts on it.
    const TAccented accented = Decompose(character);
    const xkb_keysym_t dead = DeadKeyOf(accented.Accent);
    if (dead != XKB_KEY_NoSymbol && FindKey(keymap, layout, 0, dead).found &&
        FindKey(keymap, layout, accented.Base, XKB_KEY_NoSymbol).found) {
        return {TCharKey::TReach::DeadKeyOnly};
    }
    return {};
}
