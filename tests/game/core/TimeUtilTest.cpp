/*
 * Checks the time helpers against fixed instants, so the expected values don't depend on when or
 * where the tests run. The conversion and calendar tests compare exact ticks or text, the boot
 * clock test swaps in a manual time source, and the local time tests set the process's TZ variable
 * and put it back afterwards.
 */
#include "game/core/clock/TimeUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/Clock.h"
#include "tests/game/core/DateTimePrinter.h"

namespace {

using Brimlow::Utils::DateTime;
using Brimlow::Utils::TimeSpan;
using Brimlow::Utils::TimeUtil;

// Ticks are 100 ns long, 10,000,000 to the second, and are counted here from 1970, so a negative
// count gives an instant before it.
DateTime Epoch(std::int64_t ticks) {
    return DateTime(DateTime::UnixEpochTicks + ticks);
}

TEST(TimeUtilTest, UnixConversions) {
    // The overload decides the unit: an integer is read as milliseconds and a double as seconds,
    // so 1500 and 1.5 name the same instant.
    EXPECT_EQ(TimeUtil::UnixTimestampToDateTime(std::int64_t{1500}),
              DateTime::FromParts(1970, 1, 1, 0, 0, 1, 500));
    EXPECT_EQ(TimeUtil::UnixTimestampToDateTime(1.5), DateTime::FromParts(1970, 1, 1, 0, 0, 1, 500));
    // Fractions go down to the whole second below, not toward zero: 1.9 gives 1, and -0.5 gives -1
    // rather than 0.
    EXPECT_EQ(TimeUtil::DateTimeToUnixTimestamp(Epoch(19'000'000)), 1.0);   // 00:00:01.9
    EXPECT_EQ(TimeUtil::DateTimeToUnixTimestamp(Epoch(-5'000'000)), -1.0);  // 1969-12-31 23:59:59.5
    EXPECT_EQ(TimeUtil::DateTimeToUnixTimestamp(DateTime::FromParts(2024, 1, 1)), 1'704'067'200.0);
}

TEST(TimeUtilTest, BootClockIsTheDeviceBootTimeInWholeSeconds) {
    auto clock = std::make_shared<Base::ManualTimeSource>();
    Base::ScopedTimeSource scope(clock);
    clock->bootMicros = 8'200'999'000;
    // 8,200,999,000 microseconds are 8,200,999 milliseconds; the seconds are cut off at 8200,
    // where rounding would give 8201.
    EXPECT_EQ(TimeUtil::DoAOS_BootingElapsedRealTime(), 8'200'999);
    EXPECT_EQ(TimeUtil::BootingElapsedTimeSec(), 8200);
}

TEST(TimeUtilTest, ParsesTheTablesDateAndTimeTextAndRefusesOtherText) {
    const std::pair<const char*, DateTime> good[] = {
        {"2024-06-01 09:00:00", DateTime::FromParts(2024, 6, 1, 9, 0, 0)},
        {"2024-06-01T09:00:00", DateTime::FromParts(2024, 6, 1, 9, 0, 0)},
        {"  2024-06-01 09:00  ", DateTime::FromParts(2024, 6, 1, 9, 0, 0)},
        {"2024-02-29 23:59:59.5", DateTime::FromParts(2024, 2, 29, 23, 59, 59, 500)},
        {"0001-01-01 00:00:00", DateTime(0)},
        {"9999-12-31 23:59:59.9999999", DateTime(DateTime::MaxTicks)},
    };
    for (auto [text, expected] : good)
        EXPECT_EQ(TimeUtil::ParseDateTime(text), expected) << text;

    const char* bad[] = {"",
                         "2024-06-01",
                         "2024-6-1 09:00:00",
                         "2024/06/01 09:00:00",
                         "2024-06-01 9:00:00",
                         "2024-06-01 09:00:00Z",
                         "2024-06-01 09:00:00+09:00",
                         "2024-06-01 09:00:00.",
                         "2024-06-01 09:00:00.12345678",
                         "2023-02-29 09:00:00",
                         "2024-13-01 09:00:00",
                         "2024-06-01 24:00:00",
                         "2024-06-01 09:60:00",
                         "0000-06-01 09:00:00",
                         "June 1st"};
    for (const char* text : bad) {
        try {
            TimeUtil::ParseDateTime(text);
            // This failure is not fatal and throws no invalid_argument, so the loop goes on and
            // reports each wrongly accepted text.
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const std::invalid_argument& e) {
            // The exception has to quote the refused text, so that a bad table cell can be found
            // from the message.
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
        }
    }
}

TEST(DateTimeTest, CalendarPartsRoundTripAndArithmeticKeepsWholeMilliseconds) {
    DateTime leap = DateTime::FromParts(2024, 2, 29, 23, 59, 58, 250);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.ToString(), "2024-02-29 23:59:58.250");
    // 58.250 + 1.75 is exactly 60 seconds, which carries through minute, hour and day past 29
    // February.
    EXPECT_EQ(leap.AddSeconds(1.75).ToString(), "2024-03-01 00:00:00.000");
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).ToString(), "9999-12-31 23:59:59.999");
    EXPECT_EQ(DateTime::FromParts(2100, 3, 1).Day(), 1);  // 2100 is not a leap year
    EXPECT_THROW(DateTime::FromParts(2100, 2, 29), std::out_of_range);

    DateTime t = DateTime::FromParts(2000, 1, 1);
    // 0.0004 s is 0.4 ms and rounds to 0, 0.0005 s is 0.5 ms and rounds to 1, and -1.5 ms rounds
    // to -2.
    EXPECT_EQ((t.AddSeconds(0.0004) - t).Ticks(), 0);  // to the nearest millisecond
    EXPECT_EQ((t.AddSeconds(0.0005) - t).Ticks(), TimeSpan::TicksPerMillisecond);  // halves away from zero
    EXPECT_EQ((t.AddMilliseconds(-1.5) - t).Ticks(), -2 * TimeSpan::TicksPerMillisecond);
    EXPECT_THROW(t.AddSeconds(1e300), std::out_of_range);
    EXPECT_THROW(t.AddSeconds(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
}

class LocalTimeTest : public ::testing::Test {
protected:
    void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // TZ belongs to the whole process, so it is restored, or removed if it was unset, and tzset
    // makes the C library read it again.
    ~LocalTimeTest() override {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // Initialised before the test body can call UseZone. The value is copied because a later
    // setenv may invalidate the pointer getenv returned.
    std::optional<std::string> saved =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(LocalTimeTest, ConvertsBothWaysWithTheZoneAndItsDaylightSaving) {
    // POSIX zone offsets count westward, so -9 means nine hours ahead of UTC: 00:00 becomes 09:00.
    UseZone("JST-9");
    DateTime utc = DateTime::FromParts(2024, 6, 1, 0, 0, 0, 250);
    EXPECT_EQ(TimeUtil::ToLocalTime(utc).ToString(), "2024-06-01 09:00:00.250");
    EXPECT_EQ(TimeUtil::ToUniversalTime(TimeUtil::ToLocalTime(utc)), utc);

    // Daylight saving runs from the second Sunday in March to the first Sunday in November, so
    // noon UTC is 7 in January and 8 in July.
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(TimeUtil::ToLocalTime(DateTime::FromParts(2024, 1, 15, 12, 0, 0)).Hour(), 7);  // winter: UTC-5
    EXPECT_EQ(TimeUtil::ToLocalTime(DateTime::FromParts(2024, 7, 15, 12, 0, 0)).Hour(), 8);  // summer: UTC-4
    EXPECT_EQ(TimeUtil::ToUniversalTime(DateTime::FromParts(2024, 7, 15, 8, 0, 0)),
              DateTime::FromParts(2024, 7, 15, 12, 0, 0));
}

}  // namespace
