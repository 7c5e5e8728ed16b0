#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TKey;
class TKeyList;

// Pauses of a macro. The unit pauses only 500 or 125 ms at a time (the long and the short delay
// steps), so a pause of any other length is a run of those steps, and a run of them is shown as
// one pause with its total.
namespace MacroDelays {

constexpr int kStepMs = 125;
constexpr int kLongStepMs = 500;
// The longest pause one command adds.
constexpr int kMaxPauseMs = 60'000;
// The longest pause that a gap between two recorded keys becomes.
constexpr int kMaxRecordedGapMs = 10'000;

// The fewest delay steps that make up a pause: the long ones first. Empty for a pause that is
// not a whole number of short steps, or that is not above 0.
std::vector<std::uint16_t> StepsOf(int pauseMs);
// What one delay step pauses, in ms; 0 for any other code.
int StepLength(std::uint16_t code);
// A step that only pauses: a delay step without modifiers or a press/release mark.
bool IsPlainDelay(const TKey& key);
// How many plain delay steps of the list follow one another from position first.
int RunLength(const TKeyList& list, int first);
// The total pause of count steps of the list from position first.
int RunTotal(const TKeyList& list, int first, int count);
// The pause as the window shows it: "pause 2.25 s".
std::string PauseText(int pauseMs);
// The pause that a gap between two keys becomes: rounded to the nearest short step, none for a
// gap under one short step, at most kMaxRecordedGapMs.
int RecordedPause(std::int64_t gapMs);

} // namespace MacroDelays
