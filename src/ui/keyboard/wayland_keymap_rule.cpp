#include "ui/keyboard/wayland_keymap_rule.h"

#include <algorithm>
#include <cstring>
#include <xkbcommon/xkbcommon.h>

namespace {

// Only the key codes count; the smallest types and actions make it a keymap.
constexpr char kEvdevCodes[] = R"(xkb_keymap {
    xkb_keycodes { include "evdev" };
    xkb_types { include "basic" };
    xkb_compatibility { };
    xkb_symbols { };
};)";

bool TypesAnything(xkb_keymap* keymap, xkb_keycode_t code) {
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, code);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, code, layout);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t* symbols = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, code, layout, level, &symbols) > 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void TKeymapRule::TFree::operator()(xkb_context* context) const {
    xkb_context_unref(context);
}

void TKeymapRule::TFree::operator()(xkb_keymap* keymap) const {
    xkb_keymap_unref(keymap);
}

TKeymapRule::TKeymapRule() : context(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
    if (context) {
        evdev.reset(xkb_keymap_new_from_string(
            context.get(), kEvdevCodes, XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
    }
}

TKeymapRule::~TKeymapRule() = default;

bool TKeymapRule::NumbersAsStandard(std::string_view keymapText) const {
    // The compositor's text ends with a zero, which xkbcommon does not read.
    keymapText = keymapText.substr(0, keymapText.find('\0'));
    if (!evdev) {
        // Without the system's key codes nothing can be told: keys keep the codes they come
        // with, as on X11.
        return true;
    }
    const std::unique_ptr<xkb_keymap, TFree> keymap(
        xkb_keymap_new_from_buffer(context.get(), keymapText.data(), keymapText.size(),
                                   XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return false;
    }
    int agreeing = 0;
    // Codes outside the evdev set's own range have no standard name to agree with.
    const xkb_keycode_t first =
        std::max(xkb_keymap_min_keycode(keymap.get()), xkb_keymap_min_keycode(evdev.get()));
    const xkb_keycode_t last =
        std::min(xkb_keymap_max_keycode(keymap.get()), xkb_keymap_max_keycode(evdev.get()));
    for (xkb_keycode_t code = first; code <= last; ++code) {
        const char* standard = xkb_keymap_key_get_name(evdev.get(), code);
        if (standard == nullptr || !TypesAnything(keymap.get(), code)) {
            continue;
        }
        const char* name = xkb_keymap_key_get_name(keymap.get(), code);
        if (name == nullptr || std::strcmp(name, standard) != 0) {
            return false;
        }
        ++agreeing;
    }
    return agreeing > 0;
}
