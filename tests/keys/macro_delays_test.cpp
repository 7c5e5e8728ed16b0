#include "key_test_support.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "keys/macro_delays.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint16_t kShort = KeyCode::ShortDelay;
constexpr std::uint16_t kLong = KeyCode::LongDelay;

// A pause to its fewest steps, and the steps' total back to the pause.
TEST(MacroDelaysTest, PauseToFewestStepsAndBack) {
    struct Row {
        int pauseMs;
        std::vector<std::uint16_t> steps;
    };
    const std::vector<Row> rows = {
        {125, {kShort}},
        {250, {kShort, kShort}},
        {375, {kShort, kShort, kShort}},
        {500, {kLong}},
        {625, {kLong, kShort}},
        {875, {kLong, kShort, kShort, kShort}},
        {1000, {kLong, kLong}},
        {2250, {kLong, kLong, kLong, kLong, kShort, kShort}},
        {60'000, std::vector<std::uint16_t>(120, kLong)},
    };
    TKeyService service;
    BuildTable(service);
    for (const Row& row : rows) {
        EXPECT_EQ(MacroDelays::StepsOf(row.pauseMs), row.steps) << row.pauseMs;
        TKeyList list;
        list.IsMacro = true;
        for (const std::uint16_t code : row.steps) {
            list.Add(service.FindByCode(code)->Clone());
        }
        ASSERT_EQ(MacroDelays::RunLength(list, 0), list.Count());
        EXPECT_EQ(MacroDelays::RunTotal(list, 0, list.Count()), row.pauseMs);
    }
}

TEST(MacroDelaysTest, NoStepsForAPauseThatIsNotWholeShortSteps) {
    for (const int pauseMs : {0, -125, 1, 124, 126, 2260}) {
        EXPECT_TRUE(MacroDelays::StepsOf(pauseMs).empty()) << pauseMs;
    }
}

TEST(MacroDelaysTest, PauseText) {
    const std::vector<std::pair<int, std::string>> rows = {
        {125, "pause\u20050.125\u2005s"}, {250, "pause\u20050.25\u2005s"},
        {500, "pause\u20050.5\u2005s"},   {1000, "pause\u20051\u2005s"},
        {2250, "pause\u20052.25\u2005s"}, {10'375, "pause\u200510.375\u2005s"},
        {60'000, "pause\u200560\u2005s"},
    };
    for (const auto& [pauseMs, text] : rows) {
        EXPECT_EQ(MacroDelays::PauseText(pauseMs), text);
    }
}

// A gap between two keys to the pause it becomes: the nearest short step, none under one, and
// no more than ten seconds.
TEST(MacroDelaysTest, GapsToPauses) {
    const std::vector<std::pair<std::int64_t, int>> rows = {
        {-5, 0},          {0, 0},           {62, 0},          {63, 125},           {124, 125},
        {125, 125},       {187, 125},       {188, 250},       {600, 625},          {9'999, 10'000},
        {10'000, 10'000}, {10'062, 10'000}, {11'000, 10'000}, {3'600'000, 10'000},
    };
    for (const auto& [gapMs, pauseMs] : rows) {
        EXPECT_EQ(MacroDelays::RecordedPause(gapMs), pauseMs) << gapMs;
    }
}

// Only plain delay steps make a run: one with modifiers or a press/release mark does not.
TEST(MacroDelaysTest, RunsAreOfPlainDelaysOnly) {
    TKeyService service;
    BuildTable(service);
    const TKeyList list = MakeList(
        service, true, {{"a"}, {"d500"}, {"d125"}, {"d125", "C"}, {"d500"}, {"d125", "", true}});
    EXPECT_EQ(MacroDelays::RunLength(list, 0), 0);
    EXPECT_EQ(MacroDelays::RunLength(list, 1), 2);
    EXPECT_EQ(MacroDelays::RunLength(list, 3), 0);
    EXPECT_EQ(MacroDelays::RunLength(list, 4), 1);
    EXPECT_EQ(MacroDelays::RunLength(list, 5), 0);
    EXPECT_EQ(MacroDelays::RunLength(list, 6), 0);
}

// A run of pauses is shown as one item with its total; a lone delay step keeps its own name.
TEST(MacroDelaysTest, RunsOfPausesAreShownAsOnePause) {
    TKeyService service;
    BuildTable(service);
    struct Row {
        std::vector<TStep> steps;
        std::string text;
        std::vector<int> starts;
    };
    const std::vector<Row> rows = {
        {{{"a"}, {"d500"}, {"b"}}, "a{d500}b", {0, 1, 7, 8}},
        {{{"a"}, {"d500"}, {"d500"}, {"d125"}, {"b"}},
         "a{pause\u20051.125\u2005s}b",
         {0, 1, 16, 16, 16, 17}},
        {{{"d125"}, {"d125"}}, "{pause\u20050.25\u2005s}", {0, 14, 14}},
        // The short delay of a double click stays the double click's.
        {{{"lmouse"}, {"d125"}, {"lmouse"}, {"d500"}, {"d125"}},
         "{lmouse-dblclick}{pause\u20050.625\u2005s}",
         {0, 17, 17, 17, 32, 32}},
        {{{"d500"}, {"lmouse"}, {"d125"}, {"lmouse"}},
         "{d500}{lmouse-dblclick}",
         {0, 6, 23, 23, 23}},
        // A delay with modifiers breaks a run.
        {{{"d500"}, {"d125", "C"}, {"d125"}}, "{d500}{ctrl+d125}{d125}", {0, 6, 17, 23}},
    };
    for (const Row& row : rows) {
        const TKeyList list = MakeList(service, true, row.steps);
        const TDisplayText shown = service.DisplayText(&list);
        EXPECT_EQ(shown.Text, row.text) << Describe(list);
        EXPECT_EQ(shown.StepStarts, row.starts) << Describe(list);
    }
    const TKeyList run = MakeList(service, true, {{"d500"}, {"d500"}, {"d125"}});
    EXPECT_EQ(service.KeysToText(&run).Text, "{d500}{d500}{d125}");
    const TDisplayText shown = service.DisplayText(&run);
    ASSERT_EQ(shown.Ranges.size(), 1U);
    EXPECT_EQ(shown.Ranges[0], (TPedalPos{0, 15}));
}

} // namespace
