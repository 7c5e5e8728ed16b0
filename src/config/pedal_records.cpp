/*
 * Looks up the names of the inputs in one fixed table, by number or back from the tag. Row order
 * is the input number, with input 1 in row 0, so rows must not be reordered. The returned views
 * point at literals and stay valid for the whole run.
 */
#include "config/pedal_records.h"

#include "config/text.h"

namespace {

struct InputNames {
    std::string_view tag;
    std::string_view displayName;
    std::string_view rowTitle;
};

constexpr std::array<InputNames, kInputCount> kInputNames{{
    {"lpedal", "Left pedal", "Left Pedal"},
    {"mpedal", "Middle pedal", "Middle Pedal"},
    {"rpedal", "Right pedal", "Right Pedal"},
    {"jack1", "Jack 1", "Jack 1"},
    {"jack2", "Jack 2", "Jack 2"},
    {"jack3", "Jack 3", "Jack 3"},
    {"jack4", "Jack 4", "Jack 4"},
}};

} // namespace

std::string_view InputTag(int n) {
    return IsInputNumber(n) ? kInputNames[n - kFirstInput].tag : std::string_view{};
}

int InputOfTag(std::string_view tag) {
    // Only the given tag is lowered, so the tags in the table must stay lower case to be found.
    const std::string lower = LowerCase(tag);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (lower == InputTag(n)) {
            return n;
        }
    }
    return kNoInput;
}

std::string_view InputDisplayName(int n) {
    return IsInputNumber(n) ? kInputNames[n - kFirstInput].displayName : std::string_view{};
}

std::string_view InputRowTitle(int n) {
    return IsInputNumber(n) ? kInputNames[n - kFirstInput].rowTitle : std::string_view{};
}

bool IsMacroText(std::string_view text) {
    return text.starts_with('{');
}
