/*
 * Turns UTF-8 text into key steps in a single pass. Each round decodes one code point, asks the
 * layout lookup how it is typed, and files the answer as a step or as a character to report.
 * Decoding moves at least one byte on even in malformed text, so the loop ends.
 */
#include "keys/text_steps.h"

#include "keys/key_codes.h"

#include <algorithm>

namespace {

// A U+FFFD that really stands in the text decodes to the same value, so it too is reported without
// asking the layout.
constexpr char32_t kNotUtf8 = 0xFFFD;

// The next code point of the text from pos, which moves past it; a byte that does not begin a
// well-formed sequence gives kNotUtf8 and moves one byte on.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // Two-byte leads begin at C2 because C0 and C1 could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07U;
    } else {
        ++pos;
        return kNotUtf8;
    }
    // Checked before the loop below, which would otherwise read past the end of the text.
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return kNotUtf8;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0U) != 0x80U) {
            // Only the lead is skipped, so a good character after a broken sequence survives: C3
            // 41 gives kNotUtf8, then 'A'.
            ++pos;
            return kNotUtf8;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6U) | (next & 0x3FU);
    }
    // Overlong forms, surrogates and points past Unicode's end are not characters.
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++pos;
        return kNotUtf8;
    }
    pos += static_cast<std::size_t>(length);
    return point;
}

// Does not check the point; NextCodePoint has already ruled out surrogates and values past
// 0x10FFFF.
std::string Utf8(char32_t point) {
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0U | (point >> 6U));
        out += static_cast<char>(0x80U | (point & 0x3FU));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0U | (point >> 12U));
        out += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (point & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (point >> 18U));
        out += static_cast<char>(0x80U | ((point >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (point & 0x3FU));
    }
    return out;
}

void NoteOnce(std::vector<std::string>& list, char32_t point) {
    std::string shown = Utf8(point);
    if (std::find(list.begin(), list.end(), shown) == list.end()) {
        list.push_back(std::move(shown));
    }
}

std::string ModifiersOf(const TCharKey& key) {
    std::string letters = key.Shift ? "S" : "";
    if (key.AltGr) {
        letters += letters.empty() ? "" : ",";
        letters += kAltGrModifiers;
    }
    return letters;
}

} // namespace

// Characters that cannot be typed leave no gap in Steps, so the steps spell the whole text only
// when AllTyped() holds.
TTextSteps TextToSteps(std::string_view text, const TLayoutLookup& lookup) {
    TTextSteps result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t point = NextCodePoint(text, pos);
        if (point == U'\r' || point == U'\n') {
            // CR LF is one line end.
            if (point == U'\r' && pos < text.size() && text[pos] == '\n') {
                ++pos;
            }
            result.Steps.push_back({KeyCode::Enter, ""});
            continue;
        }
        // A default TCharKey is NotTyped, so all malformed bytes share one entry in that list.
        const TCharKey key = point == kNotUtf8 ? TCharKey{} : lookup(point);
        switch (key.Reach) {
        case TCharKey::TReach::Typed:
            result.Steps.push_back({key.Code, ModifiersOf(key)});
            break;
        case TCharKey::TReach::DeadKeyOnly:
            NoteOnce(result.DeadKeyOnly, point);
            break;
        case TCharKey::TReach::NotTyped:
            NoteOnce(result.NotTyped, point);
            break;
        }
    }
    return result;
}
