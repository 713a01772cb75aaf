/*
 * Runs the rewarded advert manager against a fake SDK and checks its start, its cache of three
 * adverts, its shows and its handling of load failures. The fixture installs the fake, a counting
 * overlay, the settings and a player, and the tests then play the SDK's part by reporting on
 * single adverts. What the SDK reports is handled in the next frame, so a test ticks after a
 * report before it looks at results, events or new loads. A show puts the overlay up, waits a
 * short time, takes a loaded advert out of the cache and keeps the caller's callback until the
 * advert is rewarded, fails or closes.
 */
#include "game/services/AdMediationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/data/GameDataService.h"
#include "game/data/PlayerGameData.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/services/IAdvertOverlay.h"
#include "platform/base/MainThread.h"
#include "platform/engine/Settings.h"
#include "platform/sdk/FakeAds.h"
#include "tests/game/GameTest.h"

namespace {

using Ads::AdMediationManager;
using Result = AdMediationManager::RewardedAdShowResult;
using Event = Sdk::FakeAnalytics::Event;

/// Counts the overlay's shows and hides and whether it is up.
struct Overlay : Ads::IAdvertOverlay {
    void ShowCommercialDialogWindow() override {
        ++shows;
        up = true;
    }
    void HideCommercialDialogWindow() override {
        ++hides;
        up = false;
    }
    int shows = 0;
    int hides = 0;
    bool up = false;
};
// The installed source is a lambda without captures, so it reaches the current test's overlay
// through this pointer. The constructor sets it and the destructor clears it.
Overlay* theOverlay = nullptr;

class AdMediationManagerTest : public GameTests::GameTest {
protected:
    // The test's own thread is bound as the main thread, which the tests with a second thread rely
    // on. The settings are in place before a test first asks for the manager.
    AdMediationManagerTest() {
        Base::MainThread::BindToCurrentThread();
        theOverlay = &overlay;
        previousOverlay = Ads::IAdvertOverlay::Install([]() -> Ads::IAdvertOverlay* { return theOverlay; });
        Engine::Settings::Set(AdMediationManager::AppIdSetting, "app-9");
        Engine::Settings::Set(AdMediationManager::RewardedAdUnitIdSetting, "unit-rewarded");
        // The stray blanks and the trailing comma are deliberate: the load request must carry
        // exactly device-a and device-b, with the blanks trimmed and no empty third entry.
        Engine::Settings::Set(AdMediationManager::TestDeviceIdsSetting, " device-a, device-b ,");
        Engine::Settings::Set(AdMediationManager::NoFillBackoffSetting, "30");
        // A player to count the rewarded impressions on.
        auto row = std::make_shared<PlayerTable>();
        row->Id = 1;
        Table::Add<PlayerTable>(Table::PlayerTable, 1, row);
        Container().Register<Content::Service::GameDataService>(service);
        // An ASSERT macro returns from its function and cannot be used in a constructor, hence
        // EXPECT.
        EXPECT_TRUE(service->CreateNewGameData());
    }
    // The earlier source goes back in first, so the one that reads theOverlay is out of use before
    // the pointer becomes null.
    ~AdMediationManagerTest() override {
        Ads::IAdvertOverlay::Install(previousOverlay);
        theOverlay = nullptr;
    }

    AdMediationManager& Manager() { return *AdMediationManager::Instance(); }
    /// Initialised, with the first advert's load requested.
    AdMediationManager& Initialised() {
        AdMediationManager& manager = Manager();
        manager.Initialize();
        // The SDK's answer alone does not initialise the manager. The frame after it does, and it
        // also requests the first load.
        EXPECT_TRUE(ads->CompleteInitialization());
        Tick();
        EXPECT_TRUE(manager.Initialized());
        return manager;
    }
    /// Initialised, with the cache filled: three adverts loaded.
    AdMediationManager& Filled() {
        AdMediationManager& manager = Initialised();
        // The newest advert is the one still loading. Reporting it loaded makes the next frame
        // start another load until three exist, and the third report starts none.
        for (int i = 0; i < 3; ++i) {
            ads->Ads().back()->ReportLoaded();
            Tick();
        }
        EXPECT_EQ(ads->Ads().size(), 3u);
        return manager;
    }
    std::shared_ptr<Sdk::FakeAds::Ad> Ad(std::size_t i) const { return ads->Ads().at(i); }
    /// Starts a show that records its results and lets the overlay's time pass.
    void Show(const std::string& target) {
        Manager().ShowRewaredAd([this](Result r) { results.push_back(r); }, target);
        // Twenty frames are 20/60 = 0.333 s. The overlay's wait ends between 17 and 19 frames, so
        // the advert is on screen when this returns, provided one was loaded.
        Tick(20);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Event& e : analytics->Events())
            names.push_back(e.name);
        return names;
    }
    // Read from the player's saved data and not from the manager, so it shows that the reward was
    // really counted on the player.
    int Impressions() const { return service->GetPlayerGameData()->RewardAdAccumImpressionCount(); }

    // Must stay above adsScope: members are initialised in the order of declaration, and the scope
    // is built from this pointer.
    std::shared_ptr<Sdk::FakeAds> ads = std::make_shared<Sdk::FakeAds>();
    Sdk::ScopedAdsSdk adsScope{ads};
    Overlay overlay;
    Ads::IAdvertOverlay::Source previousOverlay = nullptr;
    std::shared_ptr<Content::Service::GameDataService> service =
        std::make_shared<Content::Service::GameDataService>();
    std::vector<Result> results;
};

// Splits initialisation into its two halves: the SDK's answer on a foreign thread, then the frame
// that acts on it.
TEST_F(AdMediationManagerTest, InitialisationCompletesOnTheMainThreadWithOneLoadInFlight) {
    AdMediationManager& manager = Manager();
    manager.Initialize();
    EXPECT_EQ(ads->InitializeCount(), 1);
    EXPECT_EQ(ads->AppId(), "app-9");
    // The SDK answers on a thread of its own: only the adapters' lines are written there.
    std::thread sdkThread([this] {
        ads->CompleteInitialization({{"AdapterOne", {Sdk::AdapterStatus::State::Ready, "Ready to serve"}}});
    });
    // Joining first means that the checks below see the state after the answer has come but before
    // any frame has run.
    sdkThread.join();
    EXPECT_TRUE(log.Contains("[AdMediationManager] initStatus Key : AdapterOne"));
    EXPECT_TRUE(log.Contains("[AdMediationManager] initStatus Value : Ready to serve"));
    // The answer is only waiting for the main thread at this point, so there is no initialised
    // flag and no load yet.
    EXPECT_FALSE(manager.Initialized());
    EXPECT_TRUE(ads->Ads().empty());

    Tick();
    EXPECT_TRUE(manager.Initialized());
    EXPECT_TRUE(log.Contains("[AdMediationManager] Initialize End"));
    ASSERT_EQ(ads->LoadingAds().size(), 1u);
    EXPECT_EQ(Ad(0)->AdUnitId(), "unit-rewarded");
    EXPECT_EQ(Ad(0)->LastRequest().testDeviceIds, (std::vector<std::string>{"device-a", "device-b"}));

    // A repeated call leaves a log line and nothing else: neither the SDK's initialisation nor the
    // load is started again.
    manager.Initialize();
    EXPECT_TRUE(log.Contains("[AdMediationManager] Duplicated call Initialize()"));
    EXPECT_EQ(ads->InitializeCount(), 1);
    EXPECT_EQ(ads->Ads().size(), 1u);
}

TEST_F(AdMediationManagerTest, TheCacheFillsToThreeOneLoadAtATime) {
    Initialised();
    // At the start of pass n, n adverts have been made and only the last is loading. The frame at
    // the end of passes 1 and 2 adds the next one, and the frame of pass 3 adds none.
    for (std::size_t loaded = 1; loaded <= 3; ++loaded) {
        ASSERT_EQ(ads->Ads().size(), loaded);
        EXPECT_EQ(ads->LoadingAds().size(), 1u);
        Ad(loaded - 1)->ReportLoaded();
        EXPECT_EQ(ads->Ads().size(), loaded) << "the loaded event is handled in the next frame";
        Tick();
    }
    EXPECT_EQ(ads->Ads().size(), 3u);
    EXPECT_TRUE(ads->LoadingAds().empty());
}

// Before initialisation a readiness check sends neither a success nor a failure event and starts
// no load. The next test shows the difference once the manager is initialised.
TEST_F(AdMediationManagerTest, ReadinessBeforeInitialisationIsFalseWithOnlyTheCheckEvent) {
    EXPECT_FALSE(Manager().IsReadyRewardedAd("ItemCharge_Bomb"));
    EXPECT_EQ(analytics->Events(),
              (std::vector<Event>{{"AD_Reward_Show_IsReady_Check", {{"ContentTarget", "ItemCharge_Bomb"}}}}));
    EXPECT_TRUE(ads->Ads().empty());
}

TEST_F(AdMediationManagerTest, ReadinessAnswersFromTheCacheAndLoadsOneMoreWhenNoneIsReady) {
    AdMediationManager& manager = Initialised();
    // The first advert is still loading, so none is ready. The check starts a second load beside
    // the one in flight.
    EXPECT_FALSE(manager.IsReadyRewardedAd("ItemCharge_Magic"));
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"AD_Reward_Show_IsReady_Check", "AD_Reward_Show_IsReady_Fail"}));
    EXPECT_EQ(ads->Ads().size(), 2u) << "one more load";
    Ad(1)->ReportLoaded();
    analytics->Clear();
    // No frame has run since the advert loaded. Readiness follows the advert's own state and does
    // not wait for its loaded event to be handled.
    EXPECT_TRUE(manager.IsReadyRewardedAd("ItemCharge_Magic"));
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"AD_Reward_Show_IsReady_Check", "AD_Reward_Show_IsReady_Success"}));
}

TEST_F(AdMediationManagerTest, AShowTakesTheFirstLoadedAdvertAfterTheOverlaysTime) {
    // Two readiness failures start two more loads; then only the second advert loads.
    AdMediationManager& manager = Initialised();
    manager.IsReadyRewardedAd("ItemCharge_Hint");
    manager.IsReadyRewardedAd("ItemCharge_Hint");
    // Adverts still loading count towards the limit of three: one from initialisation and one from
    // each failed check. That is why the loaded report below starts no fourth.
    ASSERT_EQ(manager.RewardedAds()->size(), 3u);
    // Only the middle advert is loaded, so the show has to choose by state and cannot simply take
    // the first in the cache.
    Ad(1)->ReportLoaded();
    Tick();
    ASSERT_EQ(ads->Ads().size(), 3u) << "the cache is full";

    analytics->Clear();
    manager.ShowRewaredAd([this](Result r) { results.push_back(r); }, "ItemCharge_Hint");
    EXPECT_TRUE(overlay.up) << "the overlay goes up inside the call";
    Tick(17);  // 0.283 s
    EXPECT_EQ(Ad(1)->ShowCount(), 0);
    // Now 19 frames or 0.317 s have passed. The advert was not shown after 0.283 s but must be by
    // now, which brackets the overlay's wait.
    Tick(2);
    EXPECT_EQ(Ad(1)->ShowCount(), 1);
    EXPECT_FALSE(overlay.up);
    // The advert leaves the cache when it is shown, not when it closes, and the other two keep
    // their order.
    EXPECT_EQ(*manager.RewardedAds(), (std::vector<std::shared_ptr<Sdk::RewardedAd>>{Ad(0), Ad(2)}));
    EXPECT_TRUE(manager.HasPendingCallback());
    EXPECT_EQ(manager.LastParamValContentTarget(), "ItemCharge_Hint");
    EXPECT_EQ(analytics->Events(),
              (std::vector<Event>{{"AD_Reward_Show_Start", {{"ContentTarget", "ItemCharge_Hint"}}}}));
    EXPECT_TRUE(results.empty());
}

TEST_F(AdMediationManagerTest, AnAdvertWatchedToTheEndRewardsOnceAndItsCloseLoadsAnother) {
    Filled();
    Show("ItemCharge_Hint");
    ASSERT_EQ(Ad(0)->ShowCount(), 1);
    // Drops the event that the show's start has sent, so that the list compared below holds only
    // what the advert's own events caused.
    analytics->Clear();
    Ad(0)->ReportOpening();
    Ad(0)->ReportUserEarnedReward(1.0, "Reward");
    Ad(0)->ReportClosed();
    EXPECT_TRUE(results.empty()) << "events are handled in the next frame";
    Tick();
    EXPECT_EQ(results, (std::vector<Result>{Result::RewardEarned}));
    EXPECT_EQ(Impressions(), 1);
    EXPECT_TRUE(log.Contains("HandleRewardedAdRewarded event received for 1 Reward"));
    const Sdk::AnalyticsParameter hint{"ContentTarget", "ItemCharge_Hint"};
    // The order matters: the completion, then the player's new count, then the close. The count is
    // sent as the text "1".
    EXPECT_EQ(analytics->Events(), (std::vector<Event>{{"AD_Reward_Show_Complete", {hint}},
                                                       {"AD_Reward_AccumImprCnt", {{"AD_AccumImprCnt", "1"}}},
                                                       {"AD_Reward_Show_Close", {hint}}}));
    EXPECT_EQ(ads->Ads().size(), 4u) << "the close starts one load";
    EXPECT_EQ(ads->LoadingAds().size(), 1u);
}

TEST_F(AdMediationManagerTest, AdvertEventsRaisedOnAnotherThreadAreHandledOnTheMainThread) {
    Filled();
    bool onMainThread = false;
    Manager().ShowRewaredAd(
        [&](Result r) {
            results.push_back(r);
            onMainThread = Base::MainThread::IsMainThread();
        },
        "ItemCharge_Bomb");
    // The test passes a callback of its own instead of calling Show, so it has to let the
    // overlay's time pass itself.
    Tick(20);
    std::thread sdkThread([this] {
        Ad(0)->ReportUserEarnedReward(10.0, "coins");
        Ad(0)->ReportClosed();
    });
    sdkThread.join();
    // The reward is neither reported nor counted while it is only queued, so the player's data is
    // not touched from the SDK's thread.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Impressions(), 0);
    Tick();
    EXPECT_EQ(results, (std::vector<Result>{Result::RewardEarned}));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(Impressions(), 1);
}

// Three shows in a row on one manager, each with its own ending. The results are cleared between
// them, so each comparison covers a single show.
TEST_F(AdMediationManagerTest, EachShowOutcomeReachesTheCallbackAsItsResult) {
    // No loaded advert after the overlay's time: at once, and one more load.
    AdMediationManager& manager = Initialised();
    Show("ItemCharge_Bomb");
    EXPECT_EQ(results, (std::vector<Result>{Result::NotFoundCachedAd}));
    EXPECT_FALSE(manager.HasPendingCallback());
    EXPECT_EQ(ads->Ads().size(), 2u);
    EXPECT_FALSE(overlay.up);

    // A failure to show.
    results.clear();
    Ad(0)->ReportLoaded();
    Tick();
    Show("ItemCharge_Bomb");
    analytics->Clear();
    Ad(0)->ReportFailedToShow("internal error");
    Tick();
    EXPECT_EQ(results, (std::vector<Result>{Result::FailedToShow}));
    EXPECT_EQ(analytics->Events(),
              (std::vector<Event>{{"AD_Reward_Show_Fail", {{"ContentTarget", "ItemCharge_Bomb"}}}}));
    EXPECT_TRUE(log.Contains("HandleRewardedAdFailedToShow event received with message: internal error"));

    // Closed before the reward: nothing is reported, and the callback is dropped.
    results.clear();
    // The newest advert is used instead of a fixed index, because the earlier shows have started
    // further loads. It is also the only loaded one left, so the show must pick it.
    ads->Ads().back()->ReportLoaded();
    Tick();
    Show("ItemCharge_Bomb");
    ASSERT_TRUE(manager.HasPendingCallback());
    ads->Ads().back()->ReportClosed();
    Tick();
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(manager.HasPendingCallback());
}

// An empty message removes the advert but sends no event. "No fill." sends the event without
// latching, while "Request error: no fill" does both, so the capital letter and the full stop make
// a difference.
TEST_F(AdMediationManagerTest, LoadFailuresRemoveTheAdvertAndOnlyAnExactNoFillLatches) {
    struct Case {
        const char* message;
        bool event;
        bool latched;
    };
    const Case cases[] = {
        {"", false, false},
        {"No fill.", true, false},
        {"Request error: no fill", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case gets a fresh manager, because a latch left by one case would stop the loads
        // that the next one expects.
        AdMediationManager::ResetForTests();
        analytics->Clear();
        auto* manager = Engine::GameObject::Create("Ads")->AddComponent<AdMediationManager>();
        manager->Initialize();
        ASSERT_TRUE(ads->CompleteInitialization());
        Tick();
        auto ad = ads->Ads().back();
        ad->ReportFailedToLoad(c.message);
        Tick();
        EXPECT_TRUE(manager->RewardedAds()->empty());
        EXPECT_EQ(manager->IsRewardedAdNofill(), c.latched);
        const std::vector<Event> failure = {{"AD_Reward_Load_Fail", {{"RewardedAD_LoadFailMsg", c.message}}}};
        EXPECT_EQ(analytics->Events(), c.event ? failure : std::vector<Event>{});
        // The fake SDK is kept through the whole loop and its list of adverts grows, so the check
        // compares with this count and not with a fixed number.
        const std::size_t made = ads->Ads().size();
        manager->IsReadyRewardedAd("ItemCharge_Bomb");
        EXPECT_EQ(ads->Ads().size(), made + (c.latched ? 0 : 1)) << "a latched no fill starts no load";
        Engine::Object::DestroyImmediate(manager->GetGameObject());
    }
}

// The back-off is set to 30 seconds in the fixture. At 60 frames a second, 60 * 29 frames stop one
// second short of it, and the 60 frames after that reach it.
TEST_F(AdMediationManagerTest, TheNoFillLatchClearsForAReadinessCheckAfterTheBackOff) {
    AdMediationManager& manager = Initialised();
    Ad(0)->ReportFailedToLoad("no fill");
    Tick();
    ASSERT_TRUE(manager.IsRewardedAdNofill());
    Tick(60 * 29);
    EXPECT_FALSE(manager.IsReadyRewardedAd("ItemCharge_Hint"));
    EXPECT_TRUE(manager.IsRewardedAdNofill());
    EXPECT_EQ(ads->Ads().size(), 1u) << "still latched 29 s later";
    Tick(60);
    // The check that clears the latch still answers false, because the load it starts has only
    // begun.
    EXPECT_FALSE(manager.IsReadyRewardedAd("ItemCharge_Hint"));
    EXPECT_FALSE(manager.IsRewardedAdNofill());
    EXPECT_EQ(ads->LoadingAds().size(), 1u) << "30 s later a load starts again";
}

// A no fill latches for the manager as a whole, but it belongs to a different advert than the one
// on screen. The pending callback must survive it and still receive the reward.
TEST_F(AdMediationManagerTest, AnotherAdvertsNoFillDuringAShowLeavesThatShowItsReward) {
    AdMediationManager& manager = Initialised();
    Ad(0)->ReportLoaded();
    Tick();  // the second advert is loading now
    Show("ItemCharge_Magic");
    ASSERT_EQ(Ad(0)->ShowCount(), 1);
    Ad(1)->ReportFailedToLoad("no fill");
    Tick();
    EXPECT_TRUE(manager.IsRewardedAdNofill());
    EXPECT_TRUE(results.empty());
    Ad(0)->ReportUserEarnedReward(1.0, "Reward");
    Ad(0)->ReportClosed();
    Tick();
    EXPECT_EQ(results, (std::vector<Result>{Result::RewardEarned}));
}

}  // namespace
