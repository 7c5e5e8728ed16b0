#pragma once

#include <Qt>

class QWidget;

// Keys typed into a window as its system delivers a user's keys, so that the program's keyboard
// capture sees them where it looks for them (key_typing_*.cpp, one per system): elsewhere Qt's
// key events to the window, on Windows real key input to the window brought to the front, which
// the keyboard hook of the thread sees.
//
// Real key input goes to the foreground window of the whole desktop session, whichever program
// owns it: a test program that types keys must not run while another shows windows in that
// session (tests/ui/CMakeLists.txt runs those programs alone).

// A key pressed and released, with the modifiers held around it (the keypad modifier names the
// keypad's key).
void TypeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key pressed and held, and its release; ReleaseHeldKeys lets go of any still held.
void HoldDownKey(QWidget* window, Qt::Key key);
void LetGoOfKey(QWidget* window, Qt::Key key);
void ReleaseHeldKeys();
// A key held long enough for the keyboard to repeat it, then released, as the system reports
// a repeat: on X11 the window sees a release and a press for each, marked as auto-repeat; on
// Windows a press with the key already down, and no release.
void HoldKeyRepeating(QWidget* window, Qt::Key key, int repeats);
// The keyboard's menu key asks the widget for its context menu: where the platform turns the
// key into the menu's event before the program sees it, that event; on Windows the key itself,
// typed with the widget in the focus.
void AskContextMenuByKeyboard(QWidget* widget);
