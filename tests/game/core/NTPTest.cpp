/*
 * Sends SNTP queries to a test server on the loopback address and checks the state, time and error
 * text that come back through the callback. The Query helper turns that callback into a blocking
 * wait, while tests about ending a query hold the NTP object themselves. A stepped clock replaces
 * the system's, which makes the travel-time correction and the fallback to device time exact. The
 * last test needs neither server nor clock and checks the conversion of timestamps around the 2036
 * rollover.
 */
#include "game/core/clock/NTP.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/base/Clock.h"
#include "tests/game/core/DateTimePrinter.h"
#include "tests/support/SntpTestServer.h"

namespace {

using Brimlow::Utils::DateTime;
using Brimlow::Utils::NTP;
using Brimlow::Utils::NTPResultData;
using Brimlow::Utils::NTPState;
using TestSupport::SntpTestServer;
using namespace std::chrono_literals;

/// A clock the test moves while the query's threads read it.
class SteppedTimeSource : public Base::TimeSource {
public:
    std::int64_t UtcUnixMicroseconds() override { return utc.load(); }
    std::int64_t BootMilliseconds() override { return 1000; }
    std::int64_t HighResolutionTicks() override { return ticks.load(); }
    // A million ticks a second, so one tick is a microsecond.
    std::int64_t HighResolutionFrequency() override { return 1'000'000; }
    // Stands still unless a test moves it, so a later DateTime::UtcNow() can be compared for
    // equality. The fields are atomic because the server's handler may change them while the query
    // reads them.
    std::atomic<std::int64_t> utc{1'700'000'000'000'000};
    std::atomic<std::int64_t> ticks{0};
};

class NTPTest : public ::testing::Test {
protected:
    /// Runs one query against the server and waits for its one result (none within `wait` for silence).
    std::optional<NTPResultData> Query(SntpTestServer& server, std::chrono::milliseconds wait = 5s) {
        NTP ntp("127.0.0.1", server.Port());
        std::promise<NTPResultData> result;
        ntp.Start([&](const NTPResultData& r) {
            // Counts the results, so that a test can also look for a second one after Query has
            // returned.
            ++calls;
            result.set_value(r);
        });
        auto future = result.get_future();
        // Running out of time is a normal outcome here: it is how a test sees that the query is
        // still waiting.
        if (future.wait_for(wait) != std::future_status::ready)
            return std::nullopt;
        return future.get();
    }

    // Must stay above clockScope, which is initialised from it; members are built in the order of
    // declaration.
    std::shared_ptr<SteppedTimeSource> clock = std::make_shared<SteppedTimeSource>();
    Base::ScopedTimeSource clockScope{clock};
    std::atomic<int> calls{0};
};

// 2024-01-01 00:00:00 UTC in NTP seconds.
constexpr std::uint32_t Seconds2024 = 3'913'056'000u;

TEST_F(NTPTest, GoodAnswerGivesTheServerTimeAndTheRequestIsAPlainClientRequest) {
    // The fraction counts in units of 1/2^32 s, so 0x80000000 is half a second and the result ends
    // in 500 ms. The clock's ticks stand still, so no travel time is added.
    SntpTestServer server([](const auto&) { return SntpTestServer::MakeAnswer(Seconds2024, 0x8000'0000u); });
    auto result = Query(server);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->state, NTPState::NoError) << result->exception;
    EXPECT_TRUE(result->exception.empty());
    EXPECT_EQ(result->utcNow, DateTime::FromParts(2024, 1, 1, 0, 0, 0, 500));

    std::vector<std::uint8_t> request = server.LastRequest();
    ASSERT_EQ(request.size(), 48u);
    // 0x1B is 00 011 011 in bits: leap indicator 0, version 3, mode 3 for a client.
    EXPECT_EQ(request[0], 0x1B);
    for (std::size_t i = 1; i < request.size(); ++i)
        EXPECT_EQ(request[i], 0) << i;
    // Leaves time for a wrong second callback to arrive before the count is read.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(calls.load(), 1);
}

TEST_F(NTPTest, HalfTheRequestToAnswerTimeIsAdded) {
    SntpTestServer server([this](const auto&) {
        // Runs after the request has arrived and before the answer goes out, so the query measures
        // 300,000 ticks, or 0.3 s, and adds half of it: 150 ms.
        clock->ticks += 300'000;  // the answer takes 0.3 s
        return SntpTestServer::MakeAnswer(Seconds2024, 0);
    });
    auto result = Query(server);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->state, NTPState::NoError) << result->exception;
    EXPECT_EQ(result->utcNow, DateTime::FromParts(2024, 1, 1, 0, 0, 0, 150));
}

TEST_F(NTPTest, AnswersThatAreNotAUsableServerReplyEndTheQueryWithAnError) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> answer;
        NTPState state;
        const char* reason;
    };
    auto shortAnswer = SntpTestServer::MakeAnswer(Seconds2024, 0);
    shortAnswer.resize(40);
    // After the two time fields, MakeAnswer takes the mode, the stratum and the leap indicator. A
    // case changes one of them and keeps the others at accepted values, so the reason in the error
    // text belongs to that field.
    std::vector<Case> cases = {
        {"40 bytes", shortAnswer, NTPState::ErrorReceive, "shorter than 48"},
        {"empty", {}, NTPState::ErrorReceiveNoData, ""},
        {"client mode", SntpTestServer::MakeAnswer(Seconds2024, 0, 3), NTPState::ErrorReceive, "mode 3"},
        {"broadcast mode", SntpTestServer::MakeAnswer(Seconds2024, 0, 5), NTPState::ErrorReceive, "mode 5"},
        {"stratum 0", SntpTestServer::MakeAnswer(Seconds2024, 0, 4, 0), NTPState::ErrorReceive, "stratum 0"},
        {"stratum 16", SntpTestServer::MakeAnswer(Seconds2024, 0, 4, 16), NTPState::ErrorReceive,
         "stratum 16"},
        {"unsynchronised", SntpTestServer::MakeAnswer(Seconds2024, 0, 4, 2, 3), NTPState::ErrorReceive,
         "leap indicator 3"},
        {"zero transmit time", SntpTestServer::MakeAnswer(0, 0), NTPState::ErrorReceive, "transmit time"},
    };
    for (const Case& c : cases) {
        SntpTestServer server([&](const auto&) { return c.answer; });
        auto result = Query(server);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->state, c.state) << c.name;
        EXPECT_NE(result->exception.find(c.reason), std::string::npos) << c.name << ": " << result->exception;
        EXPECT_EQ(result->utcNow, DateTime::UtcNow()) << c.name;  // the device's time on failure
    }
}

TEST_F(NTPTest, DatagramsFromAnotherPortAreIgnoredWhileTheQueryWaitsForItsServer) {
    // A stranger answers first, with another time: the query waits on and takes the server's answer.
    SntpTestServer server([](const auto&) { return SntpTestServer::MakeAnswer(Seconds2024, 0); },
                          SntpTestServer::Sender::StrangerThenServer,
                          SntpTestServer::MakeAnswer(Seconds2024 + 3600, 0));
    // The stranger's time is 3600 s ahead, so taking the wrong datagram would give 01:00 instead
    // of midnight.
    auto result = Query(server);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->state, NTPState::NoError) << result->exception;
    EXPECT_EQ(result->utcNow, DateTime::FromParts(2024, 1, 1, 0, 0, 0, 0));

    // Only a stranger answers: the query goes on waiting, for the owner's time-out to end.
    SntpTestServer stranger([](const auto&) { return SntpTestServer::MakeAnswer(Seconds2024, 0); },
                            SntpTestServer::Sender::Stranger);
    // Kept short because no result is expected and the wait is spent in full.
    EXPECT_FALSE(Query(stranger, 300ms));
}

TEST_F(NTPTest, SilenceReportsNothingAndEndingTheQueryStaysQuiet) {
    // Returning no answer makes the server take the request and stay silent.
    SntpTestServer server([](const auto&) { return std::nullopt; });
    {
        NTP ntp("127.0.0.1", server.Port());
        ntp.Start([&](const NTPResultData&) { ++calls; });
        // Makes sure the request is out, so that leaving the block ends a query that is waiting
        // for its answer and not one that has yet to send.
        ASSERT_TRUE(server.WaitForRequests(1));
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(calls.load(), 0);
    }  // ends the waiting receive
    // Destroying the object must not report the broken-off receive, unlike DoReleaseSocket in the
    // next test.
    EXPECT_EQ(calls.load(), 0);
}

TEST_F(NTPTest, ReleasingTheSocketEndsAWaitingQueryWithAReceiveError) {
    SntpTestServer server([](const auto&) { return std::nullopt; });
    NTP ntp("127.0.0.1", server.Port());
    std::promise<NTPResultData> result;
    ntp.Start([&](const NTPResultData& r) { result.set_value(r); });
    ASSERT_TRUE(server.WaitForRequests(1));
    // Called while the object lives on, so the query still has an owner to tell and reports the
    // interrupted receive as an error.
    ntp.DoReleaseSocket();
    auto future = result.get_future();
    ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(future.get().state, NTPState::ErrorReceive);
}

TEST_F(NTPTest, HostThatDoesNotResolveIsASocketError) {
    NTP ntp("", 123);
    std::promise<NTPResultData> result;
    ntp.Start([&](const NTPResultData& r) { result.set_value(r); });
    auto future = result.get_future();
    // The failure arrives through the callback like any other result, so the caller needs no
    // separate path for errors in the set-up.
    ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(future.get().state, NTPState::ErrorInitSocket);
}

TEST(NTPConversionTest, TimestampsReadRightOnBothSidesOfThe2036Rollover) {
    struct Case {
        std::uint32_t seconds, fraction;
        DateTime expected;
    };
    // The top bit of the seconds chooses the era. When it is set they count from 1900, which
    // starts the range at 0x80000000 in 1968; when it is clear they count from the rollover, 2^32
    // s later, up to 0x7FFFFFFF in 2104. Neighbouring values around the rollover, 0xFFFFFFFF and
    // 0, must come out one second apart.
    const Case cases[] = {
        {Seconds2024, 0, DateTime::FromParts(2024, 1, 1)},
        {0x8000'0000u, 0, DateTime::FromParts(1968, 1, 20, 3, 14, 8)},
        {0xFFFF'FFFFu, 0, DateTime::FromParts(2036, 2, 7, 6, 28, 15)},
        // After the rollover the seconds start again from 0: era 1, not 1900.
        {0, 0, DateTime::FromParts(2036, 2, 7, 6, 28, 16)},
        {1, 0x8000'0000u, DateTime::FromParts(2036, 2, 7, 6, 28, 17, 500)},
        {0x7FFF'FFFFu, 0, DateTime::FromParts(2104, 2, 26, 9, 42, 23)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime(NTP::TimestampToTicks(c.seconds, c.fraction)).ToString(), c.expected.ToString())
            << c.seconds;
    }
    // Ties the constant to the calendar: it must equal the tick count of 1 January 1900, the start
    // of era 0.
    EXPECT_EQ(NTP::TicksTo1900, DateTime::FromParts(1900, 1, 1).Ticks());
}

}  // namespace
