#pragma once

#include <QPointer>
#include <deque>
#include <vector>

class QKeyEvent;
class QObject;

// Lets a screen reader see each key before a window that takes every key does. Qt's bridge to
// the desktop's accessibility bus (Linux) holds a key event back, asks the screen reader whether
// it takes the key for a command of its own, and delivers the event again, as a posted event,
// only when it does not. A filter that takes every key must therefore let a key from the window
// system go on to the bridge and act on it when it comes back; a key the screen reader took
// never comes back. Without a screen reader, or where the bridge holds nothing back, every key
// is acted on as it comes. One for the program: every filter that takes keys asks it.
class TScreenReaderKeys {
public:
    static TScreenReaderKeys& Instance();

    // An application event filter of the program that watches keys, installed just now: when
    // the bridge is found ahead of the filters, they are all put ahead of it again, in the order
    // they were installed in.
    void KeepAhead(QObject& filter);
    // The key event is on its first way through, let pass for the screen reader: a filter that
    // only watches keys sees it again when it comes back, and not now.
    bool ComesBackLater(const QObject* receiver, const QKeyEvent& event) const;

    // For a key press or release that reaches the application event filter: true when the
    // filter is to let it pass now, for the screen reader to see; false when it is to act on it.
    // A key that comes back from the bridge gets back its own timestamp.
    bool LetPass(QObject& filter, QObject* receiver, QKeyEvent& event);
    // The shortcut check that comes before a key press: the bridge lets it by, so its time is
    // known here even when the bridge has the press itself before the filter.
    void NoteShortcutCheck(const QKeyEvent& event);
    // A screen reader may take keys: the desktop's accessibility bridge is on.
    static bool ScreenReaderMayTake();

private:
    TScreenReaderKeys() = default;

    struct TKeyIdentity {
        const QKeyEvent* event = nullptr;
        int type = 0;
        int key = 0;
        unsigned scanCode = 0;
        unsigned long long timestamp = 0;

        bool SameKey(const TKeyIdentity& other) const {
            return type == other.type && key == other.key && scanCode == other.scanCode;
        }
        bool SameKeyAndTime(const TKeyIdentity& other) const;
        bool operator==(const TKeyIdentity&) const = default;
    };
    static TKeyIdentity Identity(const QKeyEvent& event);
    // Notes a key on its way to the screen reader, in the order they go.
    void Offer(const TKeyIdentity& key);

    // The keys let pass to the bridge, oldest first, until each comes back or a later one does.
    std::deque<TKeyIdentity> offered;
    // The event last let pass and the receiver it came to first: coming to another receiver,
    // no bridge held it back.
    TKeyIdentity lastOffered;
    QPointer<QObject> firstReceiver;
    // The posted event last matched to a key let pass; the filters after the first see it too.
    TKeyIdentity lastReturned;
    std::vector<QPointer<QObject>> keyFilters;
};
