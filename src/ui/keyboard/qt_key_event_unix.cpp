// A Qt key event's code under X11 and Wayland: the key's evdev code, which both carry as the
// native scan code plus 8.
#include "capture/key_translation.h"
#include "ui/keyboard/qt_key_translation.h"

#include <QGuiApplication>

std::uint16_t KeyCodeOfEvent(const QKeyEvent& event) {
    const QString platform = QGuiApplication::platformName();
    if ((platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) &&
        event.nativeScanCode() > 8) {
        return KeyCodeFromEvdev(event.nativeScanCode() - 8);
    }
    return KeyCodeOfSymbol(event);
}
