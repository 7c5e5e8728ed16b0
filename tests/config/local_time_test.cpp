/*
 * Checks that a local time becomes a fixed-width, zero-padded digit string and a date text with
 * chosen separators, and that conversion from a clock moment keeps its milliseconds.
 */
#include "config/local_time.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalTimeTest, FormatsTheStampAndTheLocaleText) {
    const LocalTime t{2026, 3, 7, 9, 5, 4, 32};
    EXPECT_EQ(CompactTimeStamp(t), "20260307090504032");
    EXPECT_EQ(LocaleDateTime(t, '.', ':'), "2026.03.07, 09:05:04");
}

TEST(LocalTimeTest, MillisecondsOfAMomentAreKept) {
    using namespace std::chrono;
    const auto moment = system_clock::from_time_t(1'000'000'000) + milliseconds(987);
    EXPECT_EQ(ToLocalTime(moment).millisecond, 987);
}

} // namespace
