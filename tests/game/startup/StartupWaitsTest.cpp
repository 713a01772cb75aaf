// The two bounded waits of the start-up sequence, on the virtual clock: analytics (at most 1 s) and the
// network time query (at most 3 s, tested every 0.1 s).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "game/core/clock/GlobalTimer.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "platform/engine/Time.h"
#include "tests/game/startup/StartupFixture.h"

namespace StartupTests {
namespace {

class StartupWaitsTest : public StartupFixture {
protected:
    StartupWaitsTest() { WriteSampleContent(); }

    /// Runs one frame at a time until the event has been sent; the real time since start-up of that frame,
    /// or a negative number when it was not sent in time.
    double RunUntilSent(const std::string& eventName) {
        double when = -1.0;
        RunUntil([&] {
            if (Sent(eventName))
                when = Now();
            return when >= 0.0;
        });
        return when;
    }

    static double Now() { return Engine::Time::GetRealtimeSinceStartupAsDouble(); }
    static std::int64_t Frame() { return Engine::Time::GetFrameCount(); }

    /// Runs until the sequence has made its twelve frames of progress; the frame of the twelfth.
    std::int64_t RunPastTheFakeFrames() {
        std::int64_t twelfth = -1;
        RunUntil([&] {
            auto model = ViewModel();
            if (model && model->ProgressBar().Progress() >= 12.0f / 24.0f)
                twelfth = Frame();
            return twelfth >= 0;
        });
        return twelfth;
    }
};

TEST_F(StartupWaitsTest, AnalyticsReadyWhenTheFakeFramesEndCostsNoExtraFrame) {
    Boot(true);
    const std::int64_t twelfth = RunPastTheFakeFrames();
    ASSERT_GE(twelfth, 0);
    Tick();
    EXPECT_EQ(Frame(), twelfth + 1);
    EXPECT_TRUE(Sent("AnalyticsInitialized"));
    EXPECT_TRUE(Sent("Startup_DoStartup"));
    EXPECT_TRUE(Sent("Startup_NTP_Req"));
    EXPECT_FALSE(Sent("AnalyticsInitializeTimeOver"));
    EXPECT_FALSE(Sent("AnalyticsInitializeNotAvailable"));
}

TEST_F(StartupWaitsTest, ACheckStillPendingIsWaitedForUntilTheSecondIsOverAndNotCalledUnavailable) {
    Boot(false);
    ASSERT_GE(RunPastTheFakeFrames(), 0);
    Tick();
    const double waitStart = Now();
    // A check that has not answered yet reads UnavailableOther: that is no answer.
    Tick(10);
    EXPECT_FALSE(Sent("AnalyticsInitializeNotAvailable"));
    EXPECT_FALSE(Sent("Startup_DoStartup"));

    const double over = RunUntilSent("AnalyticsInitializeTimeOver");
    ASSERT_GE(over, 0.0);
    EXPECT_GE(over - waitStart, 1.0);
    EXPECT_LT(over - waitStart, 1.0 + 1.5 / 60.0);
    EXPECT_TRUE(Sent("Startup_DoStartup"));
    EXPECT_FALSE(Sent("AnalyticsInitializeNotAvailable"));
    EXPECT_FALSE(Sent("AnalyticsInitialized"));
    EXPECT_TRUE(analytics->CrashLogLines().empty());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Info, "DoStartup : AnalyticsInitializeTimeOver"));
    // The sequence went on to the end.
    EXPECT_TRUE(RunUntil([&] { return IsActive<Content::GameState::DioramaPlayGameState>(); }));
}

TEST_F(StartupWaitsTest, ACheckThatAnswersUnavailableEndsTheWaitAtOnce) {
    Boot(false);
    ASSERT_GE(RunPastTheFakeFrames(), 0);
    Tick(5);
    ASSERT_TRUE(analytics->ReportDependencyCheck(Sdk::DependencyStatus::UnavailableUpdaterequired));
    Tick();
    EXPECT_TRUE(Sent("AnalyticsInitializeNotAvailable"));
    EXPECT_TRUE(Sent("Startup_NTP_Req"));
    EXPECT_FALSE(Sent("AnalyticsInitializeTimeOver"));
    EXPECT_FALSE(Sent("AnalyticsInitialized"));
    for (const auto& event : analytics->Events()) {
        if (event.name == "AnalyticsInitializeNotAvailable") {
            ASSERT_EQ(event.parameters.size(), 1u);
            EXPECT_EQ(event.parameters[0].value, "UnavailableUpdaterequired");
        }
    }
    ASSERT_EQ(analytics->CrashLogLines().size(), 1u);
    EXPECT_EQ(analytics->CrashLogLines()[0],
              "DoStartup : Analytics.DependencyStatusUnavailableUpdaterequired");
}

TEST_F(StartupWaitsTest, ASilentTimeServerEndsTheClockStepAtTheFirstTestAtOrAfterThreeSeconds) {
    silentTimeServer = true;
    Boot(true);
    const double asked = RunUntilSent("Startup_NTP_Req");
    ASSERT_GE(asked, 0.0);
    const double done = RunUntilSent("Startup_NTP_Complete");
    ASSERT_GE(done, 0.0);
    EXPECT_GE(done - asked, 3.0);
    EXPECT_LT(done - asked, 3.1 + 1.0 / 60.0);
    EXPECT_TRUE(GameFramework::GlobalTimer::Instance()->IsErrorInitStartTime());
}

TEST_F(StartupWaitsTest, ATimeServerAnsweringAfterAQuarterSecondEndsTheStepAtTheThirdTest) {
    holdTimeAnswers = true;
    Boot(true);
    const double asked = RunUntilSent("Startup_NTP_Req");
    ASSERT_GE(asked, 0.0);
    while (Now() - asked < 0.25)
        Tick();
    EXPECT_FALSE(Sent("Startup_NTP_Complete"));
    holdTimeAnswers = false;
    auto timer = GameFramework::GlobalTimer::Instance();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!timer->IsConnectTimeServer() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(timer->IsConnectTimeServer());
    const double done = RunUntilSent("Startup_NTP_Complete");
    // Tests at 0.1, 0.2 and 0.3 s: the third finds the answer.
    EXPECT_GE(done - asked, 0.3);
    EXPECT_LT(done - asked, 0.4);
    EXPECT_FALSE(timer->IsErrorInitStartTime());
}

}  // namespace
}  // namespace StartupTests
