// The compositor hands each keyboard object its keymap as it is made, and the layout in force
// with the modifiers once the program's window has the keyboard. A keyboard of its own, on a
// queue of its own so that none of Qt's events are dispatched here, asks for them and lets go.
#include "ui/keyboard/layout_keymap.h"
#include "ui/keyboard/wayland_globals.h"

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {

// wl_keyboard.release came with version 3; nothing of later versions is needed.
constexpr std::uint32_t kSeatVersion = 3;

struct TAsked {
    wl_seat* seat = nullptr;
    std::optional<TKeymapText> keymap;
    std::uint32_t layout = 0;
};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t version) {
    auto* asked = static_cast<TAsked*>(data);
    if (asked->seat == nullptr && std::strcmp(interface, wl_seat_interface.name) == 0) {
        asked->seat = static_cast<wl_seat*>(wl_registry_bind(
            registry, name, &wl_seat_interface, version < kSeatVersion ? version : kSeatVersion));
    }
}

void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{&Global, &GlobalRemove};

void Keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
    auto* asked = static_cast<TAsked*>(data);
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            // The text ends in a NUL that the size counts.
            const char* text = static_cast<const char*>(mapped);
            asked->keymap = TKeymapText{std::string(text, strnlen(text, size)), 0};
            munmap(mapped, size);
        }
    }
    close(fd);
}

void Enter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void Leave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void Key(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}

void Modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
               std::uint32_t group) {
    static_cast<TAsked*>(data)->layout = group;
}

void RepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

const wl_keyboard_listener kKeyboardListener{&Keymap, &Enter,     &Leave,
                                             &Key,    &Modifiers, &RepeatInfo};

} // namespace

std::optional<TKeymapText> WaylandKeymap() {
    wl_display* display = QtWaylandDisplay();
    if (display == nullptr) {
        return std::nullopt;
    }
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* onQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue), queue);
    TAsked asked;
    wl_registry* registry = wl_display_get_registry(onQueue);
    wl_registry_add_listener(registry, &kRegistryListener, &asked);
    wl_display_roundtrip_queue(display, queue);
    if (asked.seat != nullptr) {
        wl_keyboard* keyboard = wl_seat_get_keyboard(asked.seat);
        wl_keyboard_add_listener(keyboard, &kKeyboardListener, &asked);
        // The keymap comes first; the layout in force with the modifiers after the enter.
        wl_display_roundtrip_queue(display, queue);
        wl_display_roundtrip_queue(display, queue);
        if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(keyboard)) >=
            WL_KEYBOARD_RELEASE_SINCE_VERSION) {
            wl_keyboard_release(keyboard);
        } else {
            wl_keyboard_destroy(keyboard);
        }
        wl_seat_destroy(asked.seat);
    }
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(onQueue);
    wl_display_roundtrip_queue(display, queue);
    wl_event_queue_destroy(queue);
    if (asked.keymap) {
        asked.keymap->Layout = asked.layout;
    }
    return asked.keymap;
}
