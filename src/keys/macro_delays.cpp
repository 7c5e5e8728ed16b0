#include "keys/macro_delays.h"

#include "keys/key.h"
#include "keys/key_codes.h"

#include <algorithm>
#include <string_view>

namespace MacroDelays {

namespace {
constexpr std::string_view kWordSpace = "\u2005";
} // namespace

std::vector<std::uint16_t> StepsOf(int pauseMs) {
    std::vector<std::uint16_t> steps;
    if (pauseMs <= 0 || pauseMs % kStepMs != 0) {
        return steps;
    }
    steps.assign(static_cast<std::size_t>(pauseMs / kLongStepMs), KeyCode::LongDelay);
    steps.insert(steps.end(), static_cast<std::size_t>(pauseMs % kLongStepMs / kStepMs),
                 KeyCode::ShortDelay);
    return steps;
}

int StepLength(std::uint16_t code) {
    switch (code) {
    case KeyCode::ShortDelay:
        return kStepMs;
    case KeyCode::LongDelay:
        return kLongStepMs;
    default:
        return 0;
    }
}

bool IsPlainDelay(const TKey& key) {
    return StepLength(key.Code) != 0 && key.Modifiers.empty() && !key.DifPressRel;
}

int RunLength(const TKeyList& list, int first) {
    int count = 0;
    for (const TKey* key = list.Items(first); key != nullptr && IsPlainDelay(*key);
         key = list.Items(first + count)) {
        ++count;
    }
    return count;
}

int RunTotal(const TKeyList& list, int first, int count) {
    int total = 0;
    for (int i = first; i < first + count; ++i) {
        if (const TKey* key = list.Items(i)) {
            total += StepLength(key->Code);
        }
    }
    return total;
}

std::string PauseText(int pauseMs) {
    // Whole thousandths, without the zeros after the last digit that counts: 2.25, 0.125, 60.
    // The words are set apart by a space of a space's width that is not the space character: the
    // editing area shows a space (the space bar's step) as a sign, and the boxes' text would
    // turn a no-break space into a plain one.
    std::string text = "pause" + std::string(kWordSpace) + std::to_string(pauseMs / 1000);
    int rest = pauseMs % 1000;
    if (rest != 0) {
        std::string fraction = std::to_string(1000 + rest).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text + std::string(kWordSpace) + "s";
}

int RecordedPause(std::int64_t gapMs) {
    if (gapMs <= 0) {
        return 0;
    }
    const std::int64_t capped = std::min<std::int64_t>(gapMs, kMaxRecordedGapMs);
    // Half a step rounds up: 62.5 ms is the middle, so 62 ms gives none and 63 ms one step.
    return static_cast<int>((capped * 2 + kStepMs) / (2 * kStepMs) * kStepMs);
}

} // namespace MacroDelays
