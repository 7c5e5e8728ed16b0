/*
 * Reaches Qt's own Wayland connection and surfaces through the platform's native interface, and
 * binds compositor globals on such a connection. A TWaylandGlobals opens a registry and listens on
 * it; when the display's events are dispatched, Global matches each announcement against the
 * wanted list, binds the interface and hands the proxy to its callback.
 */
#include "ui/keyboard/wayland_globals.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <qpa/qplatformnativeinterface.h>
#include <utility>

namespace {

QPlatformNativeInterface* WaylandInterface() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return nullptr;
    }
    return QGuiApplication::platformNativeInterface();
}

} // namespace

wl_display* QtWaylandDisplay() {
    QPlatformNativeInterface* native = WaylandInterface();
    return native != nullptr ? static_cast<wl_display*>(native->nativeResourceForIntegration(
                                   QByteArrayLiteral("wl_display")))
                             : nullptr;
}

wl_surface* QtWaylandSurface(QWindow& window) {
    QPlatformNativeInterface* native = WaylandInterface();
    // A QWindow has no platform handle until it is created on the platform, and so no surface to
    // give.
    if (native == nullptr || window.handle() == nullptr) {
        return nullptr;
    }
    return static_cast<wl_surface*>(
        native->nativeResourceForWindow(QByteArrayLiteral("surface"), &window));
}

const wl_registry_listener TWaylandGlobals::kListener{&TWaylandGlobals::Global,
                                                      &TWaylandGlobals::GlobalRemove};

TWaylandGlobals::TWaylandGlobals(wl_display& display, std::vector<TWanted> wanted)
    : registry(wl_display_get_registry(&display)), wanted(std::move(wanted)) {
    // The listener keeps this raw pointer, so the object must not move while the registry lives.
    // Announcements come in a later dispatch, not inside this call.
    wl_registry_add_listener(registry, &kListener, this);
}

TWaylandGlobals::~TWaylandGlobals() {
    // Destroys the registry alone: proxies already handed over live on with their owners.
    wl_registry_destroy(registry);
}

void TWaylandGlobals::Global(void* data, wl_registry* registry, std::uint32_t name,
                             const char* interface, std::uint32_t version) {
    auto& self = *static_cast<TWaylandGlobals*>(data);
    for (TWanted& one : self.wanted) {
        if (one.bound && std::strcmp(interface, one.interface->name) == 0) {
            // Binding above the announced version is a protocol error: wanted 5 and announced 3
            // binds 3, announced 9 binds 5.
            void* proxy =
                wl_registry_bind(registry, name, one.interface, std::min(version, one.version));
            // Once: a second seat or manager is not used.
            std::exchange(one.bound, nullptr)(proxy);
            return;
        }
    }
}

// Nothing is done on removal, but libwayland aborts on an event whose listener entry is null.
void TWaylandGlobals::GlobalRemove(void*, wl_registry*, std::uint32_t) {}
