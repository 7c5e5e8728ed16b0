#include "session/edit_narrator.h"

#include "config/text.h"
#include "document/pedal_document.h"
#include "keys/key_service.h"
#include "session/edit_session.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace {

// An item of the shown text as it is said: without the brackets that mark a single key or the
// braces around a key's name, a space by its name.
std::string Spoken(std::string_view item) {
    if (item == " ") {
        return "space";
    }
    if (item.size() > 2 && ((item.front() == '[' && item.back() == ']') ||
                            (item.front() == '{' && item.back() == '}'))) {
        item = item.substr(1, item.size() - 2);
    }
    return std::string(item);
}

// The shown text cut at its step boundaries (which count UTF-16 units) as said: one text per
// item shown. The steps that show nothing of their own (a modifier held for the key that follows,
// the first steps of a double click) have none.
std::vector<std::string> SpokenItems(const TDisplayText& shown) {
    std::vector<std::size_t> bytesAt; // the byte where each UTF-16 offset begins
    const std::string_view text = shown.Text;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = std::max<std::size_t>(1, Utf8SequenceLength(text, i));
        bytesAt.push_back(i);
        if (length == 4) {
            bytesAt.push_back(i); // a character beyond the BMP takes two units
        }
        i += length;
    }
    bytesAt.push_back(text.size());
    auto byteOf = [&](int units) {
        const std::size_t at = static_cast<std::size_t>(std::max(0, units));
        return at < bytesAt.size() ? bytesAt[at] : text.size();
    };
    std::vector<std::string> items;
    for (std::size_t k = 0; k + 1 < shown.StepStarts.size(); ++k) {
        const std::size_t from = byteOf(shown.StepStarts[k]);
        const std::size_t to = std::max(from, byteOf(shown.StepStarts[k + 1]));
        if (to > from) {
            items.push_back(Spoken(text.substr(from, to - from)));
        }
    }
    return items;
}

// The items [from, to) as one text, a space between each.
std::string Joined(const std::vector<std::string>& items, std::size_t from, std::size_t to) {
    std::string joined;
    for (std::size_t k = from; k < to; ++k) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += items[k];
    }
    return joined;
}

std::string Joined(const std::vector<std::string>& items) {
    return Joined(items, 0, items.size());
}

} // namespace

std::string SpokenAction(const TDisplayText& shown) {
    return Joined(SpokenItems(shown));
}

TEditNarrator::TState TEditNarrator::StateOf(const TEditSession& session) {
    TState state;
    const TKeyService* keys = session.KeyService();
    const TPedalDocument* document = session.Document();
    if (keys == nullptr || document == nullptr) {
        return state;
    }
    state.Open = true;
    state.Path = document->File().FullPath();
    state.Editing = session.Editing();
    state.Macro = session.MacroMode();
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        state.Actions[n] = SpokenAction(keys->DisplayText(&keys->InputKeys[n]));
    }
    if (state.Editing) {
        state.Input = session.EditedInput();
        state.Steps = SpokenItems(keys->DisplayText(keys->CurrentKeys()));
    }
    return state;
}

std::vector<TNarration> TEditNarrator::Follow(const TEditSession& session) {
    TState now = StateOf(session);
    std::vector<TNarration> told;
    using TKind = TNarration::TKind;
    const bool sameFile = followed_ && last_.Open && now.Open && last_.Path == now.Path;
    followed_ = true;
    if (!sameFile) {
        // Another file, or the first look: its actions are what the window shows, not changes.
        if (now.Editing) {
            beforeEdit_ = now.Actions[now.Input];
        }
        last_ = std::move(now);
        return told;
    }
    const bool sameEdit = last_.Editing && now.Editing && last_.Input == now.Input;
    if (last_.Editing && !sameEdit) {
        const std::string& after = now.Actions[last_.Input];
        told.push_back({TKind::EditEnded, last_.Input, last_.Macro, after != beforeEdit_, after});
    }
    if (now.Editing && !sameEdit) {
        // Configure starts from an empty action, Edit steps from the input's own.
        beforeEdit_ = last_.Actions[now.Input];
        told.push_back({TKind::EditStarted, now.Input, now.Macro, false, {}});
        if (!now.Steps.empty()) {
            told.push_back({TKind::ActionNow, now.Input, now.Macro, false, now.Actions[now.Input]});
        }
    } else if (sameEdit) {
        if (now.Macro != last_.Macro) {
            told.push_back({TKind::ModeChanged, now.Input, now.Macro, false, {}});
        }
        const std::vector<std::string>& before = last_.Steps;
        const std::vector<std::string>& after = now.Steps;
        if (after != before) {
            // The steps that the two lists share at their start and at their end: what lies
            // between was added or taken back.
            std::size_t head = 0;
            while (head < before.size() && head < after.size() && before[head] == after[head]) {
                ++head;
            }
            std::size_t tail = 0;
            while (tail < before.size() - head && tail < after.size() - head &&
                   before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
                ++tail;
            }
            const std::string added = Joined(after, head, after.size() - tail);
            const std::string removed = Joined(before, head, before.size() - tail);
            if (after.empty()) {
                told.push_back({TKind::Emptied, now.Input, now.Macro, false, {}});
            } else if (!now.Macro || (!added.empty() && !removed.empty())) {
                // A single action is its one key; steps replaced are told by the whole.
                told.push_back(
                    {TKind::ActionNow, now.Input, now.Macro, false, now.Actions[now.Input]});
            } else if (!added.empty()) {
                told.push_back({TKind::StepsAdded, now.Input, now.Macro, false, added});
            } else if (!removed.empty()) {
                told.push_back({TKind::StepsTakenBack, now.Input, now.Macro, false, removed});
            }
        }
    }
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const bool edited = (now.Editing && n == now.Input) || (last_.Editing && n == last_.Input);
        if (!edited && now.Actions[n] != last_.Actions[n]) {
            told.push_back({TKind::ActionChanged, n, false, true, now.Actions[n]});
        }
    }
    last_ = std::move(now);
    return told;
}
