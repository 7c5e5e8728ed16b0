// A Qt key event's code on Windows: its virtual key.
#include "capture/key_translation.h"
#include "ui/keyboard/qt_key_translation.h"

std::uint16_t KeyCodeOfEvent(const QKeyEvent& event) {
    // The extended-key flag travels in the event's native modifiers.
    constexpr quint32 kExtendedKey = 0x01000000;
    if (event.nativeVirtualKey() != 0) {
        return KeyCodeFromWindows(event.nativeVirtualKey(),
                                  (event.nativeModifiers() & kExtendedKey) != 0);
    }
    return KeyCodeFromQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}
