/*
 * Looks up an input's tag and display name in one constant table.
 */
#include "config/pedal_records.h"

namespace {

struct InputNames {
    std::string_view tag;
    std::string_view displayName;
};

// Rows stand in input number order from 1, so input 4 reads row 3, "jack1"; moving a row renames
// inputs.
constexpr std::array<InputNames, kInputCount> kInputNames{{
    {"lpedal", "Left pedal"},
    {"mpedal", "Middle pedal"},
    {"rpedal", "Right pedal"},
    {"jack1", "Jack 1"},
    {"jack2", "Jack 2"},
    {"jack3", "Jack 3"},
    {"jack4", "Jack 4"},
}};

} // namespace

std::string_view InputTag(int n) {
    return IsInputNumber(n) ? kInputNames[n - kFirstInput].tag : std::string_view{};
}

std::string_view InputDisplayName(int n) {
    return IsInputNumber(n) ? kInputNames[n - kFirstInput].displayName : std::string_view{};
}
