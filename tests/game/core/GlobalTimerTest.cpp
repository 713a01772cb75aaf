/*
 * Tests the game clock, which takes its starting time from a network query, or else from a saved
 * anchor file, or else from the device. The usual order is ConnectToTimeServer, waiting for an
 * answer or the time-out, Init, then LoadData; after that frame time moves the clock on. Local
 * servers stand in for the time service, and the fixture sets the device and boot clocks, so
 * expected times are exact. The clock is a singleton, so tests that need a second start reset both
 * the loop and the timer.
 */
#include "game/core/clock/GlobalTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "game/core/clock/TimeUtil.h"
#include "platform/base/ByteReader.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/storage/SaveFacility.h"
#include "tests/game/core/DateTimePrinter.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SntpTestServer.h"

namespace {

using Brimlow::Utils::DateTime;
using Brimlow::Utils::NTPResultData;
using Brimlow::Utils::NTPState;
using Brimlow::Utils::TimeUtil;
using GameFramework::GlobalTimer;
using TestSupport::SntpTestServer;
using namespace std::chrono_literals;

// The content of gt.sav in its stored order: 4 bytes of version, 8 of Unix seconds and 8 of boot
// seconds, 20 in all.
struct Anchor {
    std::int32_t version = 0;
    double seconds = 0;
    std::int64_t bootSeconds = 0;
};

class GlobalTimerTest : public TestSupport::EngineTest {
protected:
    GlobalTimerTest() {
        // Ticks are 100 ns long, so dividing by 10 gives microseconds; taking off the epoch turns
        // them into Unix time.
        clock->utcMicros = DeviceTime().Ticks() / 10 - DateTime::UnixEpochTicks / 10;
        clock->bootMicros = 0;
    }

    static DateTime DeviceTime() { return DateTime::FromParts(2030, 5, 5, 12, 0, 0); }
    // Lies years away from the device time, so a result taken from the wrong source can't pass by
    // chance.
    static DateTime NetworkTime() { return DateTime::FromParts(2024, 3, 1, 8, 30, 0); }

    void SetBootSeconds(std::int64_t seconds) { clock->bootMicros = seconds * 1'000'000; }

    /// Points the clock's time query at a local server.
    void UseServer(const SntpTestServer& server) {
        Engine::Settings::Set("ntpHost", "127.0.0.1");
        Engine::Settings::Set("ntpPort", std::to_string(server.Port()));
    }

    /// Waits in real time, without moving the engine clock, until the query has ended.
    bool WaitForQueryEnd(GlobalTimer& timer) {
        auto until = std::chrono::steady_clock::now() + 5s;
        // Turns true when the query has ended in any way, including by time-out. As no frame runs
        // in this loop, the time-out can't come due here and the real-time limit prevents an
        // endless wait.
        while (!timer.IsConnectTimeServer()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    /// The start-up's sequence against a server that never answers: query, time-out, Init, LoadData, with
    /// the boot clock at `bootSeconds` when Init runs.
    Engine::Ref<GlobalTimer> StartOffline(const SntpTestServer& server, std::int64_t bootSeconds = 0) {
        UseServer(server);
        Engine::Ref<GlobalTimer> timer = GlobalTimer::Instance();
        // The silent server is shared by several starts within a test, so the wait is for one more
        // request than it has already seen.
        int requests = server.Requests();
        timer->ConnectToTimeServer(nullptr);
        EXPECT_TRUE(server.WaitForRequests(requests + 1));
        // 190 frames of 1/60 s make about 3.17 s.
        Tick(190, 1.0f / 60.0f);  // past the 3000 ms time-out
        // Set after the frames, since Tick moves the boot clock as well and would shift the value
        // that the test asked for.
        SetBootSeconds(bootSeconds);
        EXPECT_TRUE(timer->IsConnectTimeServer());
        EXPECT_TRUE(timer->IsNTPTimeOut());
        timer->Init();
        timer->LoadData();
        return timer;
    }

    // Must write the same fields in the same order as the clock does. The version is 1, and the
    // seconds count from the Unix epoch.
    void WriteAnchor(DateTime anchor, std::int64_t bootSeconds) {
        Base::ByteWriter w;
        w.WriteInt32(1);
        w.WriteDouble(TimeUtil::DateTimeToUnixTimestamp(anchor));
        w.WriteInt64(bootSeconds);
        ASSERT_TRUE(facility.WriteBytes("gt.sav", w.Bytes()));
    }

    std::optional<Anchor> ReadAnchor() {
        auto read = facility.ReadBytes("gt.sav");
        if (!read.HasData())
            return std::nullopt;
        Base::ByteReader r(read.bytes);
        Anchor a;
        EXPECT_EQ(read.bytes.size(), 20u);
        EXPECT_TRUE(r.ReadInt32(a.version) && r.ReadDouble(a.seconds) && r.ReadInt64(a.bootSeconds));
        return a;
    }

    // NTP counts seconds from 1900, not 1970. For the network time above this gives 3,918,270,600,
    // which still fits into 32 unsigned bits.
    static std::uint32_t NtpSeconds(DateTime t) {
        return static_cast<std::uint32_t>((t.Ticks() - DateTime::FromParts(1900, 1, 1).Ticks()) / 10'000'000);
    }
    static double UnixSeconds(DateTime t) { return TimeUtil::DateTimeToUnixTimestamp(t); }

    Storage::SaveFacility facility;
    // Returning nullopt sends no reply, but the request is still counted, so tests can wait for it
    // to arrive.
    SntpTestServer silent{[](const auto&) { return std::nullopt; }};
};

TEST_F(GlobalTimerTest, IsAPersistentSingletonWithTheSpecifiedConstants) {
    Engine::Ref<GlobalTimer> timer = GlobalTimer::Instance();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->ObjectName(), "(singleton) GameFramework.GlobalTimer");
    EXPECT_EQ(timer->GetNTPWaitSecTime(), 3);
    EXPECT_EQ(GlobalTimer::SaveFilePath, "gt.sav");
}

TEST_F(GlobalTimerTest, OnlineWithoutFileRunsFromTheNetworkTimeAndFirstWritesAtPause) {
    SntpTestServer server(
        [](const auto&) { return SntpTestServer::MakeAnswer(NtpSeconds(NetworkTime()), 0); });
    UseServer(server);
    Engine::Ref<GlobalTimer> timer = GlobalTimer::Instance();
    // The query ends without an engine frame being run, so the callback may come from another
    // thread.
    std::atomic<int> ended{0};
    timer->ConnectToTimeServer([&] { ++ended; });
    ASSERT_TRUE(WaitForQueryEnd(*timer));
    EXPECT_FALSE(timer->IsErrorInitStartTime());
    EXPECT_EQ(ended.load(), 1);

    Tick(6, 0.1f);  // the start-up's polling: these seconds are not added
    SetBootSeconds(500);
    timer->Init();
    timer->LoadData();
    EXPECT_EQ(timer->UtcNow(), NetworkTime());
    // Starting up without a file must not create one; the anchor is first written when the game
    // pauses.
    EXPECT_FALSE(facility.Exists("gt.sav"));

    Tick(10, 1.0f);
    EXPECT_EQ(timer->UtcNow(), NetworkTime().AddSeconds(10));
    EXPECT_EQ(timer->GetCurrentMilliSecTime(),
              static_cast<std::int64_t>(UnixSeconds(NetworkTime()) + 10) * 1000);
    // Pausing saves the current game time with the boot clock, which has moved from 500 to 510
    // over the ten one-second frames.
    Engine::Loop::SetPaused(true);
    auto anchor = ReadAnchor();
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->version, 1);
    EXPECT_EQ(anchor->seconds, UnixSeconds(NetworkTime()) + 10);
    EXPECT_EQ(anchor->bootSeconds, 510);
    Tick(200);
    EXPECT_EQ(ended.load(), 1);  // the cancelled time-out did nothing
}

TEST_F(GlobalTimerTest, OfflineCasesDeriveTheTimeFromTheAnchorFileAndTheBootClock) {
    struct Case {
        const char* name;
        std::int64_t storedBoot, currentBoot;
        std::int64_t expectedAdvance, expectedStoredBoot;
    };
    // If the boot clock now reads more than the stored value, the difference has passed: 8200 -
    // 1000 = 7200. Otherwise the device counts as restarted and the whole current reading is
    // added, as with 300 after 50000. In both cases the file then holds the current reading.
    const Case cases[] = {
        {"same boot, two hours later", 1000, 8200, 7200, 8200},
        // After a restart the whole current boot time has passed; the file keeps the current boot seconds.
        {"device restarted", 50000, 300, 300, 300},
        {"equal boot seconds count as a restart", 4000, 4000, 4000, 4000},
        {"no boot clock (both 0)", 0, 0, 0, 0},
    };
    DateTime stored = DateTime::FromParts(2024, 3, 1, 8, 0, 0);
    for (const Case& c : cases) {
        // Both resets are needed: the first takes down the running engine objects, the second lets
        // Instance() make a new clock, which then reads the anchor written below.
        Engine::Loop::Reset();
        GlobalTimer::ResetForTests();
        WriteAnchor(stored, c.storedBoot);
        Engine::Ref<GlobalTimer> timer = StartOffline(silent, c.currentBoot);
        EXPECT_TRUE(timer->IsErrorInitStartTime()) << c.name;
        EXPECT_EQ(timer->UtcNow(), stored.AddSeconds(static_cast<double>(c.expectedAdvance))) << c.name;
        auto anchor = ReadAnchor();
        ASSERT_TRUE(anchor) << c.name;
        EXPECT_EQ(anchor->seconds, UnixSeconds(stored) + static_cast<double>(c.expectedAdvance)) << c.name;
        EXPECT_EQ(anchor->bootSeconds, c.expectedStoredBoot) << c.name;
    }
}

// The restart adds 300 s and the next start 400 - 300 = 100 s, so 400 s in total. If the file
// still held 50000, the second start would look like another restart and give 300 + 400 = 700 s.
TEST_F(GlobalTimerTest, LaterOfflineStartsOnTheSameBootAfterARestartDoNotJumpAhead) {
    DateTime stored = DateTime::FromParts(2024, 3, 1, 8, 0, 0);
    WriteAnchor(stored, 50000);
    StartOffline(silent, 300);  // the restart: Ds + 300 s, file holds boot 300

    // The next run on the same boot, 100 s later (boot clock at 400).
    Engine::Loop::Reset();
    GlobalTimer::ResetForTests();
    Engine::Ref<GlobalTimer> timer = StartOffline(silent, 400);
    EXPECT_EQ(timer->UtcNow(), stored.AddSeconds(400));
    EXPECT_EQ(ReadAnchor()->bootSeconds, 400);
}

TEST_F(GlobalTimerTest, OfflineWithoutFileRunsFromTheDeviceTimeOfCreation) {
    Engine::Ref<GlobalTimer> timer = StartOffline(silent);
    DateTime atCreation = DeviceTime();
    EXPECT_EQ(timer->UtcNow(), atCreation);  // the seconds of the start-up wait are not counted
    EXPECT_FALSE(facility.Exists("gt.sav"));
    // One hour in microseconds. The game time below still advances by just the 60 s of frames.
    clock->utcMicros += 3'600'000'000;  // moving the device clock does not move the game's
    Tick(60, 1.0f);
    EXPECT_EQ(timer->UtcNow(), atCreation.AddSeconds(60));
}

TEST_F(GlobalTimerTest, UnreadableAnchorFileIsLoggedAndNotRewritten) {
    Base::ByteWriter w;
    w.WriteInt32(1);
    w.WriteDouble(1.7e9);  // the boot seconds are missing
    ASSERT_TRUE(facility.WriteBytes("gt.sav", w.Bytes()));
    Engine::Ref<GlobalTimer> timer = StartOffline(silent);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Load failed,"));
    // Still the 12 bytes written above (4 + 8), so the failed load left the file as it was, and
    // the clock fell back to the device time.
    EXPECT_EQ(facility.ReadBytes("gt.sav").bytes.size(), 12u);
    EXPECT_EQ(timer->UtcNow(), DeviceTime());

    // A value no date can hold fails the same way.
    Engine::Loop::Reset();
    GlobalTimer::ResetForTests();
    // Without clearing, the error from the first half would satisfy the check at the end.
    log.Clear();
    Base::ByteWriter huge;
    huge.WriteInt32(1);
    // This file has its full length, so the failure comes from converting the value and not from
    // reading it.
    huge.WriteDouble(1e300);
    huge.WriteInt64(0);
    ASSERT_TRUE(facility.WriteBytes("gt.sav", huge.Bytes()));
    StartOffline(silent);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Load failed,"));
}

// Before Init the clock has no starting time yet, and an anchor written now would replace a good
// one with a meaningless time.
TEST_F(GlobalTimerTest, PauseBeforeInitWritesNothing) {
    Engine::Ref<GlobalTimer> timer = GlobalTimer::Instance();
    Engine::Loop::SetPaused(true);
    EXPECT_FALSE(facility.Exists("gt.sav"));
}

TEST_F(GlobalTimerTest, AnswerAfterTheTimeOutIsIgnoredAndTimeOutAfterAnAnswerDoesNothing) {
    Engine::Ref<GlobalTimer> timer = StartOffline(silent);
    // The time-out has already ended this query, so a late success must change neither the error
    // flag nor the time.
    timer->DoCallBackNTP({NTPState::NoError, "", NetworkTime()});
    EXPECT_TRUE(timer->IsErrorInitStartTime());
    EXPECT_EQ(timer->UtcNow(), DeviceTime());

    Engine::Loop::Reset();
    GlobalTimer::ResetForTests();
    UseServer(silent);
    timer = GlobalTimer::Instance();
    int ended = 0;
    timer->ConnectToTimeServer([&] { ++ended; });
    timer->DoCallBackNTP({NTPState::NoError, "", NetworkTime()});
    // The first result ended the query; this one must not call the callback again, set the error
    // flag or replace the time.
    timer->DoCallBackNTP({NTPState::ErrorReceive, "second result", DeviceTime()});
    Tick(200);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer->IsNTPTimeOut());
    EXPECT_FALSE(timer->IsErrorInitStartTime());
    timer->Init();
    EXPECT_EQ(timer->UtcNow(), NetworkTime());
}

// Lets the answer and the time-out race 40 times. Either may win, so the test fixes no winner but
// checks that the callback ran once and that flags and time agree with whichever side came first.
TEST_F(GlobalTimerTest, ExactlyOneOfAnswerAndTimeOutEndsTheQuery) {
    UseServer(silent);
    Engine::Ref<GlobalTimer> timer = GlobalTimer::Instance();
    int answered = 0, timedOut = 0;
    for (int round = 0; round < 40; ++round) {
        std::atomic<int> ended{0};
        timer->ConnectToTimeServer([&] { ++ended; });
        ASSERT_TRUE(silent.WaitForRequests(round + 1));
        // 179 frames of 1/60 s reach about 2.98 s; the 0.05 s frame further down takes the total
        // past 3 s.
        Tick(179, 1.0f / 60.0f);  // just short of the 3000 ms
        ASSERT_FALSE(timer->IsConnectTimeServer());
        // A different second for each round, so an answer left over from an earlier round would be
        // noticed.
        DateTime answerTime = NetworkTime().AddSeconds(round);
        std::atomic<bool> ready{false}, go{false};
        std::thread answer([&] {
            ready = true;
            while (!go.load()) {
            }
            // A different head start each round, so that either side can come first.
            for (auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(round % 8 * 5);
                 std::chrono::steady_clock::now() < until;) {
            }
            timer->DoCallBackNTP({NTPState::NoError, "", answerTime});
        });
        // Waiting until the thread is running keeps its start-up time out of the race; both sides
        // then set off from the same flag.
        while (!ready.load()) {
        }
        go = true;
        Tick(1, 0.05f);  // the time-out comes due in this frame
        // The thread uses this round's local variables, so it must be finished before they go out
        // of scope, and before the result is judged.
        answer.join();
        Tick(1);

        ASSERT_EQ(ended.load(), 1) << round;
        ASSERT_TRUE(timer->IsConnectTimeServer());
        timer->Init();
        if (timer->IsNTPTimeOut()) {
            ++timedOut;
            EXPECT_TRUE(timer->IsErrorInitStartTime());
            // A losing answer must not leak into the time, even if it arrived only moments after
            // the time-out.
            EXPECT_NE(timer->UtcNow(), answerTime);
        } else {
            ++answered;
            EXPECT_FALSE(timer->IsErrorInitStartTime());
            EXPECT_EQ(timer->UtcNow(), answerTime);
        }
    }
    EXPECT_EQ(answered + timedOut, 40);
}

TEST_F(GlobalTimerTest, TakingTheClockDownWhileTheAnswerArrivesLetsNothingReachIt) {
    std::atomic<int> delayMicros{0};
    // The delay is read on the server's side while the test changes it between rounds, hence the
    // atomic.
    SntpTestServer server([&](const auto&) {
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros.load()));
        return SntpTestServer::MakeAnswer(NtpSeconds(NetworkTime()), 0);
    });
    UseServer(server);
    for (int round = 0; round < 20; ++round) {
        // Answers from at once to a millisecond later, so the teardown meets them at every stage.
        delayMicros = round % 6 * 200;
        std::atomic<int> ended{0};
        Engine::Ref<GlobalTimer> timer = GlobalTimer::Instance();
        timer->ConnectToTimeServer([&] { ++ended; });
        ASSERT_TRUE(server.WaitForRequests(round + 1));
        // Destruction takes effect during the following Tick, after which the reference tests as
        // false.
        Engine::Object::Destroy(timer->GetGameObject());
        Tick();
        ASSERT_FALSE(timer);
        int seen = ended.load();
        // The answer may have got in before the teardown or not, so both 0 and 1 are right here;
        // what matters is that the count no longer changes.
        EXPECT_LE(seen, 1) << round;
        // Longer than the greatest delay of 1000 microseconds, so a pending answer has time to
        // arrive.
        std::this_thread::sleep_for(5ms);
        EXPECT_EQ(ended.load(), seen) << round;  // once the clock is gone no result reaches it
        // A destroyed clock is not made again by Instance() until this reset, so the next round
        // needs it.
        GlobalTimer::ResetForTests();
    }
}

TEST_F(GlobalTimerTest, MillisecondsAreTruncated) {
    UseServer(silent);
    Engine::Ref<GlobalTimer> timer = GlobalTimer::Instance();
    timer->ConnectToTimeServer(nullptr);
    // 19,996,000 ticks are 1999.6 ms after the epoch; rounding would give 2000, truncating gives
    // 1999.
    timer->DoCallBackNTP({NTPState::NoError, "", DateTime(DateTime::UnixEpochTicks + 19'996'000)});
    timer->Init();
    EXPECT_EQ(timer->GetCurrentMilliSecTime(), 1999);
}

TEST_F(GlobalTimerTest, PerFrameSubscribersGetTheRealDeltaAndAreDroppedWhenTheClockGoes) {
    Engine::Ref<GlobalTimer> timer = GlobalTimer::Instance();
    std::vector<float> deltas;
    // The second argument labels the subscriber; the clock logs it when it drops the subscription
    // at its destruction.
    timer->AddOnUpdateTime(
        [&](GlobalTimer&, const GameFramework::TimerArgs& args) { deltas.push_back(args.deltaTime()); },
        "DeltaRecorder");
    Tick(1, 0.25f);
    Tick(1, 0.5f);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[1], 0.5f);
    Engine::Object::Destroy(timer->GetGameObject());
    Tick();
    EXPECT_TRUE(log.Contains("UpdateTimer Delete DeltaRecorder"));
    EXPECT_FALSE(GlobalTimer::Instance());
}

}  // namespace
