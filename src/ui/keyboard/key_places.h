#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class QKeyEvent;

// Whether a key event's native code names the key's place on the keyboard, which is what the
// capture records. It does for a keyboard whose keymap numbers the keys as a standard keyboard
// does, whatever its layout; it does not for one whose keymap numbers keys of its own (virtual
// and on-screen keyboards, some remote desktops), whose keys are known only by what they type.
// Where the window system tells nothing of keymaps, every code names a place.
class TKeyPlaces {
public:
    virtual ~TKeyPlaces() = default;

    virtual bool NamesPlace(const QKeyEvent& /*event*/) { return true; }
    // Whether a release is of a key whose press no key event brought, since the key went down
    // before the program had taken up the keyboard that it is on: a keyboard that comes to a
    // seat that had none (a virtual one, as it starts to type) reaches the program only once
    // its first key is down, and the system names that key only as held when the keyboard
    // enters the window.
    virtual bool PressNotSent(const QKeyEvent& /*release*/) { return false; }
    // The other keys that went down so on a keyboard whose codes name places, still held when
    // the key of the event came: they count as pressed before it. By the capture's key codes.
    virtual std::vector<std::uint16_t> PressedBefore(const QKeyEvent& /*event*/) { return {}; }
};

// The window system's own, for as long as it is kept (key_places_*.cpp).
std::unique_ptr<TKeyPlaces> WatchKeyPlaces();
