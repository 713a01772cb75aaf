/*
 * Holds a duration as one signed tick count, which comparisons use directly; the fractional
 * readers divide it by a ticks-per-unit constant.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Brimlow::Utils {

/// A signed length of time in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    // Explicit, so a plain number of seconds cannot silently become a count of ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    // Cast before dividing keeps the fraction: 15,000,000 ticks give 1.5, not 1.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Brimlow::Utils
