// Where Qt's key events come before any window acts on them (X11, Wayland, macOS), they are the
// capture.
#include "ui/keyboard/key_event_filter.h"

std::unique_ptr<TKeyboardCapture> InstallKeyboardCapture(TCaptureState& state,
                                                         TCaptureClient& client) {
    return std::make_unique<TKeyEventFilter>(state, client);
}
