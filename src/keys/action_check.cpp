#include "keys/action_check.h"

#include "config/text.h"
#include "keys/action_items.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

std::string QuoteForMessage(std::string_view piece) {
    constexpr std::size_t kMaxShown = 40;
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    const auto escape = [&](std::string_view bytes) {
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            quoted.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0x0F]);
        }
    };
    std::size_t pos = 0;
    while (pos < piece.size()) {
        const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(piece, pos), 1);
        if (pos + length > kMaxShown) {
            break;
        }
        const std::string_view character = piece.substr(pos, length);
        const auto lead = static_cast<unsigned char>(character[0]);
        const bool control =
            (length == 1 && (lead < 0x20 || lead >= 0x7F)) ||
            (length == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
        if (control) {
            escape(character);
        } else {
            quoted.append(character);
        }
        pos += length;
    }
    quoted += pos < piece.size() ? "...\"" : "\"";
    return quoted;
}

namespace {

// One thing that a macro makes the unit do, as far as its meaning goes: a key goes down while
// some modifiers are held, a key comes up, or the separator comes while some modifiers are
// held. The spelling of a text (case, text between items, when modifiers are released, a
// shared Shift) gives no events of its own, so texts that differ only in spelling give the
// same events.
struct TDeed {
    enum class TKind { Down, Up, Separator };
    TKind Kind = TKind::Down;
    std::uint16_t Code = 0; // the key, for Down and Up
    std::string Held;       // letters of the modifiers held, in the order "SCAW"
    std::size_t Pos = 0;    // where in the checked text the item that does it begins
    std::string_view Item;  // that item, or the items, as they stand in the text

    bool SameAs(const TDeed& other) const {
        return Kind == other.Kind && (Kind == TKind::Separator || Code == other.Code) &&
               (Kind == TKind::Up || Held == other.Held);
    }
};

constexpr std::string_view kLetterOrder = "SCAW";

// The letters of a set of modifiers in one fixed order, each once.
std::string OrderedLetters(std::string_view letters) {
    std::string ordered;
    for (const char letter : kLetterOrder) {
        if (letters.find(letter) != std::string_view::npos) {
            ordered += letter;
        }
    }
    return ordered;
}

// What a macro text does, read item by item as the unit would do it: a press holds a key down
// until its release (or the end), a modifier pressed and released with nothing in between is a
// tap of it, and a left or right modifier adds no letter (that is reported on its own).
class TDeedsOfText {
public:
    explicit TDeedsOfText(std::string_view text) : text_(text) {}

    // Appends what the item does to deeds.
    void Take(const TMacroItem& item, const TKey& key, std::vector<TDeed>& deeds) {
        const std::string_view whole = text_.substr(item.Open, item.Close - item.Open + 1);
        const char letter = ModifierLetter(key.Code);
        std::uint16_t pressedModifier = 0;
        if (IsModifierKey(key.Code)) {
            switch (item.Kind) {
            case TItemKind::Press:
                if (letter != 0 && held_.find(letter) == std::string::npos) {
                    held_ += letter;
                }
                pressedModifier = key.Code;
                if (lonePress_ != key.Code) {
                    lonePos_ = item.Open;
                }
                break;
            case TItemKind::Release:
                if (lonePress_ == key.Code) {
                    std::string others = held_;
                    std::erase(others, letter);
                    Tap(key.Code, others, lonePos_,
                        text_.substr(lonePos_, item.Close + 1 - lonePos_), deeds);
                }
                std::erase(held_, letter);
                break;
            case TItemKind::Tap:
                Tap(key.Code, held_, item.Open, whole, deeds);
                break;
            }
        } else if (key.Code == KeyCode::Separator) {
            if (item.Kind != TItemKind::Release) {
                deeds.push_back(
                    {TDeed::TKind::Separator, 0, OrderedLetters(held_), item.Open, whole});
            }
        } else if (item.Kind == TItemKind::Tap || !key.Pressable) {
            // A setting is not pressed: its press is a tap and its release nothing.
            if (item.Kind != TItemKind::Release) {
                Tap(key.Code, held_, item.Open, whole, deeds);
            }
        } else if (item.Kind == TItemKind::Press) {
            deeds.push_back(
                {TDeed::TKind::Down, key.Code, OrderedLetters(held_), item.Open, whole});
            if (std::find(down_.begin(), down_.end(), key.Code) == down_.end()) {
                down_.push_back(key.Code);
            }
        } else if (const auto it = std::find(down_.begin(), down_.end(), key.Code);
                   it != down_.end()) {
            down_.erase(it);
            deeds.push_back({TDeed::TKind::Up, key.Code, {}, item.Open, whole});
        }
        lonePress_ = pressedModifier;
    }

    // The keys still down come up at the end of the macro.
    void Finish(std::vector<TDeed>& deeds) {
        for (const std::uint16_t code : down_) {
            deeds.push_back({TDeed::TKind::Up, code, {}, text_.size(), {}});
        }
        down_.clear();
    }

private:
    static void Tap(std::uint16_t code, std::string_view held, std::size_t pos,
                    std::string_view item, std::vector<TDeed>& deeds) {
        deeds.push_back({TDeed::TKind::Down, code, OrderedLetters(held), pos, item});
        deeds.push_back({TDeed::TKind::Up, code, {}, pos, item});
    }

    std::string_view text_;
    std::string held_;                // letters of the modifiers held, in the order pressed
    std::vector<std::uint16_t> down_; // keys pressed and not yet released, in that order
    std::uint16_t lonePress_ = 0;     // a modifier pressed by the item just read
    std::size_t lonePos_ = 0;         // where that press began
};

// What the text that a save writes for a list does, deed by deed: each step as the writer
// writes it. The items are those of the checked text that made the steps.
class TDeedsOfList {
public:
    TDeedsOfList(const TKeyList& list, const std::vector<std::size_t>& origins,
                 std::string_view text)
        : list_(list), origins_(origins), text_(text) {}

    // The next deed; false when there is none.
    bool Next(TDeed& deed) {
        while (at_ == pending_.size()) {
            if (step_ == list_.Count()) {
                return false;
            }
            Expand(*list_.Items(step_), origins_[static_cast<std::size_t>(step_)]);
            ++step_;
        }
        deed = pending_[at_++];
        return true;
    }

private:
    void Expand(const TKey& step, std::size_t pos) {
        pending_.clear();
        at_ = 0;
        const std::string_view item = text_.substr(pos, text_.find('}', pos) - pos + 1);
        if (IsModifierKey(step.Code)) {
            // Written as a bare tap, without modifiers of its own.
            pending_.push_back({TDeed::TKind::Down, step.Code, {}, pos, item});
            pending_.push_back({TDeed::TKind::Up, step.Code, {}, pos, item});
            return;
        }
        const std::string held = OrderedLetters(step.Modifiers);
        const bool group = step.DifPressRel && step.Pressable;
        if (step.Code == KeyCode::Separator) {
            pending_.push_back({TDeed::TKind::Separator, 0, held, pos, item});
            if (group) {
                pending_.push_back({TDeed::TKind::Separator, 0, held, pos, item});
            }
            return;
        }
        pending_.push_back({TDeed::TKind::Down, step.Code, held, pos, item});
        if (group) {
            pending_.push_back({TDeed::TKind::Separator, 0, held, pos, item});
        }
        pending_.push_back({TDeed::TKind::Up, step.Code, {}, pos, item});
    }

    const TKeyList& list_;
    const std::vector<std::size_t>& origins_;
    std::string_view text_;
    int step_ = 0;
    std::vector<TDeed> pending_; // the deeds of the step being gone through
    std::size_t at_ = 0;
};

class TMacroChecker {
public:
    TMacroChecker(TKeyService& service, std::string_view text)
        : service_(service), text_(text), deeds_(text) {}

    std::vector<TActionProblem> Run() {
        // The list that reading gives, whose deeds are compared with the text's as it is read.
        savedList_.IsMacro = true;
        service_.ParseMacroNotingItems(savedList_, text_, origins_);
        saved_ = std::make_unique<TDeedsOfList>(savedList_, origins_, text_);
        std::size_t pos = 0;
        while (pos < text_.size()) {
            const TMacroItem item = ReadMacroItem(text_, pos);
            if (item.EndsReading()) {
                ReportStop(item, pos);
                break;
            }
            ReportGap(pos, item.Open);
            pos = item.Next;
            Check(item);
        }
        for (const THeld& held : sided_) {
            ReportSided(held);
        }
        deeds_.Finish(said_);
        CompareMeaning();
        if (!meaningReported_) {
            if (TDeed becomes; saved_->Next(becomes)) {
                ReportChangedMeaning(nullptr, &becomes);
            }
        }
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const auto& a, const auto& b) { return a.Pos < b.Pos; });
        return std::move(problems_);
    }

private:
    // A left or right Shift, Ctrl or Alt held down while reading; the keys read meanwhile do not
    // get it, since their modifiers text has no letter for it.
    struct THeld {
        std::uint16_t Code;
        std::size_t Pos;
        std::string_view Item;
        bool AroundKeys;
    };

    void Add(std::size_t pos, std::string message) {
        problems_.push_back(TActionProblem{pos, std::move(message)});
    }

    void ReportGap(std::size_t from, std::size_t open) {
        if (open > from) {
            Add(from, "text between items is skipped: " +
                          QuoteForMessage(text_.substr(from, open - from)));
        }
    }

    void ReportStop(const TMacroItem& item, std::size_t pos) {
        const std::string_view rest = text_.substr(pos);
        if (item.Open == std::string_view::npos && item.Close == std::string_view::npos) {
            Add(pos, "text after the last item is not read: " + QuoteForMessage(rest));
        } else if (item.Close == std::string_view::npos) {
            Add(pos, "missing \"}\": " + QuoteForMessage(rest) + " is not read");
        } else if (item.Open == std::string_view::npos || item.Close < item.Open) {
            Add(pos,
                "\"}\" without \"{\" ends the macro: " + QuoteForMessage(rest) + " is not read");
        } else {
            ReportGap(pos, item.Open);
            const std::string_view unread = text_.substr(item.Close + 1);
            std::string message =
                "empty item " +
                QuoteForMessage(text_.substr(item.Open, item.Close - item.Open + 1)) +
                " ends the macro";
            if (!unread.empty()) {
                message += "; " + QuoteForMessage(unread) + " is not read";
            }
            Add(item.Open, std::move(message));
        }
    }

    void Check(const TMacroItem& item) {
        const std::string_view whole = text_.substr(item.Open, item.Close - item.Open + 1);
        const TKey* key = service_.FindByToken(item.Token);
        if (key == nullptr) {
            Add(item.Open, "unknown key " + QuoteForMessage(item.Token) + " in " +
                               QuoteForMessage(whole) + " is skipped");
            return;
        }
        deeds_.Take(item, *key, said_);
        CompareMeaning();
        if (IsSidedModifierKey(key->Code)) {
            TrackSided(*key, item, whole);
        } else if (!IsModifierKey(key->Code) && item.Kind != TItemKind::Release) {
            for (THeld& held : sided_) {
                held.AroundKeys = true;
            }
        }
    }

    void TrackSided(const TKey& key, const TMacroItem& item, std::string_view whole) {
        const auto sameCode = [&](const THeld& held) { return held.Code == key.Code; };
        if (item.Kind == TItemKind::Press) {
            if (std::none_of(sided_.begin(), sided_.end(), sameCode)) {
                sided_.push_back(THeld{key.Code, item.Open, whole, false});
            }
        } else if (item.Kind == TItemKind::Release) {
            for (const THeld& held : sided_) {
                if (sameCode(held)) {
                    ReportSided(held);
                }
            }
            std::erase_if(sided_, sameCode);
        }
    }

    void ReportSided(const THeld& held) {
        if (!held.AroundKeys) {
            return;
        }
        std::string message =
            QuoteForMessage(held.Item) + " is held around keys that do not keep it";
        if (const TKey* plain = service_.FindByCode(UnsidedModifier(held.Code))) {
            message.append(" (use \"{-").append(plain->Token).append("}\")");
        }
        Add(held.Pos, std::move(message));
    }

    // Compares what the text has done so far with what the text that a save writes for it
    // does, and reports the first point where they part: the text reads as something else
    // than it says.
    void CompareMeaning() {
        for (const TDeed& was : said_) {
            if (meaningReported_) {
                break;
            }
            TDeed becomes;
            if (!saved_->Next(becomes)) {
                ReportChangedMeaning(&was, nullptr);
            } else if (!was.SameAs(becomes)) {
                ReportChangedMeaning(&was, &becomes);
            } else {
                if (was.Kind == TDeed::TKind::Down) {
                    lastDown_.insert_or_assign(was.Code, was);
                }
                lastSaved_ = becomes;
            }
        }
        said_.clear();
    }

    void ReportChangedMeaning(const TDeed* was, const TDeed* becomes) {
        meaningReported_ = true;
        // Where a key that comes up went down in the text.
        const auto pressOf = [&](std::uint16_t code) -> const TDeed* {
            const auto found = lastDown_.find(code);
            return found != lastDown_.end() ? &found->second : nullptr;
        };
        if (was != nullptr && becomes != nullptr && was->Kind == becomes->Kind &&
            was->Kind != TDeed::TKind::Up && was->Code == becomes->Code) {
            ReportHeldChange(*was, *becomes);
        } else if (becomes != nullptr && becomes->Kind == TDeed::TKind::Up &&
                   !(was != nullptr && was->Kind == TDeed::TKind::Up)) {
            const TDeed* press = pressOf(becomes->Code);
            const TDeed& at = press != nullptr ? *press : *becomes;
            // Up right after its own Down: what was held over other deeds becomes a tap.
            const bool tap = lastSaved_.has_value() && lastSaved_->Kind == TDeed::TKind::Down &&
                             lastSaved_->Code == becomes->Code;
            Add(at.Pos, tap ? "a save turns the press " + QuoteForMessage(at.Item) +
                                  " into a tap: the key no longer stays down over what follows"
                            : "a save releases " + QuoteForMessage(at.Item) +
                                  " sooner: the key no longer stays down over what follows");
        } else if (was != nullptr && was->Kind == TDeed::TKind::Separator) {
            Add(was->Pos, "a save drops or moves the separator " + QuoteForMessage(was->Item));
        } else if (becomes != nullptr && becomes->Kind == TDeed::TKind::Down &&
                   service_.FindByCode(becomes->Code) != nullptr) {
            Add(becomes->Pos, "a save adds a tap \"{" +
                                  std::string(service_.FindByCode(becomes->Code)->Token) +
                                  "}\" for " + QuoteForMessage(becomes->Item));
        } else {
            const TDeed* press =
                was != nullptr && was->Kind == TDeed::TKind::Up ? pressOf(was->Code) : nullptr;
            const TDeed& at = press != nullptr ? *press : (was != nullptr ? *was : *becomes);
            Add(at.Pos,
                "a save changes what the macro does from " + QuoteForMessage(at.Item) + " on");
        }
    }

    // The same key or separator with other modifiers held around it.
    void ReportHeldChange(const TDeed& was, const TDeed& becomes) {
        std::string lost;
        bool onlyLost = true;
        for (const char letter : becomes.Held) {
            onlyLost = onlyLost && was.Held.find(letter) != std::string::npos;
        }
        for (const char letter : was.Held) {
            const TKey* modifier = service_.FindByCode(LetterModifierCode(letter));
            if (becomes.Held.find(letter) == std::string::npos && modifier != nullptr) {
                lost.append("{-").append(modifier->Token).append("}");
            }
        }
        if (onlyLost && !lost.empty()) {
            Add(was.Pos, "a save drops the held " + QuoteForMessage(lost) + " around " +
                             QuoteForMessage(was.Item));
        } else {
            Add(was.Pos, "a save changes the modifiers held around " + QuoteForMessage(was.Item));
        }
    }

    TKeyService& service_;
    std::string_view text_;
    std::vector<THeld> sided_;
    std::vector<TActionProblem> problems_;

    TDeedsOfText deeds_;
    std::vector<TDeed> said_; // deeds of the text not yet compared
    TKeyList savedList_;
    std::vector<std::size_t> origins_;
    std::unique_ptr<TDeedsOfList> saved_;
    std::unordered_map<std::uint16_t, TDeed> lastDown_; // the last Down of each key compared
    std::optional<TDeed> lastSaved_;                    // the last deed of the saved text compared
    bool meaningReported_ = false;
};

std::vector<TActionProblem> CheckSingle(const TKeyService& service, std::string_view text) {
    std::vector<TActionProblem> problems;
    const TSingleItem item = ReadSingleItem(text);
    if (item.Close == std::string_view::npos) {
        problems.push_back({0, "missing \"]\": " + QuoteForMessage(text) + " is not read"});
        return problems;
    }
    if (item.Token.empty()) {
        problems.push_back({0, "empty key \"[]\": the input has no action"});
    } else if (service.FindByToken(item.Token) == nullptr) {
        problems.push_back({0, "unknown key " + QuoteForMessage(item.Token) + " in " +
                                   QuoteForMessage(text.substr(0, item.Close + 1)) +
                                   ": the input has no action"});
    }
    if (item.Close + 1 < text.size()) {
        problems.push_back({item.Close + 1, "text after \"]\" is not read: " +
                                                QuoteForMessage(text.substr(item.Close + 1))});
    }
    return problems;
}

} // namespace

std::vector<TActionProblem> CheckActionText(TKeyService& service, const TPedalText& action) {
    const std::string_view text = action.Text;
    if (text.empty()) {
        return {};
    }
    if (action.IsMacro && !IsMacroText(text)) {
        return {{0, "the input is a macro, whose text must begin with \"{\": " +
                        QuoteForMessage(text) + " is not read"}};
    }
    if (!action.IsMacro && text.front() != '[') {
        return {{0, "the input is a single key, written \"[key]\": " + QuoteForMessage(text) +
                        " is not read"}};
    }
    return action.IsMacro ? TMacroChecker(service, text).Run() : CheckSingle(service, text);
}

TWholeAction ReadWholeAction(TKeyService& service, std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    text = first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    const TPedalText action{LowerCase(text), IsMacroText(text)};
    TWholeAction read;
    service.TextToKeys(&read.List, action);
    if (read.List.Count() == 0) {
        read.Problem = TWholeAction::TProblem::NoStep;
    } else if (auto problems = CheckActionText(service, action); !problems.empty()) {
        read.Problem = TWholeAction::TProblem::NotRead;
        read.Message = std::move(problems.front().Message);
    }
    return read;
}
