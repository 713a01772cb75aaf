#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "game/core/clock/TimeSpan.h"

namespace Brimlow::Utils {

/// A date and time as 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic Gregorian calendar.
/// Whether it means UTC or local time depends on where it came from; arithmetic ignores that meaning.
/// Operations that would leave 0001-01-01 .. 9999-12-31 throw std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    /// Throws std::out_of_range outside 0 .. MaxTicks.
    explicit DateTime(std::int64_t ticks);
    /// From calendar parts; throws std::out_of_range for a part outside its range.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    /// 1970-01-01 00:00:00.
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks); }
    /// The device's UTC clock now (the installed time source).
    static DateTime UtcNow();

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    /// Adds seconds or milliseconds, rounded to the nearest whole millisecond (halves away from zero).
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddTicks(std::int64_t ticks) const;

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    /// "yyyy-MM-dd HH:mm:ss.fff" for log lines.
    std::string ToString() const;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Brimlow::Utils
