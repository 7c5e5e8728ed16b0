/*
 * Converts between modifier codes and the letters of a modifiers text, and recognises digit and
 * letter keys by range, since their codes equal the ASCII characters.
 */
#include "keys/key_codes.h"

#include "keys/key.h"

bool IsDigitKey(const TKey& key) {
    return key.Code >= '0' && key.Code <= '9';
}

bool IsLetterKey(const TKey& key) {
    return key.Code >= 'A' && key.Code <= 'Z';
}

char ModifierLetter(std::uint16_t code) {
    switch (code) {
    case KeyCode::Shift:
        return 'S';
    case KeyCode::Ctrl:
        return 'C';
    case KeyCode::Alt:
        return 'A';
    // Both Windows keys share W, so 92 comes back from LetterModifierCode as 91.
    case KeyCode::LeftWin:
    case KeyCode::RightWin:
        return 'W';
    default:
        return 0;
    }
}

std::uint16_t LetterModifierCode(char letter) {
    switch (letter) {
    case 'S':
        return KeyCode::Shift;
    case 'C':
        return KeyCode::Ctrl;
    case 'A':
        return KeyCode::Alt;
    case 'W':
        return KeyCode::LeftWin;
    default:
        return 0;
    }
}
