#include "capture/burst_reader.h"

#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "keys/key_table.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One event-making step of an action, as the capture would read it back.
struct TSentStep {
    std::uint16_t Code = 0;
    std::string Modifiers;

    bool operator==(const TSentStep&) const = default;
};

// The system reports both sides of a modifier as the same key, both Windows keys give "W", and
// the file's "prtscr" reads as Print while the keyboard's key is Print Screen.
std::uint16_t ReadBackCode(std::uint16_t code) {
    switch (code) {
    case KeyCode::RightWin:
        return KeyCode::LeftWin;
    case KeyCode::PrintScreen:
        return KeyCode::Print;
    default:
        return UnsidedModifier(code);
    }
}

// Delays and speed items change only the timing; a separator only when a key goes up.
bool SendsEvents(const TKey& key) {
    return key.Pressable && key.Code != KeyCode::Separator;
}

std::vector<TSentStep> SentSteps(const TKeyList& list) {
    std::vector<TSentStep> sent;
    const int count = list.IsMacro ? list.Count() : std::min(list.Count(), 1);
    for (int i = 0; i < count; ++i) {
        const TKey& key = *list.Items(i);
        if (!SendsEvents(key)) {
            continue;
        }
        // A lone modifier's own letter is lost in the file and carries nothing for the unit; a
        // single-key action has no modifiers of its own.
        const bool letters = list.IsMacro && !IsModifierKey(key.Code);
        sent.push_back({ReadBackCode(key.Code), letters ? std::string(key.Modifiers) : ""});
    }
    return sent;
}

} // namespace

TBurstReader::TBurstReader() : keys(std::make_unique<TKeyService>()) {
    BuildKeyTable(keys->Keys);
    steps.IsMacro = true;
}

TBurstReader::~TBurstReader() = default;

TKeyVerdict TBurstReader::Key(const TKeyNotification& notification) {
    return HandleKeyEvent(state, *this, notification);
}

void TBurstReader::MouseClick(std::uint16_t code) {
    AddKeyToAction(code, keys->HeldModifiers());
    // A modifier held around a click is part of a combination, not a lone modifier.
    state.PreviousKey = code;
    state.LastKeyDown = 0;
}

void TBurstReader::AddKeyToAction(std::uint16_t code, const std::string& modifiers) {
    const TKey* key = keys->FindByCode(code);
    if (key == nullptr) {
        return;
    }
    auto step = key->Clone();
    step->Modifiers = modifiers;
    steps.Add(std::move(step));
}

TKeyList TBurstReader::TakeSteps() {
    TKeyList taken = std::move(steps);
    steps = TKeyList();
    steps.IsMacro = true;
    return taken;
}

void TBurstReader::Reset() {
    state = TCaptureState();
    keys->ClearHeld();
}

int InputSending(const TKeyList& steps, const PerInput<TKeyList>& actions) {
    const std::vector<TSentStep> burst = SentSteps(steps);
    if (burst.empty()) {
        return kNoInput;
    }
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (SentSteps(actions[n]) == burst) {
            return n;
        }
    }
    return kNoInput;
}
