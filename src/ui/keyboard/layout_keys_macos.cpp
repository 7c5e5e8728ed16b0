// On macOS the layout's keymap is not read yet: no character is known to be typed, and the text
// dialog says that its layout could not be read.
#include "ui/keyboard/layout_keys.h"

TCurrentLayout CurrentLayout() {
    return {};
}
