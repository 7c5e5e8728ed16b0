#include "capture/key_event_handler.h"

#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "keys/macro_delays.h"

void TCaptureClient::AddPause(int pauseMs) {
    for (const std::uint16_t code : MacroDelays::StepsOf(pauseMs)) {
        AddKeyToAction(code, "");
    }
}

void TCaptureClient::AddTypedSteps(const std::vector<TTypedStep>& steps) {
    for (const TTypedStep& step : steps) {
        AddKeyToAction(step.Code, step.Modifiers);
    }
}

namespace {

// The event's time is the key's while the notification is handled.
class TKeyTimeScope {
public:
    explicit TKeyTimeScope(TCaptureState& state) : state_(state) {
        state_.KeyTime = state_.EventTime;
    }
    ~TKeyTimeScope() { state_.KeyTime.reset(); }
    TKeyTimeScope(const TKeyTimeScope&) = delete;
    TKeyTimeScope& operator=(const TKeyTimeScope&) = delete;

private:
    TCaptureState& state_;
};

// Print and Print Screen are taken at their release: the system keeps their press to itself.
bool IsTakenAtRelease(std::uint16_t code) {
    return code == KeyCode::Print || code == KeyCode::PrintScreen;
}

// The keys that move through a menu, pick its highlighted item and close it.
bool WorksAMenu(std::uint16_t code) {
    switch (code) {
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::Left:
    case KeyCode::Right:
    case KeyCode::Enter:
    case KeyCode::KeypadEnter:
    case KeyCode::Space:
    case KeyCode::Escape:
        return true;
    default:
        return false;
    }
}

// Returns whether the press is swallowed.
bool HandlePress(TCaptureState& state, TCaptureClient& client, TKeyService& keys,
                 std::uint16_t code) {
    if (IsModifierKey(code)) {
        // A modifier alone adds nothing yet: the next key or its own release decides.
        keys.PressModifier(code);
        return false;
    }
    if (state.KeysToMenu && WorksAMenu(code)) {
        // The menu takes it. It counts as the key held all the same: Escape or Enter closes the
        // menu at its press, and the repeats of the key still held then add nothing.
        state.LastKeyDown = code;
        return false;
    }
    // Auto-repeat sends the same press again; a held key is one step of the action.
    if (code != state.LastKeyDown) {
        client.AddKeyToAction(code, keys.HeldModifiers());
    }
    state.LastKeyDown = code;
    return true;
}

// Returns whether the release is swallowed.
bool HandleRelease(TCaptureState& state, TCaptureClient& client, TKeyService& keys,
                   std::uint16_t code) {
    if (state.LastKeyDown == code) {
        state.LastKeyDown = 0;
    }
    const bool modifier = IsModifierKey(code);
    // PreviousKey still names this key only when nothing came between its press and release.
    const bool loneModifier = modifier && state.PreviousKey == code;
    bool swallow = false;
    if (loneModifier || IsTakenAtRelease(code)) {
        // The letters are read while the modifier is still held, so a lone Shift carries "S".
        client.AddKeyToAction(code, keys.HeldModifiers());
        swallow = true;
    }
    if (modifier) {
        keys.ReleaseModifier(code);
    }
    return swallow;
}

} // namespace

TKeyVerdict HandleKeyEvent(TCaptureState& state, TCaptureClient& client,
                           const TKeyNotification& notification) {
    // A file dialog needs the keys for the name the user types.
    if (state.KeysPassThrough || !client.Editing()) {
        return TKeyVerdict::PassOn;
    }
    TKeyService* keys = client.KeyService();
    if (keys == nullptr) {
        return TKeyVerdict::PassOn;
    }

    std::uint16_t code = notification.Code;
    if (notification.Extended && code == KeyCode::Enter) {
        code = KeyCode::KeypadEnter;
    }

    bool swallow = false;
    if (notification.IsKeyEvent) {
        const TKeyTimeScope keyTime(state);
        swallow = notification.Release ? HandleRelease(state, client, *keys, code)
                                       : HandlePress(state, client, *keys, code);
    }
    // Every notification counts here, so a modifier with anything in between is not "alone".
    state.PreviousKey = code;
    return swallow ? TKeyVerdict::Swallow : TKeyVerdict::PassOn;
}
