// Where the keyboard capture reads Qt's key events (X11, Wayland, macOS, the offscreen
// platform), keys are typed as the events the platform makes of them, into the window.
#include "key_typing.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

// The QPointer turns null when its widget is destroyed, so a key held in a window that is gone can
// be told apart.
struct THeldKey {
    QPointer<QWidget> window;
    Qt::Key key;
};

QList<THeldKey>& HeldKeys() {
    static QList<THeldKey> held;
    return held;
}

} // namespace

// The events go to the platform window, so the widget must be a top-level one that already has its
// window handle.
void TypeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void HoldDownKey(QWidget* window, Qt::Key key) {
    QTest::keyPress(window->windowHandle(), key);
    HeldKeys().append({window, key});
}

void LetGoOfKey(QWidget* window, Qt::Key key) {
    QTest::keyRelease(window->windowHandle(), key);
    // Entries are matched by key alone, whichever window the key was held in.
    HeldKeys().removeIf([key](const THeldKey& held) { return held.key == key; });
}

void ReleaseHeldKeys() {
    // The exchange empties the list before any release is sent, so a second call finds nothing to
    // release.
    for (const THeldKey& held : std::exchange(HeldKeys(), {})) {
        if (!held.window.isNull() && held.window->windowHandle() != nullptr) {
            QTest::keyRelease(held.window->windowHandle(), held.key);
        }
    }
}

void HoldKeyRepeating(QWidget* window, Qt::Key key, int repeats) {
    const QString text = QTest::keyToAscii(key) != 0
                             ? QString(QChar::fromLatin1(QTest::keyToAscii(key))).toLower()
                             : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(window, &press);
    // With repeats = 2 the widget sees three presses and three releases in turn; only the first
    // press and the last release are not marked as auto-repeat.
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(window, &release);
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(window, &repeat);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(window, &release);
}

void AskContextMenuByKeyboard(QWidget* widget) {
    QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
    // Sent straight to the widget, so its handler has run by the time this returns.
    QApplication::sendEvent(widget, &byKeyboard);
}
