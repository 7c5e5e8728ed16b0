/*
 * Breaks a system clock moment into local calendar fields and writes them as fixed-width text.
 * ToLocalTime gets the fields from LocalCalendarTime and adds the milliseconds itself, since a tm
 * holds none; both formatters pad each field through Digits.
 */
#include "config/local_time.h"

#include "config/platform.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace {

std::string Digits(int value, int width) {
    std::ostringstream out;
    out << std::setw(width) << std::setfill('0') << value;
    return out.str();
}

} // namespace

LocalTime ToLocalTime(std::chrono::system_clock::time_point moment) {
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(moment);
    auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment - seconds).count();
    auto whole = std::chrono::system_clock::to_time_t(seconds);
    // The cast to seconds truncates toward zero, so a moment before 1970 leaves a negative
    // remainder. 250 ms before the epoch gives second 0 and -250, which becomes second -1 and 750.
    if (milliseconds < 0) {
        milliseconds += 1000;
        whole -= 1;
    }
    const std::tm tm = LocalCalendarTime(whole);
    return LocalTime{tm.tm_year + 1900,
                     tm.tm_mon + 1,
                     tm.tm_mday,
                     tm.tm_hour,
                     tm.tm_min,
                     tm.tm_sec,
                     static_cast<int>(milliseconds)};
}

LocalTime LocalNow() {
    return ToLocalTime(std::chrono::system_clock::now());
}

// Largest unit first and zero-padded: 2001-12-31 13:45:56.007 gives 20011231134556007.
std::string CompactTimeStamp(const LocalTime& t) {
    return Digits(t.year, 4) + Digits(t.month, 2) + Digits(t.day, 2) + Digits(t.hour, 2) +
           Digits(t.minute, 2) + Digits(t.second, 2) + Digits(t.millisecond, 3);
}

std::string LocaleDateTime(const LocalTime& t, char dateSeparator, char timeSeparator) {
    return Digits(t.year, 4) + dateSeparator + Digits(t.month, 2) + dateSeparator +
           Digits(t.day, 2) + ", " + Digits(t.hour, 2) + timeSeparator + Digits(t.minute, 2) +
           timeSeparator + Digits(t.second, 2);
}
