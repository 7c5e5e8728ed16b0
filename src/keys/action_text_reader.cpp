// Reading an action text into an action list.
#include "keys/action_items.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"

#include <algorithm>
#include <cstddef>
#include <limits>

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
    // A text of the other mode's form is not read at all.
    const char opening = list.IsMacro ? '{' : '[';
    if (!text.empty() && text.front() == opening) {
        ClearHeld();
        if (list.IsMacro) {
            ParseMacro(list, text);
        } else {
            ParseSingle(list, text);
        }
    }
    ClearHeld();
}

void TKeyService::ParseSingle(TKeyList& list, std::string_view text) {
    list.Add(CloneKey(FindByToken(ReadSingleItem(text).Token)));
}

void TKeyService::ParseMacro(TKeyList& list, std::string_view text) {
    // Every step comes from an item of its own, so the items bound the steps; counting them is a
    // quick scan, and the list then grows once instead of doubling its way up.
    const auto items = std::count(text.begin(), text.end(), '{');
    list.Reserve(static_cast<int>(
        std::min<std::ptrdiff_t>(list.Count() + items, std::numeric_limits<int>::max())));
    std::uint16_t lastCode = 0;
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
            TKey* previous = list.Last();
            if (key->Code == KeyCode::Separator && HeldKeys.Count() > 0 && previous != nullptr) {
                // {-x}{ }{+x} inside held modifiers: x is pressed and released separately.
                previous->DifPressRel = true;
            } else {
                std::unique_ptr<TKey> step = key->Clone();
                step->Modifiers = held;
                list.Add(std::move(step));
            }
        }
        lastCode = key->Code;
    }
}
