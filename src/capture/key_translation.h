#pragma once

#include <cstdint>

// Translations of the platforms' own key numbers into the key table's numbering, by the key's
// physical position on a US keyboard. A key that the table does not hold gives a code that the
// table does not hold either (its Windows virtual-key code where it has one, otherwise 0).
// Shift, Ctrl and Alt give the generic codes 16, 17 and 18 whichever side they are on; the left
// and right Windows keys give 91 and 92.

// Linux evdev key code (X11 and Wayland: the native scan code minus 8).
std::uint16_t KeyCodeFromEvdev(std::uint32_t evdevCode);

// Windows virtual-key code with the key's extended flag: Enter with the flag is the keypad Enter.
std::uint16_t KeyCodeFromWindows(std::uint32_t virtualKey, bool extended);

// macOS virtual key code (the kVK_ constants).
std::uint16_t KeyCodeFromMac(std::uint32_t virtualKeyCode);
