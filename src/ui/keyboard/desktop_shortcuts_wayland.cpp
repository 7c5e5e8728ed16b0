// Under Wayland the compositor keeps its own shortcuts from every window unless a window asks
// for them (keyboard-shortcuts-inhibit). The request is made for the program's window that has
// the keyboard, made anew when another of its windows takes the keyboard (a dialog opened
// during the edit), and withdrawn when the edit ends. The compositor grants it by saying so at
// once, or later (after asking the user), or never.
#include "keyboard-shortcuts-inhibit-unstable-v1-client-protocol.h"
#include "ui/keyboard/desktop_shortcuts.h"
#include "ui/keyboard/wayland_globals.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

class TWaylandDesktopShortcuts final : public TDesktopShortcuts {
public:
    explicit TWaylandDesktopShortcuts(wl_display& display)
        : display(display),
          globals(display,
                  {{&wl_seat_interface, 1,
                    [this](void* proxy) {
                        seat = static_cast<wl_seat*>(proxy);
                        Ask();
                    }},
                   {&zwp_keyboard_shortcuts_inhibit_manager_v1_interface, 1, [this](void* proxy) {
                        manager = static_cast<zwp_keyboard_shortcuts_inhibit_manager_v1*>(proxy);
                        Ask();
                    }}}) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &TWaylandDesktopShortcuts::Ask);
    }

    ~TWaylandDesktopShortcuts() override {
        Withdraw();
        if (manager != nullptr) {
            zwp_keyboard_shortcuts_inhibit_manager_v1_destroy(manager);
        }
        if (seat != nullptr) {
            wl_seat_destroy(seat);
        }
    }

    void Hold(bool held) override {
        if (held == this->held) {
            return;
        }
        this->held = held;
        if (held) {
            Ask();
        } else {
            Withdraw();
            SetKept(false);
        }
    }

private:
    // Asks for the shortcuts to go to the program's window that has the keyboard, unless they
    // are asked for it already. While none of its windows has the keyboard, the last request
    // stands; a menu, which has it only for a moment, keeps the request of the window below.
    void Ask() {
        QWindow* window = QGuiApplication::focusWindow();
        if (!held || window == nullptr || window->type() == Qt::Popup) {
            return;
        }
        wl_surface* surface = QtWaylandSurface(*window);
        if (surface == nullptr || (inhibitor != nullptr && surface == askedFor)) {
            return;
        }
        if (manager == nullptr || seat == nullptr) {
            // A compositor without the request keeps its shortcuts.
            SetKept(true);
            return;
        }
        Withdraw();
        inhibitor =
            zwp_keyboard_shortcuts_inhibit_manager_v1_inhibit_shortcuts(manager, surface, seat);
        zwp_keyboard_shortcuts_inhibitor_v1_add_listener(inhibitor, &kInhibitorListener, this);
        askedFor = surface;
        // A compositor that grants the request at once says so before it answers this.
        answer = wl_display_sync(&display);
        wl_callback_add_listener(answer, &kAnswerListener, this);
    }

    void Withdraw() {
        if (answer != nullptr) {
            wl_callback_destroy(answer);
            answer = nullptr;
        }
        if (inhibitor != nullptr) {
            zwp_keyboard_shortcuts_inhibitor_v1_destroy(inhibitor);
            inhibitor = nullptr;
        }
        askedFor = nullptr;
        active = false;
    }

    void SetKept(bool kept) {
        if (kept != this->kept) {
            this->kept = kept;
            emit KeptChanged(kept);
        }
    }

    static void Active(void* data, zwp_keyboard_shortcuts_inhibitor_v1*) {
        auto& self = *static_cast<TWaylandDesktopShortcuts*>(data);
        self.active = true;
        self.SetKept(false);
    }

    static void Inactive(void* data, zwp_keyboard_shortcuts_inhibitor_v1*) {
        auto& self = *static_cast<TWaylandDesktopShortcuts*>(data);
        self.active = false;
        self.SetKept(true);
    }

    static void Answered(void* data, wl_callback* callback, std::uint32_t) {
        auto& self = *static_cast<TWaylandDesktopShortcuts*>(data);
        wl_callback_destroy(callback);
        self.answer = nullptr;
        if (!self.active) {
            // Refused, or left to the user to grant: until then the desktop keeps them.
            self.SetKept(true);
        }
    }

    static constexpr zwp_keyboard_shortcuts_inhibitor_v1_listener kInhibitorListener{&Active,
                                                                                     &Inactive};
    static constexpr wl_callback_listener kAnswerListener{&Answered};

    wl_display& display;
    wl_seat* seat = nullptr;
    zwp_keyboard_shortcuts_inhibit_manager_v1* manager = nullptr;
    zwp_keyboard_shortcuts_inhibitor_v1* inhibitor = nullptr;
    // The surface that the request is for, and the answer awaited to it.
    wl_surface* askedFor = nullptr;
    wl_callback* answer = nullptr;
    bool held = false;
    bool active = false;
    bool kept = false;
    // Last: its proxies' events reach the members above.
    TWaylandGlobals globals;
};

} // namespace

std::unique_ptr<TDesktopShortcuts> MakeDesktopShortcuts() {
    wl_display* display = QtWaylandDisplay();
    if (display == nullptr) {
        return std::make_unique<TDesktopShortcuts>();
    }
    return std::make_unique<TWaylandDesktopShortcuts>(*display);
}
