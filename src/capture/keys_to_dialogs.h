#pragma once

#include "capture/capture_state.h"

// While it lives, keys typed go to the dialogs the window opens, not into an action being
// edited; then they go where they went before.
class TKeysToDialogs {
public:
    explicit TKeysToDialogs(TCaptureState& capture)
        : capture(capture), passing(capture.KeysPassThrough) {
        capture.KeysPassThrough = true;
    }
    ~TKeysToDialogs() { capture.KeysPassThrough = passing; }
    TKeysToDialogs(const TKeysToDialogs&) = delete;
    TKeysToDialogs& operator=(const TKeysToDialogs&) = delete;

private:
    TCaptureState& capture;
    bool passing;
};
