/*
 * Implements calendar arithmetic on a single tick count. FromParts turns a date into a day number
 * and then ticks, and the getters divide the ticks back down. Results are built through the tick
 * constructor, whose range check therefore guards the additions too.
 */
#include "game/core/clock/DateTime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/base/Clock.h"

namespace Brimlow::Utils {
namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    static constexpr int daysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Counts the full years before this one, with their leap days. For 1970-01-01, 1969 * 365 +
    // 492 - 19 + 4 gives 719162 days, which matches UnixEpochTicks.
    std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + daysBeforeMonth[month - 1] + (day - 1);
    if (IsLeapYear(year) && month > 2)
        ++days;
    return days;
}

int DaysInMonth(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t days) {
    // Walk the 400-, 100-, 4- and 1-year cycles from 0001-01-01.
    std::int64_t n400 = days / 146097;
    days %= 146097;
    std::int64_t n100 = days / 36524;
    // The last day of a 400-year cycle divides to 4 because the fourth century is one day longer.
    // Day 146096 is capped to 3 here and again at the single years, and comes out as 400-12-31
    // instead of spilling into year 401.
    if (n100 == 4)
        n100 = 3;
    days -= n100 * 36524;
    std::int64_t n4 = days / 1461;
    days %= 1461;
    std::int64_t n1 = days / 365;
    if (n1 == 4)
        n1 = 3;
    days -= n1 * 365;
    int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    int month = 1;
    // The remaining days count from 0 within the year, so the loop stops in the month that holds
    // them and 1 is added for the day.
    while (days >= DaysInMonth(year, month)) {
        days -= DaysInMonth(year, month);
        ++month;
    }
    return {year, month, static_cast<int>(days) + 1};
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("date-time ticks out of range");
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // The month is checked before DaysInMonth uses it as an array index; the short-circuit order
    // matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("date-time part out of range");
    }
    std::int64_t ticks =
        DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
        (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond +
        static_cast<std::int64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks);
}

DateTime DateTime::UtcNow() {
    // One microsecond is 10 ticks of 100 nanoseconds.
    return DateTime(UnixEpochTicks + Base::Clock::UtcUnixMicroseconds() * 10);
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::Hour() const {
    // Day 0 starts at midnight, so whole hours modulo 24 give the hour without the calendar.
    return static_cast<int>(ticks_ / (3600 * TimeSpan::TicksPerSecond) % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / (60 * TimeSpan::TicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(seconds * 1000.0);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // A step under half a millisecond is lost: AddSeconds(0.0004) passes 0.4 and adds nothing.
    double whole = std::round(milliseconds);  // halves away from zero
    // Beyond this no result can be in range; also refuses NaN and infinities.
    constexpr double limit = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond) + 1.0;
    // Must come before the cast, because converting a double that does not fit into an integer is
    // undefined.
    if (!(whole > -limit && whole < limit))
        throw std::out_of_range("date-time addition out of range");
    return AddTicks(static_cast<std::int64_t>(whole) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t sum;
    // Catches a sum that does not fit 64 bits; the constructor then refuses one outside the
    // calendar.
    if (__builtin_add_overflow(ticks_, ticks, &sum))
        throw std::out_of_range("date-time addition out of range");
    return DateTime(sum);
}

std::string DateTime::ToString() const {
    // Converts the date once, where the three date getters would each repeat it. Ticks below a
    // millisecond are cut off, not rounded.
    Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", c.year, c.month, c.day, Hour(),
                  Minute(), Second(), Millisecond());
    return text;
}

}  // namespace Brimlow::Utils
