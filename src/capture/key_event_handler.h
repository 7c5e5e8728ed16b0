#pragma once

#include "capture/capture_state.h"
#include "keys/text_steps.h"

#include <cstdint>
#include <string>
#include <vector>

class TKeyService;

// What the keyboard capture and the special actions menu need of the window they serve.
class TCaptureClient {
public:
    virtual ~TCaptureClient() = default;
    // True while an input's action is being edited.
    virtual bool Editing() const = 0;
    // The key service, or null once the window has let it go: keys are then ignored.
    virtual TKeyService* KeyService() const = 0;
    // Hands a key to the action being edited.
    virtual void AddKeyToAction(std::uint16_t code, const std::string& modifiers) = 0;
    // Makes the edited action a macro (true) or a single action; a change of mode clears it.
    virtual void SetActionMode(bool macro) = 0;
    // Shows the edited action again after a change made to it in place.
    virtual void ShowEditedAction() = 0;
    // Adds the delay steps of a pause to a macro as one, which Backspace takes back whole. Here
    // step by step, as keys.
    virtual void AddPause(int pauseMs);
    // Adds the steps that type a text.
    virtual void AddTypedSteps(const std::vector<TTypedStep>& steps);
};

// One keyboard notification, in the key table's numbering.
struct TKeyNotification {
    // False for a notification that is not a key event (a message only being looked at).
    bool IsKeyEvent = true;
    std::uint16_t Code = 0;
    bool Release = false;
    // The key is one of the keyboard's extended keys; with Code 13 it is the keypad Enter.
    bool Extended = false;
};

enum class TKeyVerdict { PassOn, Swallow };

// Decides what one keyboard notification means while an input is edited: feeds the held
// modifiers and the action, and says whether the event is swallowed or passed on.
TKeyVerdict HandleKeyEvent(TCaptureState& state, TCaptureClient& client,
                           const TKeyNotification& notification);
