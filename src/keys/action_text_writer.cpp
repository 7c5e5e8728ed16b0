// Writing an action list as its action text.
#include "keys/key_codes.h"
#include "keys/key_service.h"

#include <algorithm>
#include <vector>

namespace {

// Shift-only keys next to each other share one Shift press and release, so typed text stays
// short. A modifier key never shares: it is written as a bare tap.
bool TakesSharedShift(const TKey* key) {
    return key != nullptr && key->Modifiers == "S" && !IsModifierKey(key->Code);
}

} // namespace

TPedalText TKeyService::KeysToText(const TKeyList* list) const {
    TPedalText result;
    if (list == nullptr) {
        return result;
    }
    result.IsMacro = list->IsMacro;
    if (!list->IsMacro) {
        if (const TKey* first = list->Items(0)) {
            result.Text.append("[").append(first->Token).append("]");
        }
        return result;
    }

    std::string& text = result.Text;
    std::vector<const TKey*> modifiers; // the table's keys for the letters of one key's modifiers
    for (int i = 0; i < list->Count(); ++i) {
        const TKey& key = *list->Items(i);
        modifiers.clear();
        for (const char letter : key.Modifiers) {
            const std::uint16_t code = LetterModifierCode(letter);
            const TKey* modifier = code != 0 ? FindByCode(code) : nullptr;
            // Both Windows keys held give "W" twice; one press of the one token stands for both,
            // where a second release would read back as a lone tap of the key.
            if (modifier != nullptr &&
                std::find(modifiers.begin(), modifiers.end(), modifier) == modifiers.end()) {
                modifiers.push_back(modifier);
            }
        }
        const bool isModifier = IsModifierKey(key.Code);
        const bool sharesWithPrevious =
            key.Modifiers == "S" && TakesSharedShift(list->Items(i - 1));
        const bool sharesWithNext = key.Modifiers == "S" && TakesSharedShift(list->Items(i + 1));

        if (!isModifier && !sharesWithPrevious) {
            for (const TKey* modifier : modifiers) {
                text.append("{-").append(modifier->Token).append("}");
            }
        }
        if (key.DifPressRel && key.Pressable) {
            text.append("{-").append(key.Token).append("}{ }{+").append(key.Token).append("}");
        } else {
            text.append("{").append(key.Token).append("}");
        }
        if (!isModifier && !sharesWithNext) {
            for (const TKey* modifier : modifiers) {
                text.append("{+").append(modifier->Token).append("}");
            }
        }
    }
    return result;
}
