#include "keys/action_check.h"

#include "keys/action_items.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"

#include <algorithm>
#include <string_view>

namespace {

// A piece of the text in quotes, cut short so that one message stays one readable line. The cut
// never splits a UTF-8 character, and control bytes are written as \xHH so that nothing from
// the file acts on the terminal that shows the message.
std::string Quote(std::string_view piece) {
    constexpr std::size_t kMaxShown = 40;
    std::size_t cut = std::min(piece.size(), kMaxShown);
    while (cut > 0 && cut < piece.size() &&
           (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    std::string quoted = "\"";
    for (const char c : piece.substr(0, cut)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0x0F];
        } else {
            quoted += c;
        }
    }
    quoted += cut < piece.size() ? "...\"" : "\"";
    return quoted;
}

// The modifier with a letter that a left or right Shift, Ctrl or Alt stands for.
std::uint16_t UnsidedModifier(std::uint16_t code) {
    switch (code) {
    case KeyCode::LeftShift:
    case KeyCode::RightShift:
        return KeyCode::Shift;
    case KeyCode::LeftCtrl:
    case KeyCode::RightCtrl:
        return KeyCode::Ctrl;
    default:
        return KeyCode::Alt;
    }
}

class TMacroChecker {
public:
    TMacroChecker(const TKeyService& service, std::string_view text)
        : service_(service), text_(text) {}

    std::vector<TActionProblem> Run() {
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
            Add(from, "text between items is skipped: " + Quote(text_.substr(from, open - from)));
        }
    }

    void ReportStop(const TMacroItem& item, std::size_t pos) {
        const std::string_view rest = text_.substr(pos);
        if (item.Open == std::string_view::npos && item.Close == std::string_view::npos) {
            Add(pos, "text after the last item is not read: " + Quote(rest));
        } else if (item.Close == std::string_view::npos) {
            Add(pos, "missing \"}\": " + Quote(rest) + " is not read");
        } else if (item.Open == std::string_view::npos || item.Close < item.Open) {
            Add(pos, "\"}\" without \"{\" ends the macro: " + Quote(rest) + " is not read");
        } else {
            ReportGap(pos, item.Open);
            const std::string_view unread = text_.substr(item.Close + 1);
            std::string message = "empty item " +
                                  Quote(text_.substr(item.Open, item.Close - item.Open + 1)) +
                                  " ends the macro";
            if (!unread.empty()) {
                message += "; " + Quote(unread) + " is not read";
            }
            Add(item.Open, std::move(message));
        }
    }

    void Check(const TMacroItem& item) {
        const std::string_view whole = text_.substr(item.Open, item.Close - item.Open + 1);
        const TKey* key = service_.FindByToken(item.Token);
        if (key == nullptr) {
            Add(item.Open,
                "unknown key " + Quote(item.Token) + " in " + Quote(whole) + " is skipped");
            return;
        }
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
        std::string message = Quote(held.Item) + " is held around keys that do not keep it";
        if (const TKey* plain = service_.FindByCode(UnsidedModifier(held.Code))) {
            message.append(" (use \"{-").append(plain->Token).append("}\")");
        }
        Add(held.Pos, std::move(message));
    }

    const TKeyService& service_;
    std::string_view text_;
    std::vector<THeld> sided_;
    std::vector<TActionProblem> problems_;
};

std::vector<TActionProblem> CheckSingle(const TKeyService& service, std::string_view text) {
    std::vector<TActionProblem> problems;
    const TSingleItem item = ReadSingleItem(text);
    if (item.Close == std::string_view::npos) {
        problems.push_back({0, "missing \"]\": " + Quote(text) + " is not read"});
        return problems;
    }
    if (item.Token.empty()) {
        problems.push_back({0, "empty key \"[]\": the input has no action"});
    } else if (service.FindByToken(item.Token) == nullptr) {
        problems.push_back({0, "unknown key " + Quote(item.Token) + " in " +
                                   Quote(text.substr(0, item.Close + 1)) +
                                   ": the input has no action"});
    }
    if (item.Close + 1 < text.size()) {
        problems.push_back({item.Close + 1,
                            "text after \"]\" is not read: " + Quote(text.substr(item.Close + 1))});
    }
    return problems;
}

} // namespace

std::vector<TActionProblem> CheckActionText(const TKeyService& service, const TPedalText& action) {
    const std::string_view text = action.Text;
    if (text.empty()) {
        return {};
    }
    if (action.IsMacro && text.front() != '{') {
        return {{0, "the input is a macro, whose text must begin with \"{\": " + Quote(text) +
                        " is not read"}};
    }
    if (!action.IsMacro && text.front() != '[') {
        return {
            {0, "the input is a single key, written \"[key]\": " + Quote(text) + " is not read"}};
    }
    return action.IsMacro ? TMacroChecker(service, text).Run() : CheckSingle(service, text);
}
