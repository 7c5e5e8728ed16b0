// On Windows the layout is the thread's active keyboard layout, which VkKeyScanExW reads: each
// character's virtual key with the Shift, Ctrl and Alt it needs (AltGr is Ctrl and Alt). The key
// is then known by its place, from its scan code, which numbers the main keys as evdev does.
#include "capture/key_translation.h"
#include "ui/keyboard/layout_keys.h"

#include <iterator>
#include <windows.h>

namespace {

constexpr unsigned kShift = 1;
constexpr unsigned kCtrl = 2;
constexpr unsigned kAlt = 4;

// The key that types the character unaided, with its modifier bits; false when there is none.
bool KeyOf(HKL layout, wchar_t character, UINT& virtualKey, unsigned& modifiers) {
    const SHORT found = VkKeyScanExW(character, layout);
    if (found == -1) {
        return false;
    }
    virtualKey = static_cast<UINT>(found) & 0xFFU;
    modifiers = (static_cast<unsigned>(found) >> 8U) & 0xFFU;
    // Ctrl alone, or any of the other bits (Hankaku, the layout's own), types no character.
    const unsigned altGr = kCtrl | kAlt;
    return (modifiers & ~(kShift | altGr)) == 0 &&
           ((modifiers & altGr) == 0 || (modifiers & altGr) == altGr);
}

TCharKey Look(HKL layout, char32_t character) {
    if (character > 0xFFFF) {
        return {}; // beyond one UTF-16 unit, no key types it
    }
    UINT virtualKey = 0;
    unsigned modifiers = 0;
    if (KeyOf(layout, static_cast<wchar_t>(character), virtualKey, modifiers)) {
        // An accent on a dead key of its own: the key alone types nothing yet.
        if (modifiers == 0 &&
            (MapVirtualKeyExW(virtualKey, MAPVK_VK_TO_CHAR, layout) & 0x80000000U) != 0) {
            return {TCharKey::TReach::DeadKeyOnly};
        }
        const UINT scanCode = MapVirtualKeyExW(virtualKey, MAPVK_VK_TO_VSC, layout);
        const std::uint16_t code = KeyCodeFromEvdev(scanCode);
        if (scanCode == 0 || code == 0) {
            return {};
        }
        return {TCharKey::TReach::Typed, code, (modifiers & kShift) != 0,
                (modifiers & (kCtrl | kAlt)) != 0};
    }
    // A letter with an accent that a dead key of the layout puts on it: the dead key gives the
    // accent's spacing form, with the bit that marks a dead key.
    const TAccented accented = Decompose(character);
    const char32_t spacing = SpacingAccent(accented.Accent);
    if (spacing == 0 || accented.Base > 0xFFFF ||
        !KeyOf(layout, static_cast<wchar_t>(accented.Base), virtualKey, modifiers)) {
        return {};
    }
    for (UINT key = 1; key < 256; ++key) {
        const UINT typed = MapVirtualKeyExW(key, MAPVK_VK_TO_CHAR, layout);
        if ((typed & 0x80000000U) != 0 && (typed & 0xFFFFU) == spacing) {
            return {TCharKey::TReach::DeadKeyOnly};
        }
    }
    // A dead key reached with Shift or AltGr gives its accent only to the scan of characters.
    if (KeyOf(layout, static_cast<wchar_t>(spacing), virtualKey, modifiers) &&
        (MapVirtualKeyExW(virtualKey, MAPVK_VK_TO_CHAR, layout) & 0x80000000U) != 0) {
        return {TCharKey::TReach::DeadKeyOnly};
    }
    return {};
}

} // namespace

TCurrentLayout CurrentLayout() {
    const HKL layout = GetKeyboardLayout(0);
    TCurrentLayout current;
    current.Lookup = [layout](char32_t character) { return Look(layout, character); };
    // The layout's language as the system names it in the user's language ("German (Germany)").
    const LCID language = MAKELCID(LOWORD(reinterpret_cast<UINT_PTR>(layout)), SORT_DEFAULT);
    wchar_t name[LOCALE_NAME_MAX_LENGTH * 2] = {};
    if (GetLocaleInfoW(language, LOCALE_SLOCALIZEDDISPLAYNAME, name, std::size(name)) > 0) {
        current.Name = QString::fromWCharArray(name);
    }
    return current;
}
