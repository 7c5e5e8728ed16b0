// Built without Wayland: the window systems here give every key the code of its place.
#include "ui/keyboard/key_places.h"

std::unique_ptr<TKeyPlaces> WatchKeyPlaces() {
    return std::make_unique<TKeyPlaces>();
}
