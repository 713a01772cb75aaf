/*
 * Converts between Unix time, DateTime ticks and the device's local time, and reads the time since
 * boot.
 */
#include "game/core/TimeUtil.h"

#include <time.h>

#include <cerrno>
#include <stdexcept>

#include "platform/base/Clock.h"

namespace Brimlow::Utils {
namespace {

// Rounds towards negative infinity, where plain division rounds towards zero: -15 / 10 gives -1
// with a remainder, so the result is -2. Dates before 1970 need this.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

// The integer overload takes milliseconds and the double overload below takes seconds, so the
// argument's type decides the unit.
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
    // The zone offset is looked up for this very instant, in whole seconds; adding it to the
    // original ticks keeps the fraction.
    std::int64_t seconds = FloorDiv(utc.Ticks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
    time_t t = static_cast<time_t>(seconds);
    tm local{};
    if (localtime_r(&t, &local) == nullptr)
        throw std::out_of_range("no local time for this date");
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
    // A result of -1 is also the valid time one second before the epoch, so errno, cleared first,
    // tells a failure apart.
    errno = 0;
    time_t t = mktime(&parts);
    if (t == static_cast<time_t>(-1) && errno != 0)
        throw std::out_of_range("no UTC time for this date");
    // mktime works in whole seconds, so the fraction is carried over separately.
    std::int64_t subSecond = local.Ticks() % TimeSpan::TicksPerSecond;
    return DateTime::UnixEpoch().AddTicks(static_cast<std::int64_t>(t) * TimeSpan::TicksPerSecond +
                                          subSecond);
}

}  // namespace Brimlow::Utils
