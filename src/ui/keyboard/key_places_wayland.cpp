// Under Wayland each keyboard brings its own keymap, which the compositor hands to the program
// whenever the keyboard in use changes. A keyboard of its own on the seat receives the same
// keymaps and keys as Qt's, in the same order, and tells for each key whether the keymap in
// force at that moment numbered it as a standard keyboard does (TKeymapRule). When the seat
// gains a keyboard after it had none, the first key of that keyboard may be down before the
// program has taken the keyboard up: the compositor then names it among the keys held when the
// keyboard enters, and sends its release alone.
#include "capture/key_translation.h"
#include "ui/keyboard/key_places.h"
#include "ui/keyboard/wayland_globals.h"
#include "ui/keyboard/wayland_keymap_rule.h"

#include <QKeyEvent>
#include <algorithm>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

// wl_keyboard.release came with version 3; nothing of later versions is needed.
constexpr std::uint32_t kSeatVersion = 3;

class TWaylandKeyPlaces final : public TKeyPlaces {
public:
    explicit TWaylandKeyPlaces(wl_display& display)
        : display(display),
          globals(display, {{&wl_seat_interface, kSeatVersion, [this](void* proxy) {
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
        const TSeen* seen = Seen(event);
        // Events that no keyboard sent.
        return seen != nullptr ? seen->standard : standard;
    }

    bool PressNotSent(const QKeyEvent& release) override {
        const TSeen* seen = release.type() == QEvent::KeyRelease ? Seen(release) : nullptr;
        return seen != nullptr && seen->pressNotSent;
    }

    std::vector<std::uint16_t> PressedBefore(const QKeyEvent& event) override {
        const TSeen* seen = event.isAutoRepeat() ? nullptr : Seen(event);
        return seen != nullptr ? seen->pressedBefore : std::vector<std::uint16_t>();
    }

private:
    struct TSeen {
        std::uint32_t time;
        bool standard;
        // Of a release: the key went down before this keyboard was taken up.
        bool pressNotSent = false;
        // Other keys that did so, to be pressed before this one.
        std::vector<std::uint16_t> pressedBefore;
    };

    const TSeen* Seen(const QKeyEvent& event) const {
        const bool release = event.type() == QEvent::KeyRelease && !event.isAutoRepeat();
        const auto& seen = release ? releases : presses;
        const auto found = seen.find(event.nativeScanCode());
        if (found != seen.end() &&
            (event.isAutoRepeat() ||
             found->second.time == static_cast<std::uint32_t>(event.timestamp()))) {
            return &found->second;
        }
        return nullptr;
    }

    void ReleaseKeyboard() {
        if (taken != nullptr) {
            wl_callback_destroy(taken);
            taken = nullptr;
        }
        if (keyboard != nullptr) {
            wl_keyboard_release(keyboard);
            keyboard = nullptr;
        }
        heldAtEnter.clear();
    }

    static void Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
        auto& self = *static_cast<TWaylandKeyPlaces*>(data);
        const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
        if (hasKeyboard && self.keyboard == nullptr) {
            self.keyboard = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(self.keyboard, &kKeyboardListener, &self);
            if (self.hadNoKeyboard) {
                // The compositor answers the request with the keymap, and with the window's
                // enter when the window has the keyboard, before it answers this.
                self.taken = wl_display_sync(&self.display);
                wl_callback_add_listener(self.taken, &kTakenListener, &self);
            }
        } else if (!hasKeyboard) {
            self.ReleaseKeyboard();
            self.hadNoKeyboard = true;
        }
    }

    static void Taken(void* data, wl_callback* callback, std::uint32_t) {
        auto& self = *static_cast<TWaylandKeyPlaces*>(data);
        wl_callback_destroy(callback);
        self.taken = nullptr;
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

    static void Enter(void* data, wl_keyboard*, std::uint32_t, wl_surface*, wl_array* keys) {
        auto& self = *static_cast<TWaylandKeyPlaces*>(data);
        // Only the keys of a keyboard that came to a seat without any, in the answer to taking
        // it up, went down since it came: any other key held at an enter was pressed before
        // the window had the keyboard, for whatever had it then.
        if (self.taken == nullptr) {
            return;
        }
        const auto* codes = static_cast<const std::uint32_t*>(keys->data);
        for (std::size_t i = 0; i < keys->size / sizeof(std::uint32_t); ++i) {
            self.heldAtEnter.push_back(codes[i] + 8);
        }
    }

    static void Leave(void* data, wl_keyboard*, std::uint32_t, wl_surface*) {
        // The releases of the keys held now go elsewhere.
        static_cast<TWaylandKeyPlaces*>(data)->heldAtEnter.clear();
    }

    static void Key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t time, std::uint32_t key,
                    std::uint32_t state) {
        auto& self = *static_cast<TWaylandKeyPlaces*>(data);
        // Qt's events carry the XKB key code: the evdev code plus 8.
        const std::uint32_t code = key + 8;
        auto& held = self.heldAtEnter;
        const auto own = std::find(held.begin(), held.end(), code);
        const bool notSent = own != held.end();
        if (notSent) {
            held.erase(own);
        }
        // The others count as pressed before this key where their codes tell their places;
        // the keys of a keymap of its own are known by what they type, which only their own
        // release tells.
        std::vector<std::uint16_t> before;
        if (self.standard) {
            for (const std::uint32_t other : held) {
                before.push_back(KeyCodeFromEvdev(other - 8));
            }
            held.clear();
        }
        auto& seen = state == WL_KEYBOARD_KEY_STATE_PRESSED ? self.presses : self.releases;
        seen[code] = {time, self.standard, notSent, std::move(before)};
    }

    static void Modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t, std::uint32_t) {}
    static void RepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

    static constexpr wl_seat_listener kSeatListener{&Capabilities, &Name};
    static constexpr wl_keyboard_listener kKeyboardListener{&Keymap, &Enter,     &Leave,
                                                            &Key,    &Modifiers, &RepeatInfo};
    static constexpr wl_callback_listener kTakenListener{&Taken};

    wl_display& display;
    const TKeymapRule rule;
    wl_seat* seat = nullptr;
    wl_keyboard* keyboard = nullptr;
    // Whether the seat has been without a keyboard since the program watched it.
    bool hadNoKeyboard = false;
    // Awaited while the compositor answers the taking up of a keyboard that came to a seat
    // without any.
    wl_callback* taken = nullptr;
    // The keys that such a keyboard held as it entered the window, in its order, that no key
    // event has told of since, by XKB key code.
    std::vector<std::uint32_t> heldAtEnter;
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
