#pragma once

#include <chrono>
#include <string>

// A moment in local time, with milliseconds.
struct LocalTime {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0; // 0 to 23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

LocalTime ToLocalTime(std::chrono::system_clock::time_point moment);
LocalTime LocalNow();

// "yyyymmddhhnnsszzz": 17 digits without separators.
std::string CompactTimeStamp(const LocalTime& t);

// "YYYY/MM/DD, HH:NN:SS" with the user's locale's date and time separators in place of "/" and
// ":".
std::string LocaleDateTime(const LocalTime& t, char dateSeparator, char timeSeparator);

// The user's locale's date and time separators: the first punctuation character of a date and of
// a time as the user's locale writes them; "/" and ":" when the locale does not tell. Each system
// has its own way to the user's locale, so these are defined with the rest of what differs by
// system (config/platform.h).
char LocaleDateSeparator();
char LocaleTimeSeparator();
