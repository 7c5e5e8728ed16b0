// A Qt key event's code on macOS: its virtual key code.
#include "capture/key_translation.h"
#include "ui/keyboard/qt_key_translation.h"

std::uint16_t KeyCodeOfEvent(const QKeyEvent& event) {
    // Virtual key 0 is a real key (A); a native event always carries modifier flags.
    if (event.nativeModifiers() != 0) {
        return KeyCodeFromMac(event.nativeVirtualKey());
    }
    return KeyCodeFromQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}
