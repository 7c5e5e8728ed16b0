#pragma once

#include <QKeyEvent>

// Enter or the keypad's Enter pressed alone and not repeated: what presses a button that has the
// keyboard, in the main window and in the pedal tester.
inline bool IsEnterKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat();
}
