// Built without Wayland: no request here holds the desktop's shortcuts back.
#include "ui/keyboard/desktop_shortcuts.h"

std::unique_ptr<TDesktopShortcuts> MakeDesktopShortcuts() {
    return std::make_unique<TDesktopShortcuts>();
}
