#include "ui/keyboard/escape_hold.h"

#include "ui/keyboard/screen_reader_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

TEscapeHold::TEscapeHold(QObject* parent) : QObject(parent) {
    holdTimer.setSingleShot(true);
    holdTimer.setInterval(kHoldTime);
    connect(&holdTimer, &QTimer::timeout, this, [this] {
        if (ReleasePending()) {
            holdDue = true;
        } else {
            Fire();
        }
    });
    // Not from inside a key's event: what the hold opens may run an event loop of its own.
    fireTimer.setSingleShot(true);
    fireTimer.setInterval(0);
    connect(&fireTimer, &QTimer::timeout, this, &TEscapeHold::Fire);
    releaseTimer.setSingleShot(true);
    releaseTimer.setInterval(kRepeatGap);
    connect(&releaseTimer, &QTimer::timeout, this, &TEscapeHold::Released);
    qApp->installEventFilter(this);
    TScreenReaderKeys::Instance().KeepAhead(*this);
}

TEscapeHold::~TEscapeHold() {
    qApp->removeEventFilter(this);
}

void TEscapeHold::Pressed() {
    // The capture takes a press for a new one only once the key was really let go.
    Cancel();
    afterHold = false;
    holdTimer.start();
}

void TEscapeHold::Cancel() {
    holdTimer.stop();
    fireTimer.stop();
    releaseTimer.stop();
    holdDue = false;
}

bool TEscapeHold::Pending() const {
    return !afterHold &&
           (holdTimer.isActive() || fireTimer.isActive() || releaseTimer.isActive() || holdDue);
}

void TEscapeHold::Fire() {
    holdDue = false;
    afterHold = true;
    emit Held();
}

void TEscapeHold::Released() {
    const bool tapped = Pending();
    Cancel();
    repeatTimestamp.reset();
    afterHold = false;
    if (tapped) {
        emit Tapped();
    }
}

bool TEscapeHold::ReleasePending() const {
    return releaseTimer.isActive();
}

void TEscapeHold::StillHeld() {
    releaseTimer.stop();
    if (std::exchange(holdDue, false)) {
        fireTimer.start();
    }
}

bool TEscapeHold::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key on its way to the screen reader is seen when it comes back, in its order among the
    // others; its shortcut check, which comes at once, ahead of releases still on their way, is
    // then not looked at.
    const bool seenLater = type == QEvent::ShortcutOverride
                               ? TScreenReaderKeys::ScreenReaderMayTake()
                               : TScreenReaderKeys::Instance().ComesBackLater(watched, *key);
    if (key->key() != Qt::Key_Escape || seenLater) {
        return QObject::eventFilter(watched, event);
    }
    // The capture sees every release too: its registers must learn when the key is up.
    if (type == QEvent::KeyRelease) {
        if (key->isAutoRepeat() || ReleasePending()) {
            // A release after a release: the first was half of a repeat.
            StillHeld();
        }
        if (!key->isAutoRepeat() &&
            (holdTimer.isActive() || fireTimer.isActive() || holdDue || afterHold)) {
            pendingTimestamp = key->timestamp();
            releaseTimer.start();
        }
        return QObject::eventFilter(watched, event);
    }
    // A press comes as a shortcut check and then the press itself, of one timestamp.
    bool repeat = key->isAutoRepeat() || repeatTimestamp == key->timestamp();
    const bool releasePending = ReleasePending();
    if (releasePending) {
        repeat = key->timestamp() == pendingTimestamp;
        if (repeat) {
            repeatTimestamp = pendingTimestamp;
            StillHeld();
        }
    }
    if (!repeat) {
        if (releasePending || afterHold) {
            // A new press: the key was let go in between.
            Released();
        }
        return QObject::eventFilter(watched, event);
    }
    // The key still held repeats: what the hold opened must not take it for a new press.
    if (afterHold) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
