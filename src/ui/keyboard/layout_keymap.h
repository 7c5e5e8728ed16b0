#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The keymap that a Wayland compositor hands the program for its keyboard, in xkbcommon's text
// form, with the layout in force; none where the program does not run on Wayland
// (layout_keymap_wayland.cpp, layout_keymap_none.cpp).
struct TKeymapText {
    std::string Text;
    std::uint32_t Layout = 0;
};
std::optional<TKeymapText> WaylandKeymap();
