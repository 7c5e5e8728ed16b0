#include "ui/keyboard/screen_reader_keys.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>

namespace {

// Keys the screen reader never answered for are forgotten after this many.
constexpr std::size_t kOfferedKept = 64;

} // namespace

TScreenReaderKeys& TScreenReaderKeys::Instance() {
    static TScreenReaderKeys keys;
    return keys;
}

bool TScreenReaderKeys::ScreenReaderMayTake() {
    if (!QAccessible::isActive()) {
        return false;
    }
    // Qt's bridge holds keys back only on the Linux desktops' accessibility bus.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

TScreenReaderKeys::TKeyIdentity TScreenReaderKeys::Identity(const QKeyEvent& event) {
    return {&event, static_cast<int>(event.type()), event.key(), event.nativeScanCode(),
            event.timestamp()};
}

void TScreenReaderKeys::KeepAhead(QObject& filter) {
    keyFilters.emplace_back(&filter);
}

bool TScreenReaderKeys::ComesBackLater(const QObject* receiver, const QKeyEvent& event) const {
    return event.spontaneous() && ScreenReaderMayTake() && Identity(event) == lastOffered &&
           receiver == firstReceiver;
}

bool TScreenReaderKeys::TKeyIdentity::SameKeyAndTime(const TKeyIdentity& other) const {
    return SameKey(other) && timestamp == other.timestamp;
}

void TScreenReaderKeys::Offer(const TKeyIdentity& key) {
    // A press is noted by its shortcut check and then by itself: once.
    if (offered.empty() || !offered.back().SameKeyAndTime(key)) {
        offered.push_back(key);
        if (offered.size() > kOfferedKept) {
            offered.pop_front();
        }
    }
}

void TScreenReaderKeys::NoteShortcutCheck(const QKeyEvent& event) {
    TKeyIdentity press = Identity(event);
    press.event = nullptr;
    press.type = static_cast<int>(QEvent::KeyPress);
    Offer(press);
}

bool TScreenReaderKeys::LetPass(QObject& filter, QObject* receiver, QKeyEvent& event) {
    const TKeyIdentity now = Identity(event);
    if (event.spontaneous()) {
        if (!ScreenReaderMayTake()) {
            return false;
        }
        if (now == lastOffered) {
            // Another filter, or the same event gone on to the next receiver: then nothing held
            // it back on its way.
            if (receiver == firstReceiver) {
                return true;
            }
            if (!offered.empty() && offered.back().SameKeyAndTime(now)) {
                offered.pop_back();
            }
            return false;
        }
        Offer(now);
        lastOffered = now;
        firstReceiver = receiver;
        return true;
    }
    if (now == lastReturned) {
        return false; // matched already, for a filter before this one
    }
    // A posted key: the bridge's, given back. The keys let pass before it and not given back
    // were the screen reader's.
    while (!offered.empty()) {
        const TKeyIdentity first = offered.front();
        offered.pop_front();
        if (first.SameKey(now)) {
            event.setTimestamp(first.timestamp);
            lastReturned = Identity(event);
            return false;
        }
    }
    if (ScreenReaderMayTake()) {
        // The bridge had the key before this filter saw it: from now on the filters are ahead
        // of the bridge again, so that the keys keep their timestamps. Each one installed goes
        // first: the oldest first keeps their order.
        std::erase_if(keyFilters, [](const QPointer<QObject>& one) { return one.isNull(); });
        for (const QPointer<QObject>& one : keyFilters) {
            qApp->installEventFilter(one.data());
        }
        if (std::find(keyFilters.begin(), keyFilters.end(), &filter) == keyFilters.end()) {
            qApp->installEventFilter(&filter);
        }
    }
    return false;
}
