#pragma once

#include <QKeyEvent>
#include <cstdint>

// The key table's code for a key event: from the platform's native key number where the event
// carries one, otherwise from its Qt key (events that a program or a test made).
std::uint16_t KeyCodeOfEvent(const QKeyEvent& event);

// The key table's code for a key event by what it types, for a key whose native number names
// no place: the key that types its symbol on a US keyboard (KeyCodeFromQtKey).
std::uint16_t KeyCodeOfSymbol(const QKeyEvent& event);

// The key table's code for a Qt key, by the key that produces it on a US keyboard; keypad keys
// are told apart by the keypad flag. 0 for keys without a code.
std::uint16_t KeyCodeFromQtKey(int key, bool keypad);
