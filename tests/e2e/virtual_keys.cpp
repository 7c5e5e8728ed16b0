// A keyboard for a Wayland compositor that sends keys as a real keyboard does: through the
// virtual keyboard protocol, with the system's standard keymap (xkbcommon's evdev rules, in the
// layout asked for) and the keys' evdev codes, so that the program under test meets the same
// keymap and codes as from a keyboard on that layout. It stays for as long as its input is
// open, unless unplugged: a seat without any keyboard loses the keyboard, and the next keyboard
// that comes reaches each client only once the client has taken the keyboard up again, by
// when its first key may be down.
//
// Usage: virtual_keys [--layout LAYOUT]
// Reads one line at a time, sends it, and answers "done" once the compositor has it all:
//   NAME    the key pressed and released; a key name of the keymap (TAB, RTRN, LCTL, AC01)
//   +NAME   the key pressed       -NAME   the key released       @MS   a pause of MS ms
//   layout:LAYOUT   the keymap of another layout from here on, as a keyboard switched over,
//                   with the next key right after it
//   layout LAYOUT   (a line of its own) the same
//   unplug  the keyboard taken away, once the seat has no keyboard
//   plug    the keyboard back, with the keymap it had and the next key right after it
// Each other event waits a little, as a hand does, so that no two share a millisecond.
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace {

// Far above what the compositor and the program take to handle one key.
constexpr std::chrono::milliseconds kBetweenEvents(15);
constexpr std::chrono::seconds kUnplugPatience(10);

template <typename T, void (*Free)(T*)> struct TFree {
    void operator()(T* p) const { Free(p); }
};
using TContext = std::unique_ptr<xkb_context, TFree<xkb_context, xkb_context_unref>>;
using TKeymap = std::unique_ptr<xkb_keymap, TFree<xkb_keymap, xkb_keymap_unref>>;
using TState = std::unique_ptr<xkb_state, TFree<xkb_state, xkb_state_unref>>;

struct TGlobals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* manager = nullptr;
    // The seat's last word on its keyboards.
    bool seatHasKeyboard = false;
};

void Capabilities(void* data, wl_seat*, std::uint32_t capabilities) {
    static_cast<TGlobals*>(data)->seatHasKeyboard =
        (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
}

void SeatName(void*, wl_seat*, const char*) {}

const wl_seat_listener kSeatListener{Capabilities, SeatName};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
    auto* globals = static_cast<TGlobals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        wl_seat_add_listener(globals->seat, &kSeatListener, globals);
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
}

void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{Global, GlobalRemove};

int Fail(const std::string& why) {
    std::cerr << "virtual_keys: " << why << '\n';
    return 1;
}

std::uint32_t Milliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

class TKeyboard {
public:
    TKeyboard(wl_display* display, TGlobals& globals)
        : display(display), globals(globals), context(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
        Plug();
    }

    ~TKeyboard() { Unplug(); }

    // The system's rules (evdev unless the environment says otherwise), its default model, the
    // layout given; handed to the compositor, which reads the keys with it from now on.
    bool UseLayout(const std::string& layout) {
        this->layout = layout;
        if (keyboard == nullptr) {
            return false;
        }
        const xkb_rule_names names{nullptr, nullptr, layout.c_str(), nullptr, nullptr};
        TKeymap made(
            context ? xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                    : nullptr);
        if (!made) {
            return false;
        }
        std::unique_ptr<char, TFree<void, std::free>> text(
            xkb_keymap_get_as_string(made.get(), XKB_KEYMAP_FORMAT_TEXT_V1));
        // The protocol hands a keymap over as a file to map: its text with the closing zero.
        const std::size_t size = std::strlen(text.get()) + 1;
        const int fd = memfd_create("virtual-keys-keymap", MFD_CLOEXEC);
        if (fd < 0 || write(fd, text.get(), size) != static_cast<ssize_t>(size)) {
            if (fd >= 0) {
                close(fd);
            }
            return false;
        }
        zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                       static_cast<std::uint32_t>(size));
        close(fd);
        keymap = std::move(made);
        state.reset(xkb_state_new(keymap.get()));
        // The key after a new keymap follows it at once, as a virtual keyboard's first key does.
        keymapSent = true;
        return state != nullptr;
    }

    // One line of steps; an empty text when all of it was sent, otherwise what went wrong.
    std::string Run(const std::string& line) {
        std::istringstream words(line);
        std::string word;
        if (words >> word && word == "layout") {
            std::string layout;
            words >> layout;
            return UseLayout(layout) ? "" : "no keymap for the layout " + layout;
        }
        for (words = std::istringstream(line); words >> word;) {
            std::string failed;
            if (word == "unplug") {
                failed = UnplugAndWait();
            } else if (word == "plug") {
                Plug();
                failed = UseLayout(layout) ? "" : "no keymap for the layout " + layout;
            } else if (word.rfind("layout:", 0) == 0) {
                failed =
                    UseLayout(word.substr(7)) ? "" : "no keymap for the layout " + word.substr(7);
            } else if (word.front() == '@') {
                std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(&word[1])));
            } else {
                failed = Key(word);
            }
            if (!failed.empty()) {
                return failed;
            }
        }
        return wl_display_roundtrip(display) >= 0 ? "" : "the compositor closed the connection";
    }

private:
    // NAME, +NAME or -NAME.
    std::string Key(const std::string& word) {
        if (keyboard == nullptr) {
            return "the keyboard is unplugged";
        }
        const bool press = word.front() != '-';
        const bool release = word.front() != '+';
        const std::string name = press && release ? word : word.substr(1);
        const xkb_keycode_t code = xkb_keymap_key_by_name(keymap.get(), name.c_str());
        if (code == XKB_KEYCODE_INVALID) {
            return "no key named " + name;
        }
        if ((press && !Send(code, true)) || (release && !Send(code, false))) {
            return "the compositor closed the connection";
        }
        return "";
    }

    std::string UnplugAndWait() {
        Unplug();
        // The seat tells its clients once the compositor has let the keyboard go.
        const auto deadline = std::chrono::steady_clock::now() + kUnplugPatience;
        while (globals.seatHasKeyboard) {
            if (wl_display_roundtrip(display) < 0) {
                return "the compositor closed the connection";
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return "the seat keeps a keyboard of another client";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return "";
    }

    // Sends the key's press or release and the modifiers that it changed.
    bool Send(xkb_keycode_t code, bool press) {
        if (!std::exchange(keymapSent, false)) {
            std::this_thread::sleep_for(kBetweenEvents);
        }
        // The protocol carries evdev codes: an XKB key code less 8.
        zwp_virtual_keyboard_v1_key(keyboard, Milliseconds(), code - 8,
                                    press ? WL_KEYBOARD_KEY_STATE_PRESSED
                                          : WL_KEYBOARD_KEY_STATE_RELEASED);
        if (xkb_state_update_key(state.get(), code, press ? XKB_KEY_DOWN : XKB_KEY_UP) != 0) {
            zwp_virtual_keyboard_v1_modifiers(
                keyboard, xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_DEPRESSED),
                xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_LATCHED),
                xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_LOCKED),
                xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE));
        }
        return wl_display_flush(display) >= 0;
    }

    void Plug() {
        if (keyboard == nullptr) {
            keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.manager,
                                                                               globals.seat);
        }
    }

    void Unplug() {
        if (keyboard != nullptr) {
            zwp_virtual_keyboard_v1_destroy(keyboard);
            keyboard = nullptr;
        }
    }

    wl_display* display;
    TGlobals& globals;
    zwp_virtual_keyboard_v1* keyboard = nullptr;
    std::string layout;
    bool keymapSent = false;
    TContext context;
    TKeymap keymap;
    TState state;
};

} // namespace

int main(int argc, char** argv) {
    std::string layout = "us";
    if (argc == 3 && std::strcmp(argv[1], "--layout") == 0) {
        layout = argv[2];
    } else if (argc != 1) {
        return Fail("usage: virtual_keys [--layout LAYOUT], steps on standard input");
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return Fail("no Wayland compositor to connect to");
    }
    TGlobals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.manager == nullptr) {
        return Fail("the compositor offers no seat or no virtual keyboard");
    }
    int status = 0;
    {
        TKeyboard keys(display, globals);
        status = keys.UseLayout(layout) && wl_display_roundtrip(display) >= 0
                     ? 0
                     : Fail("no keymap for the layout " + layout);
        std::cout << "ready" << std::endl;
        for (std::string line; status == 0 && std::getline(std::cin, line);) {
            const std::string failed = keys.Run(line);
            if (!failed.empty()) {
                status = Fail(failed);
            }
            std::cout << (failed.empty() ? "done" : "failed") << std::endl;
        }
    }
    zwp_virtual_keyboard_manager_v1_destroy(globals.manager);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
