// On X11 and Wayland the layout is xkbcommon's keymap: the X server's keymap of the core
// keyboard with the layout it has in force, or the one the compositor hands the program.
#include "ui/keyboard/layout_keymap.h"
#include "ui/keyboard/layout_keys.h"
#include "ui/keyboard/xkb_char_keys.h"

#include <QGuiApplication>
#include <memory>
#include <xkbcommon/xkbcommon-x11.h>

namespace {

// Each of these handles is reference counted, so the deleter gives up one reference. A shared_ptr
// runs its deleter even on a null keymap, which xkb_keymap_unref accepts.
struct TFree {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

// A null keymap means that the source had none to give, and the layout index then says nothing.
struct TKeymap {
    std::shared_ptr<xkb_keymap> keymap;
    xkb_layout_index_t layout = 0;
};

// Reads the keymap over Qt's own connection, which stays Qt's and is not closed here. On another
// platform Qt has no X11 interface to give, and the empty result sends CurrentLayout on to the
// compositor.
TKeymap X11Keymap(xkb_context* context) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // The XKB extension must be set up on the connection before the device calls below; the null
    // test comes first so that the setup is given a real connection.
    if (connection == nullptr ||
        xkb_x11_setup_xkb_extension(
            connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr) == 0) {
        return {};
    }
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device == -1) {
        return {};
    }
    std::shared_ptr<xkb_keymap> keymap(
        xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS),
        TFree());
    if (!keymap) {
        return {};
    }
    const std::unique_ptr<xkb_state, TFree> state(
        xkb_x11_state_new_from_device(keymap.get(), connection, device));
    // Layouts count from 0, so the second of two gives 1. If the state cannot be read, the first
    // layout stands in and the keymap is still used.
    const xkb_layout_index_t layout =
        state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;
    return {keymap, layout};
#else
    // A Qt without X11 runs on no X server.
    (void)context;
    return {};
#endif
}

TKeymap CompositorKeymap(xkb_context* context) {
    const std::optional<TKeymapText> text = WaylandKeymap();
    if (!text) {
        return {};
    }
    std::shared_ptr<xkb_keymap> keymap(xkb_keymap_new_from_string(context, text->Text.c_str(),
                                                                  XKB_KEYMAP_FORMAT_TEXT_V1,
                                                                  XKB_KEYMAP_COMPILE_NO_FLAGS),
                                       TFree());
    // A text that does not compile leaves the keymap null, which the caller treats like no text at
    // all.
    return {keymap, text->Layout};
}

} // namespace

TCurrentLayout CurrentLayout() {
    const std::unique_ptr<xkb_context, TFree> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!context) {
        return {};
    }
    TKeymap found = X11Keymap(context.get());
    if (!found.keymap) {
        found = CompositorKeymap(context.get());
    }
    if (!found.keymap) {
        return {};
    }
    TCurrentLayout current;
    const char* name = xkb_keymap_layout_get_name(found.keymap.get(), found.layout);
    current.Name = name != nullptr ? QString::fromUtf8(name) : QString();
    // The lookup shares ownership of the keymap, so it works after this function's own handles are
    // gone. The layout index is fixed here: after the user switches layouts, only a new call of
    // CurrentLayout sees the change.
    current.Lookup = [keymap = found.keymap, layout = found.layout](char32_t character) {
        return CharKeyInKeymap(keymap.get(), layout, character);
    };
    return current;
}
