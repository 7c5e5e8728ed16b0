/*
 * Builds one line of text from a key list's mode and, in list order, each key's token, code,
 * modifiers and DifPressRel flag.
 */
#pragma once

#include "keys/key.h"

#include <string>

// "macro: a#65/S, b#66*" (a star marks DifPressRel), for failure messages.
inline std::string Describe(const TKeyList& list) {
    std::string text = list.IsMacro ? "macro:" : "single:";
    // An empty list leaves just "macro:" or "single:".
    for (int i = 0; i < list.Count(); ++i) {
        const TKey& key = *list.Items(i);
        text.append(i == 0 ? " " : ", ").append(key.Token).append("#");
        text += std::to_string(key.Code);
        if (!key.Modifiers.empty()) {
            text.append("/").append(key.Modifiers);
        }
        if (key.DifPressRel) {
            text += "*";
        }
    }
    return text;
}
