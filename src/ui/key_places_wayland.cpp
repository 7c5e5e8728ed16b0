// Under Wayland each keyboard brings its own keymap, which the compositor hands to the program
// whenever the keyboard in use changes. A keyboard of its own on the seat receives the same
// keymaps and keys as Qt's, in the same order, and tells for each key whether the keymap in
// force at that moment numbered it as a standard keyboard does (TKeymapRule).
#include "ui/key_places.h"
#include "ui/keymap_rule.h"
#include "ui/wayland_globals.h"

#include <QKeyEvent>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <unordered_map>

namespace {

// wl_keyboard.release came with version 3; nothing of later versions is needed.
constexpr std::uint32_t kSeatVersion = 3;

class TWaylandKeyPlaces final : public TKeyPlaces {
public:
    explicit TWaylandKeyPlaces(wl_display& display)
        : globals(display, {{&wl_seat_interface, kSeatVersion, [this](void* proxy) {
                                 seat = static_cast<wl_seat*>(proxy);
                                 wl_seat_add_listener(seat, &kSeatListener, this);
                             }}}) {}

    ~TWaylandKeyPlaces() override {
        ReleaseKeyboard();
        if (seat != nullptr) {
            wl_seat_destroy(seat);
        }
    }

    bool NamesPlace(const QKeyEvent& event) override {
        // The key's own event, when this keyboard saw the one that Qt's event is of: Qt reads
        // both keyboards' events before it hands its key events on, by which time the key's
        // release and a later keymap may have come too. A repeat that Qt makes of a held key
        // is of its last press.
        const bool release = event.type() == QEvent::KeyRelease && !event.isAutoRepeat();
        const auto& seen = release ? releases : presses;
        const auto found = seen.find(event.nativeScanCode());
        if (found != seen.end() &&
            (event.isAutoRepeat() ||
             found->second.time == static_cast<std::uint32_t>(event.timestamp()))) {
            return found->second.standard;
        }
        // Events that no keyboard sent.
        return standard;
    }

private:
    struct TSeen {
        std::uint32_t time;
        bool standard;
    };

    void ReleaseKeyboard() {
        if (keyboard != nullptr) {
            wl_keyboard_release(keyboard);
            keyboard = nullptr;
        }
    }

    static void Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
        auto& self = *static_cast<TWaylandKeyPlaces*>(data);
        const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
        if (hasKeyboard && self.keyboard == nullptr) {
            self.keyboard = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(self.keyboard, &kKeyboardListener, &self);
        } else if (!hasKeyboard) {
            self.ReleaseKeyboard();
        }
    }

    static void Name(void*, wl_seat*, const char*) {}

    static void Keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd,
                       std::uint32_t size) {
        auto& self = *static_cast<TWaylandKeyPlaces*>(data);
        // Without a keymap the codes are the device's own, which are evdev codes.
        self.standard = true;
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
            void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapped != MAP_FAILED) {
                const auto* text = static_cast<const char*>(mapped);
                self.standard = self.rule.NumbersAsStandard({text, size});
                munmap(mapped, size);
            }
        }
        close(fd);
    }

    static void Enter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
    static void Leave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}

    static void Key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t time, std::uint32_t key,
                    std::uint32_t state) {
        auto& self = *static_cast<TWaylandKeyPlaces*>(data);
        // Qt's events carry the XKB key code: the evdev code plus 8.
        auto& seen = state == WL_KEYBOARD_KEY_STATE_PRESSED ? self.presses : self.releases;
        seen[key + 8] = {time, self.standard};
    }

    static void Modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t, std::uint32_t) {}
    static void RepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

    static constexpr wl_seat_listener kSeatListener{&Capabilities, &Name};
    static constexpr wl_keyboard_listener kKeyboardListener{&Keymap, &Enter,     &Leave,
                                                            &Key,    &Modifiers, &RepeatInfo};

    const TKeymapRule rule;
    wl_seat* seat = nullptr;
    wl_keyboard* keyboard = nullptr;
    // Whether the keymap in force numbers the keys as a standard keyboard does.
    bool standard = true;
    // The last press and the last release of each key, by its XKB key code.
    std::unordered_map<std::uint32_t, TSeen> presses;
    std::unordered_map<std::uint32_t, TSeen> releases;
    // Last: its proxies' events reach the members above.
    TWaylandGlobals globals;
};

} // namespace

std::unique_ptr<TKeyPlaces> WatchKeyPlaces() {
    wl_display* display = QtWaylandDisplay();
    if (display == nullptr) {
        return std::make_unique<TKeyPlaces>();
    }
    return std::make_unique<TWaylandKeyPlaces>(*display);
}
