// The text shown for an action, with the ranges of it shown highlighted.
#include "config/text.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "keys/macro_delays.h"

namespace {

class TDisplayBuilder {
public:
    explicit TDisplayBuilder(TDisplayText& display) : display_(display) {}

    // Positions are kept as a running count rather than measured on the whole text, which would
    // make a long action quadratic; the pieces are whole texts of the key table, so their
    // lengths add up.
    void Append(std::string_view piece) {
        display_.Text += piece;
        length_ += Utf16Length(piece);
    }

    void AppendHighlighted(std::string_view piece) {
        const int start = length_;
        Append(piece);
        display_.Ranges.push_back(TPedalPos{start, length_});
    }

    void MarkStepStart() { display_.StepStarts.push_back(length_); }

private:
    TDisplayText& display_;
    int length_ = 0;
};

// Joins the pieces into one text. (Also sidesteps a false -Wrestrict of GCC 12 on
// "literal" + std::string.)
std::string Join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

bool StartsDoubleClick(const TKeyList& list, int i) {
    const TKey* second = list.Items(i + 1);
    const TKey* third = list.Items(i + 2);
    return list.Items(i)->Code == KeyCode::LeftMouse && second != nullptr && third != nullptr &&
           second->Code == KeyCode::ShortDelay && third->Code == KeyCode::LeftMouse;
}

} // namespace

TDisplayText TKeyService::DisplayText(const TKeyList* list) const {
    TDisplayText display;
    if (list == nullptr) {
        return display;
    }
    TDisplayBuilder out(display);
    int doubleClickStart = -1;
    // The last step of a run of pauses shown as one item, or -1.
    int pauseRunEnd = -1;
    display.StepStarts.reserve(static_cast<std::size_t>(list->Count()) + 1);
    for (int i = 0; i < list->Count(); ++i) {
        // Noted before the step's own text: a step inside a double click, whose item is already
        // written, starts where the item ends.
        out.MarkStepStart();
        const TKey& key = *list->Items(i);
        const std::string_view suffix = key.DifPressRel && !key.Modifiers.empty() ? "+{ }" : "";

        // A new double click may begin on the last step of the previous one.
        if (StartsDoubleClick(*list, i)) {
            doubleClickStart = i;
            out.AppendHighlighted("{lmouse-dblclick}");
        }
        if (doubleClickStart != -1 && doubleClickStart + 2 >= i) {
            continue;
        }
        doubleClickStart = -1;
        if (i <= pauseRunEnd) {
            continue;
        }
        // Two or more pauses in a row read as one pause with their total; the file keeps the
        // steps. The steps after the first start where the item ends, as in a double click.
        if (const int run = MacroDelays::RunLength(*list, i); run > 1) {
            pauseRunEnd = i + run - 1;
            out.AppendHighlighted(
                Join({"{", MacroDelays::PauseText(MacroDelays::RunTotal(*list, i, run)), "}"}));
            continue;
        }

        if (key.Modifiers == "S" && !key.ShiftedChar.empty()) {
            if (suffix.empty()) {
                out.Append(key.ShiftedChar);
            } else {
                out.Append(Join({"{", key.ShiftedChar, suffix, "}"}));
            }
        } else if (!key.Modifiers.empty() && !IsModifierKey(key.Code)) {
            out.AppendHighlighted(Join({"{", ModifierPrefix(key), key.Name, suffix, "}"}));
        } else if (list->IsMacro && !key.TypedChar.empty()) {
            out.Append(key.TypedChar);
        } else {
            const std::string shown =
                list->IsMacro ? Join({"{", key.Name, "}"}) : Join({"[", key.Name, "]"});
            if (IsLetterKey(key) || IsDigitKey(key)) {
                out.Append(shown);
            } else {
                out.AppendHighlighted(shown);
            }
        }
    }
    out.MarkStepStart();
    return display;
}
