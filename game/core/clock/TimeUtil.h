#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/clock/DateTime.h"

namespace Brimlow::Utils {

/// Conversions between date-times and Unix time, local-time conversion and the device's boot clock.
class TimeUtil {
public:
    /// 1970-01-01 00:00:00 UTC plus `unixTime` milliseconds.
    static DateTime UnixTimestampToDateTime(std::int64_t unixTime);
    /// 1970-01-01 00:00:00 UTC plus `unixTime` seconds (kept to whole milliseconds).
    static DateTime UnixTimestampToDateTime(double unixTime);
    /// Whole seconds from 1970-01-01 00:00:00 to `dateTime`, floored (toward the past, also before 1970).
    static double DateTimeToUnixTimestamp(const DateTime& dateTime);

    /// Whole seconds since the device booted, counting sleep (the boot clock: CLOCK_BOOTTIME on Linux).
    static std::int64_t BootingElapsedTimeSec();
    /// Milliseconds since the device booted, counting sleep.
    static std::int64_t DoAOS_BootingElapsedRealTime();

    /// A UTC date-time in the device's local time zone (daylight saving as it applied at that instant).
    static DateTime ToLocalTime(const DateTime& utc);
    /// A date-time of the device's local time zone in UTC. A local time that a clock change skips or
    /// repeats is taken as the system takes it.
    static DateTime ToUniversalTime(const DateTime& local);

    /// A date and time of day as the content tables write it: "yyyy-MM-dd HH:mm:ss" ("T" may stand for the
    /// space, the seconds may be left out, and a fraction of one to seven digits may follow them; spaces
    /// around the text are ignored). The text names no zone, so the value means what the text meant (a
    /// device-local time for the tables). Throws std::invalid_argument, naming the text, when it has another
    /// form or names no real date or time.
    static DateTime ParseDateTime(std::string_view text);
};

}  // namespace Brimlow::Utils
