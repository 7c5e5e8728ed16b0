#pragma once

#include "capture/key_event_handler.h"

#include <QString>
#include <cstdint>
#include <memory>

// Takes every key of the program's thread, in any of its windows, before a window acts on it,
// and hands it to the capture's state machine, which decides whether the key is swallowed. It
// takes keys from its making to its end. How it reaches the keys depends on the system
// (keyboard_capture_*.cpp).
class TKeyboardCapture {
public:
    virtual ~TKeyboardCapture() = default;

    // What the keyboard layout typed for the last key pressed, when it had the code; then
    // forgotten.
    virtual QString TakeTypedText(std::uint16_t code) = 0;
};

// The capture of the system the program runs on, for one client with its registers.
std::unique_ptr<TKeyboardCapture> InstallKeyboardCapture(TCaptureState& state,
                                                         TCaptureClient& client);
