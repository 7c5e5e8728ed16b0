// Reading an action text into an action list.
#include "keys/action_items.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"

#include <cstddef>

namespace {

// Empties the held modifiers when a reading ends, however it ends.
struct THeldClearer {
    TKeyService& service;
    ~THeldClearer() { service.ClearHeld(); }
};

// Whether a step can be written back as a press/release group "{-x}{ }{+x}" inside its
// modifiers, which reading then gives back as this same step: a key that is pressed, carries
// modifiers and is neither a modifier nor the separator itself.
bool CanBePressedApart(const TKey& step) {
    return step.Pressable && !step.Modifiers.empty() && !IsModifierKey(step.Code) &&
           step.Code != KeyCode::Separator;
}

} // namespace

bool TKeyService::TextToKeys(TKeyList* list, const TPedalText& pedalText) {
    if (list == nullptr) {
        return false;
    }
    list->Clear();
    list->IsMacro = pedalText.IsMacro;
    ParseText(*list, pedalText.Text);
    return true;
}

void TKeyService::ParseText(TKeyList& list, std::string_view text) {
    // The held modifiers belong to this one reading, also when it ends in an exception.
    const THeldClearer clearer{*this};
    // A text of the other mode's form is not read at all.
    const char opening = list.IsMacro ? '{' : '[';
    if (!text.empty() && text.front() == opening) {
        ClearHeld();
        if (list.IsMacro) {
            ParseMacro(list, text, nullptr);
        } else {
            ParseSingle(list, text);
        }
    }
}

void TKeyService::ParseMacroNotingItems(TKeyList& list, std::string_view text,
                                        std::vector<std::size_t>& origins) {
    const THeldClearer clearer{*this};
    ClearHeld();
    ParseMacro(list, text, &origins);
}

void TKeyService::ParseSingle(TKeyList& list, std::string_view text) {
    list.Add(CloneKey(FindByToken(ReadSingleItem(text).Token)));
}

void TKeyService::ParseMacro(TKeyList& list, std::string_view text,
                             std::vector<std::size_t>* origins) {
    // The list grows with what is read; a text full of braces that hold nothing does not make
    // room for steps that never come.
    std::uint16_t lastCode = 0;
    // The step that the item just read pressed ("{-x}"), or null after any other item. Only a
    // separator right after such a press marks it as pressed and released apart: that is how a
    // group is written, and what is read so is written back the same.
    TKey* pressedStep = nullptr;
    // The held modifiers' letters, rebuilt only when a modifier goes down or up rather than once
    // for every step.
    TKeyText held = HeldModifiers();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const TMacroItem item = ReadMacroItem(text, pos);
        if (item.EndsReading()) {
            break;
        }
        pos = item.Next;
        const TKey* key = FindByToken(item.Token);
        if (key == nullptr) {
            continue;
        }
        TKey* pressedNow = nullptr;
        const int countBefore = list.Count();
        if (IsModifierKey(key->Code)) {
            switch (item.Kind) {
            case TItemKind::Press:
                PressModifier(key->Code);
                held = HeldModifiers();
                break;
            case TItemKind::Release:
                // Pressed and released with nothing in between: the modifier alone is the step.
                if (key->Code == lastCode) {
                    list.Add(key->Clone());
                }
                ReleaseModifier(key->Code);
                held = HeldModifiers();
                break;
            case TItemKind::Tap:
                list.Add(key->Clone());
                break;
            }
        } else if (item.Kind != TItemKind::Release) {
            // The release of a press/release group carries nothing the press did not.
            if (key->Code == KeyCode::Separator && pressedStep != nullptr &&
                CanBePressedApart(*pressedStep)) {
                // {-x}{ }{+x} inside held modifiers: x is pressed and released separately.
                pressedStep->DifPressRel = true;
            } else {
                // Elsewhere a separator is a step of its own, inside the modifiers held.
                std::unique_ptr<TKey> step = key->Clone();
                step->Modifiers = held;
                if (item.Kind == TItemKind::Press) {
                    pressedNow = step.get();
                }
                list.Add(std::move(step));
            }
        }
        if (origins != nullptr && list.Count() > countBefore) {
            origins->push_back(item.Open);
        }
        pressedStep = pressedNow;
        lastCode = key->Code;
    }
}
