#pragma once

#include "capture/key_event_handler.h"
#include "ui/keyboard/key_places.h"
#include "ui/keyboard/keyboard_capture.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;

// The capture as Qt's key events: an event filter on the application sees every key event of
// the program, in any of its windows, before a widget acts on it. Installed while this object
// exists. Keys are recorded by position, which the layout may type differently; a key whose
// keymap numbers keys of its own, by what it types.
class TKeyEventFilter : public QObject, public TKeyboardCapture {
    Q_OBJECT

public:
    // The window system's key places unless others are given (tests).
    TKeyEventFilter(TCaptureState& state, TCaptureClient& client,
                    std::unique_ptr<TKeyPlaces> keyPlaces = WatchKeyPlaces());
    ~TKeyEventFilter() override;

    QString TakeTypedText(std::uint16_t code) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The verdict for a key event, reached once per event however many receivers it visits.
    bool Swallow(QObject* receiver, QKeyEvent* event, bool shortcutOverride);
    bool Capturing() const;
    // Hands a held-back release to the state machine.
    void FlushPendingRelease();
    // Print and Print Screen, which count at their release.
    static bool IsPrintKey(std::uint16_t code);
    // Presses for the state machine the keys whose press no event brought that were held
    // before the event's key came (TKeyPlaces::PressedBefore).
    void PressHeldBefore(const QKeyEvent& event);
    // A key whose release the state machine passes on whatever happened before.
    static bool IsPlainKey(std::uint16_t code);
    // Presses and releases for the state machine the modifiers that a key comes with when its
    // keyboard holds them by their state alone.
    void FollowStateModifiers(const QKeyEvent& event, bool namesPlace);

    TCaptureState& state;
    TCaptureClient& client;
    const std::unique_ptr<TKeyPlaces> keyPlaces;

    // The event last decided on, so that its later receivers follow the same verdict. Its
    // address alone could be reused by the next event, so its content is kept too.
    struct TDecided {
        const QKeyEvent* event = nullptr;
        int type = 0;
        int key = 0;
        quint32 scanCode = 0;
        quint64 timestamp = 0;
        bool autoRepeat = false;

        bool operator==(const TDecided&) const = default;
    };
    static TDecided Identity(const QKeyEvent* event);
    TDecided decided;
    // The receivers that it has come to (only compared, never used).
    std::vector<const QObject*> decidedReceivers;
    bool decidedSwallow = false;
    // A key press decided on when its shortcut check came first; the press itself follows next.
    bool pressDecided = false;
    int decidedKey = 0;
    quint32 decidedScanCode = 0;
    bool decidedPressSwallow = false;

    // Whether the platform may repeat a held key as a release and a press that are not marked
    // as a repeat.
    const bool repeatsUnmarked;
    // A plain key's release, held back until it is clear that it is not half of a repeat.
    std::optional<TKeyNotification> pendingRelease;
    quint64 pendingTimestamp = 0;
    QTimer flushTimer;

    // The modifiers pressed for the state machine by FollowStateModifiers, by code.
    std::vector<std::uint16_t> stateModifiers;

    std::uint16_t typedCode = 0;
    QString typedText;
};
