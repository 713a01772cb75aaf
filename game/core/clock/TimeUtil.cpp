/*
 * Converts between text, Unix time, local time and `DateTime`, and reads the time since boot.
 * Parsing moves one cursor through the trimmed text with helpers that advance it only on a match.
 * The Unix and zone conversions work on tick offsets from the epoch and keep no state here, though
 * the zone ones follow the process's time zone.
 */
#include "game/core/clock/TimeUtil.h"

#include <time.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "platform/base/Clock.h"

namespace Brimlow::Utils {
namespace {

// Rounds towards minus infinity, where `/` rounds towards zero: one tick before the epoch, -1 /
// 10,000,000, gives -1 instead of 0, so times before 1970 land in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

/// Reads exactly `count` decimal digits at `at`; false when there are fewer.
bool ReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& out) {
    // Callers never move `at` past the end, so this unsigned subtraction cannot wrap.
    if (text.size() - at < count)
        return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

}  // namespace

DateTime TimeUtil::ParseDateTime(std::string_view text) {
    // Always throws; the declared return type only lets callers write `return fail(...)`.
    auto fail = [&](const char* why) -> DateTime {
        throw std::invalid_argument("not a date and time (" + std::string(why) + "): \"" + std::string(text) +
                                    "\"");
    };
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);

    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(s, at, 4, year) || !Expect(s, at, '-') || !ReadDigits(s, at, 2, month) ||
        !Expect(s, at, '-') || !ReadDigits(s, at, 2, day))
        return fail("expected yyyy-MM-dd");
    if (!Expect(s, at, ' ') && !Expect(s, at, 'T'))
        return fail("expected a time of day after the date");
    if (!ReadDigits(s, at, 2, hour) || !Expect(s, at, ':') || !ReadDigits(s, at, 2, minute))
        return fail("expected HH:mm");
    std::int64_t fractionTicks = 0;
    // Seconds are optional: "2024-05-01 08:30" parses with second 0.
    if (Expect(s, at, ':')) {
        if (!ReadDigits(s, at, 2, second))
            return fail("expected two digits of seconds");
        if (Expect(s, at, '.')) {
            std::int64_t scale = TimeSpan::TicksPerSecond;
            std::size_t digits = 0;
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 *
            // 100,000 = 2,500,000 ticks. An eighth digit, finer than a tick, stays unread and
            // fails the end check below.
            while (at < s.size() && s[at] >= '0' && s[at] <= '9' && digits < 7) {
                scale /= 10;
                fractionTicks += (s[at] - '0') * scale;
                ++at;
                ++digits;
            }
            if (digits == 0)
                return fail("expected digits after the decimal point");
        }
    }
    if (at != s.size())
        return fail("unexpected text after the time");
    try {
        return DateTime::FromParts(year, month, day, hour, minute, second).AddTicks(fractionTicks);
    } catch (const std::out_of_range&) {
        // Rethrown as `invalid_argument`, so well-formed text with an impossible date fails like
        // malformed text.
        return fail("no such date or time");
    }
}

// Takes milliseconds, while the `double` overload takes seconds: 1500 here is 1.5 seconds after
// the epoch, 1500.0 there is 25 minutes.
DateTime TimeUtil::UnixTimestampToDateTime(std::int64_t unixTime) {
    std::int64_t ticks;
    if (__builtin_mul_overflow(unixTime, TimeSpan::TicksPerMillisecond, &ticks)) {
        throw std::out_of_range("Unix time out of range");
    }
    return DateTime::UnixEpoch().AddTicks(ticks);
}

DateTime TimeUtil::UnixTimestampToDateTime(double unixTime) {
    return DateTime::UnixEpoch().AddSeconds(unixTime);
}

// Whole seconds despite the `double`: half a second before the epoch gives -1.0.
double TimeUtil::DateTimeToUnixTimestamp(const DateTime& dateTime) {
    return static_cast<double>(
        FloorDiv(dateTime.Ticks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
}

std::int64_t TimeUtil::BootingElapsedTimeSec() {
    return DoAOS_BootingElapsedRealTime() / 1000;
}

std::int64_t TimeUtil::DoAOS_BootingElapsedRealTime() {
    return Base::Clock::BootMilliseconds();
}

DateTime TimeUtil::ToLocalTime(const DateTime& utc) {
    std::int64_t seconds = FloorDiv(utc.Ticks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
    time_t t = static_cast<time_t>(seconds);
    tm local{};
    if (localtime_r(&t, &local) == nullptr)
        throw std::out_of_range("no local time for this date");
    // Shifting the original ticks by the zone's offset at that instant keeps the sub-second part.
    return utc.AddTicks(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime TimeUtil::ToUniversalTime(const DateTime& local) {
    tm parts{};
    parts.tm_year = local.Year() - 1900;
    parts.tm_mon = local.Month() - 1;
    parts.tm_mday = local.Day();
    parts.tm_hour = local.Hour();
    parts.tm_min = local.Minute();
    parts.tm_sec = local.Second();
    parts.tm_isdst = -1;  // let the zone rules decide
    errno = 0;
    time_t t = mktime(&parts);
    // -1 is also the valid second before the epoch, so only `errno`, cleared above, marks a
    // failure.
    if (t == static_cast<time_t>(-1) && errno != 0)
        throw std::out_of_range("no UTC time for this date");
    // `mktime` works in whole seconds, so the remainder is carried over separately.
    std::int64_t subSecond = local.Ticks() % TimeSpan::TicksPerSecond;
    return DateTime::UnixEpoch().AddTicks(static_cast<std::int64_t>(t) * TimeSpan::TicksPerSecond +
                                          subSecond);
}

}  // namespace Brimlow::Utils
