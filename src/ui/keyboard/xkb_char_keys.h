#pragma once

#include "keys/text_steps.h"

#include <xkbcommon/xkbcommon.h>

// Which key of an xkbcommon keymap types a character in one of its layouts, and with which of
// Shift and AltGr (the level-three shift); keys that need other modifiers (Ctrl, Alt, the locks)
// are not used. Of several keys, the one needing the fewest modifiers, then the lowest key code
// (the main block before the keypad). A character that only a dead key and another key make
// is told as such. The key is given in the key table's numbering, by its place.
TCharKey CharKeyInKeymap(xkb_keymap* keymap, xkb_layout_index_t layout, char32_t character);
