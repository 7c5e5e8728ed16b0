#pragma once

#include "capture/capture_state.h"
#include "capture/key_event_handler.h"
#include "config/pedal_records.h"
#include "keys/key.h"

#include <cstdint>
#include <memory>
#include <string>

class TKeyService;

// Reads what a pedal sends in play mode (a burst of key presses, releases and mouse clicks) as
// a macro, by the capture's own rules: held modifiers become the keys' letters, a modifier
// pressed and released alone is a step, a held key's repeats count once, Print Screen counts at
// its release. The result compares with the inputs' actions through InputSending.
class TBurstReader : public TCaptureClient {
public:
    TBurstReader();
    ~TBurstReader() override;
    TBurstReader(const TBurstReader&) = delete;
    TBurstReader& operator=(const TBurstReader&) = delete;

    // The capture's registers for this reader: a Qt capture that feeds the reader uses them.
    TCaptureState& State() { return state; }

    // Reads one key event; returns the capture's verdict for it.
    TKeyVerdict Key(const TKeyNotification& notification);
    // Reads a click of a mouse button: its code is lmouse, mmouse or rmouse.
    void MouseClick(std::uint16_t code);

    // The steps read since the burst began, as a macro.
    const TKeyList& Steps() const { return steps; }
    // Ends the burst: hands over its steps. Keys still held stay held, so that a key held longer
    // than a burst lasts is still read rightly when it comes up.
    TKeyList TakeSteps();
    // Forgets the held keys and the capture's registers, for when releases can no longer be
    // seen.
    void Reset();

    // The capture's side.
    bool Editing() const override { return true; }
    TKeyService* KeyService() const override { return keys.get(); }
    void AddKeyToAction(std::uint16_t code, const std::string& modifiers) override;
    // A burst is always read as a macro and shown on request.
    void SetActionMode(bool) override {}
    void ShowEditedAction() override {}

private:
    std::unique_ptr<TKeyService> keys;
    TCaptureState state;
    TKeyList steps;
};

// The first input, in input order, whose action sends what the steps hold; kNoInput for none.
// An action's delay and speed items send nothing and are left out; a single-key action sends
// its key pressed and released. An empty action sends nothing and matches nothing.
int InputSending(const TKeyList& steps, const PerInput<TKeyList>& actions);
