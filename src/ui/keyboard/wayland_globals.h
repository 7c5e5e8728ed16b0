#pragma once

#include <cstdint>
#include <functional>
#include <vector>
#include <wayland-client.h>

class QWindow;

// Qt's own connection to the compositor, or nullptr where the program does not run on Wayland.
wl_display* QtWaylandDisplay();
// The window's surface on that connection, or nullptr while it has none.
wl_surface* QtWaylandSurface(QWindow& window);

// Globals that an object binds for itself on Qt's connection, as the compositor announces them:
// Qt lends none of its own. Their events come on the program's thread, in the same dispatch
// as Qt's own, so that they keep their order with Qt's key events. Whoever is handed a proxy
// owns it.
class TWaylandGlobals {
public:
    struct TWanted {
        const wl_interface* interface;
        // The highest version understood; the proxy has the lower of it and the compositor's.
        std::uint32_t version;
        std::function<void(void* proxy)> bound;
    };

    TWaylandGlobals(wl_display& display, std::vector<TWanted> wanted);
    ~TWaylandGlobals();
    TWaylandGlobals(const TWaylandGlobals&) = delete;
    TWaylandGlobals& operator=(const TWaylandGlobals&) = delete;

private:
    static const wl_registry_listener kListener;
    static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version);
    static void GlobalRemove(void* data, wl_registry* registry, std::uint32_t name);

    wl_registry* registry;
    // Each one is bound once, at its first announcement.
    std::vector<TWanted> wanted;
};
