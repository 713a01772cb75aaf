/*
 * Follows simulated rewarded adverts through loading, showing, reward and closing, mostly by
 * comparing the ordered list of events with the expected one. A Recorder subscribes to an advert
 * and notes each event as text, and the fixture supplies adverts, loaded ones if wanted, and finds
 * the open window. Time moves only through Tick(), so a test decides exactly when a load may end.
 * Show() opens the window and reports its outcome at once, whereas the results of a load and of
 * the window's buttons are read after a Tick().
 */
#include "platform/sdk/DesktopAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/MainThread.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Settings.h"
#include "platform/sdk/DesktopRewardedAd.h"
#include "platform/sdk/SimulatedAdvertWindow.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using Sdk::DesktopAds;

/// Every event of one advert, in order, as text ("loaded", "failedToLoad(no fill)", "reward(1 Reward)" ...),
/// each with whether it arrived on the main thread.
struct Recorder {
    // The handlers capture this, so the recorder must stay in place and outlive the advert's
    // events. It hears only what happens after it is made: on an advert from LoadedAd() it has no
    // "loaded".
    explicit Recorder(Sdk::RewardedAd& ad) {
        ad.OnAdLoaded.Add([this] { Note("loaded"); });
        ad.OnAdFailedToLoad.Add(
            [this](const std::string& message) { Note("failedToLoad(" + message + ")"); });
        ad.OnAdOpening.Add([this] { Note("opening"); });
        ad.OnAdFailedToShow.Add(
            [this](const std::string& message) { Note("failedToShow(" + message + ")"); });
        ad.OnUserEarnedReward.Add([this](const Sdk::AdReward& reward) {
            // The amount is cut to a whole number so that the text reads "1" and not "1.000000".
            Note("reward(" + std::to_string(static_cast<int>(reward.amount)) + " " + reward.type + ")");
        });
        ad.OnAdClosed.Add([this] { Note("closed"); });
    }
    void Note(std::string event) {
        events.push_back(std::move(event));
        // Once false it stays false, so one event on another thread is enough to fail the check at
        // the end.
        allOnMainThread = allOnMainThread && Base::MainThread::IsMainThread();
    }
    std::vector<std::string> events;
    bool allOnMainThread = true;
};

class DesktopAdsTest : public TestSupport::EngineTest {
protected:
    DesktopAdsTest() {
        // IsMainThread() is measured against the bound thread, so the test's thread is bound
        // before any event can be recorded.
        Base::MainThread::BindToCurrentThread();
        // The delay is in milliseconds. At 60 ticks a second it ends between tick 29 (0.483 s) and
        // tick 31 (0.517 s).
        Engine::Settings::Set(DesktopAds::LoadDelaySetting, "500");
    }

    std::shared_ptr<Sdk::DesktopRewardedAd> MakeAd() {
        // The cast is not checked at run time; it relies on DesktopAds creating adverts of this
        // very type.
        return std::static_pointer_cast<Sdk::DesktopRewardedAd>(sdk.CreateRewardedAd("unit-7"));
    }
    /// Loads an advert to the end of its delay.
    std::shared_ptr<Sdk::DesktopRewardedAd> LoadedAd() {
        auto ad = MakeAd();
        ad->LoadAd({});
        // Forty ticks are about 0.67 s, well past the delay of 0.5 s.
        Tick(40);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(ad->IsLoaded());
        return ad;
    }
    // Gives null when no window is open, which the tests use to see that it has gone.
    static Sdk::SimulatedAdvertWindow* OpenWindow() {
        return Engine::FindObjectOfType<Sdk::SimulatedAdvertWindow>();
    }
    // Gathers the texts of the whole scene, not only those of the advert window.
    static std::vector<std::string> WindowTexts() {
        std::vector<std::string> texts;
        for (auto* text : Engine::FindObjectsOfType<Widgets::Text>())
            texts.push_back(text->GetText());
        return texts;
    }

    DesktopAds sdk;
};

TEST_F(DesktopAdsTest, InitialisationReportsTheSimulatedAdapterInTheNextFrame) {
    int calls = 0;
    Sdk::InitializationStatus reported;
    sdk.Initialize("app-1", [&](const Sdk::InitializationStatus& status) {
        ++calls;
        reported = status;
    });
    // The callback must not run inside Initialize(); it comes with the next tick, and only once.
    EXPECT_EQ(calls, 0);
    Tick();
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, DesktopAds::AdapterName);
    EXPECT_EQ(reported[0].second.initializationState, Sdk::AdapterStatus::State::Ready);
}

TEST_F(DesktopAdsTest, ALoadEndsOnceItsDelayOfRealTimeHasPassed) {
    auto ad = MakeAd();
    Recorder recorder(*ad);
    ad->LoadAd({{"device-a"}});
    Tick(29);  // 0.483 s
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(recorder.events.empty());
    Tick(2);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(recorder.allOnMainThread);
    // Another second passes to show that the finished load is not reported again.
    Tick(60);
    EXPECT_EQ(recorder.events.size(), 1u) << "a load ends once";
}

TEST_F(DesktopAdsTest, AConfiguredErrorFailsTheLoadWithItsMessage) {
    // The error is set before the load starts. The second turn overwrites the first message, and
    // each turn uses a new advert and recorder, so no events carry over.
    for (const char* message : {"no fill", "Network error"}) {
        Engine::Settings::Set(DesktopAds::LoadErrorSetting, message);
        auto ad = MakeAd();
        Recorder recorder(*ad);
        ad->LoadAd({});
        Tick(40);
        EXPECT_FALSE(ad->IsLoaded()) << message;
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"failedToLoad(" + std::string(message) + ")"}));
    }
}

TEST_F(DesktopAdsTest, AShowOpensALabelledWindowAndFinishGrantsTheRewardThenCloses) {
    auto ad = LoadedAd();
    Recorder recorder(*ad);
    ad->Show();
    // Showing uses the load up: IsLoaded() is false from here on, even while the window is open.
    EXPECT_FALSE(ad->IsLoaded()) << "an advert shows once";
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> texts = WindowTexts();
    for (const char* label : {Sdk::SimulatedAdvertWindow::Title, Sdk::SimulatedAdvertWindow::FinishLabel,
                              Sdk::SimulatedAdvertWindow::CloseLabel}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    }
    EXPECT_EQ(std::string(Sdk::SimulatedAdvertWindow::Title),
              "Simulated advert \u2014 no real advert is shown");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opening"}));

    // Pressing the button is followed by a tick before the events are read. The reward has to come
    // before "closed", so a listener that ends its work on closing already knows of it.
    window->FinishButton()->Press();
    Tick();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opening", "reward(1 Reward)", "closed"}));
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_TRUE(recorder.allOnMainThread);
}

TEST_F(DesktopAdsTest, CloseEndsTheAdvertWithoutTheReward) {
    auto ad = LoadedAd();
    Recorder recorder(*ad);
    ad->Show();
    // The same path as finishing, but through the other button: "closed" still comes, with no
    // reward before it.
    OpenWindow()->CloseButton()->Press();
    Tick();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(OpenWindow(), nullptr);
}

TEST_F(DesktopAdsTest, TheWindowKeepsItsAdvertAliveWhileItIsOpen) {
    // The weak pointer watches the advert without keeping it alive. When the inner block ends, the
    // test holds no strong pointer any more, so the advert lives on only through what the open
    // window keeps.
    std::weak_ptr<Sdk::DesktopRewardedAd> weak;
    {
        auto ad = LoadedAd();
        weak = ad;
        ad->Show();
    }
    ASSERT_FALSE(weak.expired());
    OpenWindow()->FinishButton()->Press();
    Tick();
    // Closing the window releases the last hold on the advert, so nothing is left over from a
    // finished show.
    EXPECT_TRUE(weak.expired());
}

TEST_F(DesktopAdsTest, AnAdvertThatCannotShowReportsAFailureToShow) {
    auto notLoaded = MakeAd();
    Recorder first(*notLoaded);
    // This advert never loaded, so Show() reports the failure straight away, with no tick needed.
    notLoaded->Show();
    EXPECT_EQ(first.events, (std::vector<std::string>{"failedToShow(The advert is not loaded)"}));

    auto shown = LoadedAd();
    Recorder second(*shown);
    shown->Show();
    // The second call is refused while the first show goes on, so "opening" appears once and the
    // window is not affected.
    shown->Show();
    EXPECT_EQ(second.events,
              (std::vector<std::string>{"opening", "failedToShow(The advert is showing already)"}));
    // A shown advert cannot be loaded again; a further show needs a new object. This refusal
    // arrives as a failed load, not as a failure to show, and is read after a tick.
    shown->LoadAd({});
    Tick();
    EXPECT_EQ(second.events.back(), "failedToLoad(This advert was shown already and cannot load again)");
    EXPECT_NE(OpenWindow(), nullptr) << "the window stays until the player leaves it";
}

}  // namespace
