#include "ui/keyboard/key_event_filter.h"

#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "ui/keyboard/qt_key_translation.h"
#include "ui/keyboard/screen_reader_keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// X11 sends the release and press of a repeating key together, but the press may reach the
// program a little after the release when the system is busy.
constexpr std::chrono::milliseconds kRepeatWindow(50);

// Under Wayland the compositor repeats no key, and Qt marks the repeats that it makes: every
// other release is real, even when the next press of the key comes at the same moment (a
// virtual keyboard may give all its keys the time 0).
bool RepeatsUnmarked() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The modifiers that a key event reports, and the key each stands for.
struct TStateModifier {
    Qt::KeyboardModifier modifier;
    std::uint16_t code;
};
constexpr TStateModifier kStateModifiers[] = {{Qt::ShiftModifier, KeyCode::Shift},
                                              {Qt::ControlModifier, KeyCode::Ctrl},
                                              {Qt::AltModifier, KeyCode::Alt},
                                              {Qt::MetaModifier, KeyCode::LeftWin}};

bool Holds(const TKeyService& keys, std::uint16_t code) {
    if (code == KeyCode::LeftWin) {
        return keys.IsWinHeld();
    }
    for (int i = 0; i < keys.HeldKeys.Count(); ++i) {
        if (keys.HeldKeys.Items(i)->Code == code) {
            return true;
        }
    }
    return false;
}

} // namespace

TKeyEventFilter::TKeyEventFilter(TCaptureState& state, TCaptureClient& client,
                                 std::unique_ptr<TKeyPlaces> keyPlaces)
    : state(state), client(client), keyPlaces(std::move(keyPlaces)),
      repeatsUnmarked(RepeatsUnmarked()) {
    flushTimer.setSingleShot(true);
    flushTimer.setInterval(kRepeatWindow);
    connect(&flushTimer, &QTimer::timeout, this, &TKeyEventFilter::FlushPendingRelease);
    qApp->installEventFilter(this);
    TScreenReaderKeys::Instance().KeepAhead(*this);
}

bool TKeyEventFilter::IsPrintKey(std::uint16_t code) {
    return code == KeyCode::Print || code == KeyCode::PrintScreen;
}

bool TKeyEventFilter::IsPlainKey(std::uint16_t code) {
    return !IsModifierKey(code) && !IsPrintKey(code);
}

void TKeyEventFilter::FlushPendingRelease() {
    flushTimer.stop();
    if (const auto release = std::exchange(pendingRelease, std::nullopt)) {
        HandleKeyEvent(state, client, *release);
    }
}

TKeyEventFilter::~TKeyEventFilter() {
    qApp->removeEventFilter(this);
}

bool TKeyEventFilter::Capturing() const {
    return !state.KeysPassThrough && client.Editing() && client.KeyService() != nullptr;
}

bool TKeyEventFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The event's own time, which the window system stamped it with: the state machine
        // measures the gaps between keys by it.
        state.EventTime = static_cast<QKeyEvent*>(event)->timestamp();
        if (TScreenReaderKeys::ScreenReaderMayTake()) {
            TScreenReaderKeys::Instance().NoteShortcutCheck(*static_cast<QKeyEvent*>(event));
            // The key is decided on when it comes back from the screen reader; until then no
            // shortcut takes it.
            if (Capturing()) {
                event->accept();
                return true;
            }
            return false;
        }
        return Swallow(watched, static_cast<QKeyEvent*>(event), true);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A screen reader sees the keys first and keeps those it takes.
        if (TScreenReaderKeys::Instance().LetPass(*this, watched,
                                                  *static_cast<QKeyEvent*>(event))) {
            return false;
        }
        state.EventTime = static_cast<QKeyEvent*>(event)->timestamp();
        return Swallow(watched, static_cast<QKeyEvent*>(event), false);
    case QEvent::ContextMenu:
        // The menu key and Shift+F10 would open a context menu in the middle of an edit.
        return Capturing() &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    default:
        return QObject::eventFilter(watched, event);
    }
}

TKeyEventFilter::TDecided TKeyEventFilter::Identity(const QKeyEvent* event) {
    return {event,
            static_cast<int>(event->type()),
            event->key(),
            event->nativeScanCode(),
            event->timestamp(),
            event->isAutoRepeat()};
}

bool TKeyEventFilter::Swallow(QObject* receiver, QKeyEvent* event, bool shortcutOverride) {
    // Qt offers one key event to the window first, then to the focus widget and its parents:
    // decide at the first receiver and let the others follow. An event like the last one that
    // comes to a receiver that had it is another event: a keyboard that stamps every key with
    // the same time releases a key twice in a row when the press between never came.
    const TDecided identity = Identity(event);
    if (identity == decided && std::find(decidedReceivers.begin(), decidedReceivers.end(),
                                         receiver) == decidedReceivers.end()) {
        decidedReceivers.push_back(receiver);
        if (decidedSwallow) {
            event->accept();
        }
        return decidedSwallow;
    }

    const bool press = event->type() != QEvent::KeyRelease;
    const quint32 scanCode = event->nativeScanCode();
    bool swallow = false;
    if (!shortcutOverride && press && pressDecided && decidedKey == event->key() &&
        decidedScanCode == scanCode) {
        // The shortcut check for this very press came first and was decided then.
        swallow = decidedPressSwallow;
    } else if (!press && event->isAutoRepeat()) {
        // A held key repeats as release and press pairs on some platforms: it is still held.
        swallow = false;
    } else {
        const bool namesPlace = keyPlaces->NamesPlace(*event);
        TKeyNotification notification;
        notification.Code = namesPlace ? KeyCodeOfEvent(*event) : KeyCodeOfSymbol(*event);
        notification.Release = !press;
        PressHeldBefore(*event);
        if (!press && Capturing() && !IsPrintKey(notification.Code) &&
            !Holds(*client.KeyService(), notification.Code) && keyPlaces->PressNotSent(*event)) {
            // The key went down before the program had its keyboard: it is pressed here,
            // with what the release says of it, just before it is released.
            FlushPendingRelease();
            if (!IsModifierKey(notification.Code)) {
                FollowStateModifiers(*event, namesPlace);
            }
            typedCode = notification.Code;
            typedText = event->text();
            TKeyNotification pressed = notification;
            pressed.Release = false;
            HandleKeyEvent(state, client, pressed);
        }
        if (pendingRelease) {
            const bool repeat = press && pendingRelease->Code == notification.Code &&
                                pendingTimestamp == event->timestamp();
            if (repeat) {
                // The release was the first half of a repeat of a held key: it never happened.
                pendingRelease.reset();
                flushTimer.stop();
            } else {
                FlushPendingRelease();
            }
        }
        if (press && !IsModifierKey(notification.Code) && Capturing()) {
            FollowStateModifiers(*event, namesPlace);
        }
        // Print and Print Screen count at their release. Where the platform also reports their
        // press (X11, Wayland), the press is left to the system, or the key would count twice.
        const bool printPress = press && IsPrintKey(notification.Code);
        if (!press && IsPlainKey(notification.Code)) {
            // A plain key's release is always passed on; where repeats may come unmarked,
            // whether it really happened is only known when the next event shows whether the
            // key repeats.
            if (repeatsUnmarked) {
                pendingRelease = notification;
                pendingTimestamp = event->timestamp();
                flushTimer.start();
            } else {
                HandleKeyEvent(state, client, notification);
            }
            swallow = false;
        } else {
            if (press) {
                typedCode = notification.Code;
                typedText = event->text();
            }
            swallow =
                !printPress && HandleKeyEvent(state, client, notification) == TKeyVerdict::Swallow;
        }
    }
    pressDecided = shortcutOverride;
    if (shortcutOverride) {
        decidedKey = event->key();
        decidedScanCode = scanCode;
        decidedPressSwallow = swallow;
    }

    decided = identity;
    decidedReceivers.assign(1, receiver);
    decidedSwallow = swallow;
    if (swallow) {
        // Accepting the shortcut check keeps shortcuts, mnemonics and menus from taking the key.
        event->accept();
    }
    return swallow;
}

// Keys that went down before the program had the keyboard that they are on, and that are still
// held as this event's key comes, in the order they went down.
void TKeyEventFilter::PressHeldBefore(const QKeyEvent& event) {
    const std::vector<std::uint16_t> held = keyPlaces->PressedBefore(event);
    if (held.empty() || !Capturing()) {
        return;
    }
    FlushPendingRelease();
    for (const std::uint16_t code : held) {
        if (!IsPrintKey(code) && !Holds(*client.KeyService(), code)) {
            HandleKeyEvent(state, client, {true, code, false, false});
        }
    }
}

// A keyboard whose keymap numbers keys of its own (a virtual one) may hold a modifier by
// setting the modifier state alone, without a key for it: its keys come with the modifier all
// the same. The modifier counts as pressed before such a key and as released before the first
// key that comes without it, or from another keyboard. Keys that name places come with the
// modifiers of the keys pressed, which the state machine has seen.
void TKeyEventFilter::FollowStateModifiers(const QKeyEvent& event, bool namesPlace) {
    if (namesPlace && stateModifiers.empty()) {
        return;
    }
    const TKeyService& keys = *client.KeyService();
    auto wanted = [&](const TStateModifier& one) {
        return !namesPlace && event.modifiers().testFlag(one.modifier);
    };
    // Let go first: a modifier that the state machine has forgotten meanwhile (a new edit
    // began) is only forgotten here too.
    for (const TStateModifier& one : kStateModifiers) {
        const auto ours = std::find(stateModifiers.begin(), stateModifiers.end(), one.code);
        const bool held = Holds(keys, one.code);
        if (ours != stateModifiers.end() && (!wanted(one) || !held)) {
            stateModifiers.erase(ours);
            if (held) {
                HandleKeyEvent(state, client, {true, one.code, true, false});
            }
        }
    }
    for (const TStateModifier& one : kStateModifiers) {
        if (wanted(one) && !Holds(keys, one.code)) {
            HandleKeyEvent(state, client, {true, one.code, false, false});
            stateModifiers.push_back(one.code);
        }
    }
}

QString TKeyEventFilter::TakeTypedText(std::uint16_t code) {
    const QString text = code == typedCode ? typedText : QString();
    typedCode = 0;
    typedText.clear();
    return text;
}
