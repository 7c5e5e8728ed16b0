// A build without Wayland reads no compositor's keymap.
#include "ui/keyboard/layout_keymap.h"

std::optional<TKeymapText> WaylandKeymap() {
    return std::nullopt;
}
