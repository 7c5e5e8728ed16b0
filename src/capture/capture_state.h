#pragma once

#include <cstdint>
#include <optional>

// The keyboard capture's registers, shared by the window's editing and the capture itself.
struct TCaptureState {
    // True while a window of its own has the keys (a file dialog, a question, the Setups list,
    // the edit's commands as a menu): every key then reaches it untouched.
    bool KeysPassThrough = false;
    // True while a menu opened during an edit is open: the keys that work a menu (the arrows,
    // Enter, the keypad Enter, Space and Escape) reach it; every other key is still a step.
    bool KeysToMenu = false;
    // The last key press taken, so that a held key counts once; 0 for none.
    std::uint16_t LastKeyDown = 0;
    // The code of the last keyboard notification seen while editing (a press, a release or a
    // message only looked at); 0 for none.
    std::uint16_t PreviousKey = 0;
    // The time of the key event that the system's capture hands over last, from the event itself
    // (in ms of the system's clock for key events): gaps between keys are measured from it, not
    // from when the program came to handle them.
    std::optional<std::uint64_t> EventTime;
    // EventTime while the capture hands a key of that event to the action, and empty otherwise,
    // so that a key from elsewhere (a menu, a dialog) is told apart.
    std::optional<std::uint64_t> KeyTime;
};
