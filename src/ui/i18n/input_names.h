#pragma once

#include <QString>

// The inputs' names as the window shows them, in the user's language; the core's input table
// holds them in English, which the tool and the files use.
// The title over an input's box, such as "Left Pedal".
QString InputTitle(int input);
// The input's name in the editing area's line, in menus and reports, such as "Left pedal".
QString InputName(int input);
// The input's name inside a sentence, such as "left pedal".
QString InputNameInSentence(int input);
