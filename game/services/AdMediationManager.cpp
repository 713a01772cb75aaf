/*
 * Keeps a small cache of rewarded adverts, shows one on demand and reports the outcome through a
 * callback. Initialize creates the cache; each finished load starts the next until the cache is
 * full. A show takes its advert out of the cache and stores the callback, which the reward or
 * failure handler then uses up, while a close drops it. SDK events are passed to the main thread
 * before they touch this shared state. A "no fill" answer stops loading until IsReadyRewardedAd
 * finds the waiting time over.
 */
#include "game/services/AdMediationManager.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "game/data/GameDataService.h"
#include "game/data/PlayerGameData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/IAdvertOverlay.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/sdk/AdsSdk.h"

REGISTER_COMPONENT(Ads::AdMediationManager)

namespace Ads {
namespace {

using Ad = std::shared_ptr<Sdk::RewardedAd>;

// Looked up at each use and possibly null, so callers test the result and go on without logging.
Engine::Ref<Analytics::AnalyticsManager> Analytics() {
    return Analytics::AnalyticsManager::Instance();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

/// The comma-separated ids of a setting, trimmed, empty ones left out.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::stringstream stream(text);
    for (std::string id; std::getline(stream, id, ',');) {
        // For " a1 , ,b2" the pieces are " a1 ", " " and "b2"; the blank one has no first
        // character and is skipped, leaving "a1" and "b2".
        const auto first = id.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        // A non-blank character is known to exist here, so the search from the end succeeds. For "
        // a1 " first is 1 and the last position is 2, giving a length of 2.
        ids.push_back(id.substr(first, id.find_last_not_of(" \t") - first + 1));
    }
    return ids;
}

}  // namespace

// The settings are read once here, so a later change to them does not reach this object. The
// waiting time falls back to its default when the setting is missing.
AdMediationManager::AdMediationManager()
    : testDeviceIds_(SplitIds(Engine::Settings::GetString(TestDeviceIdsSetting))),
      appId_(Engine::Settings::GetString(AppIdSetting)),
      rewardedAdUnitId_(Engine::Settings::GetString(RewardedAdUnitIdSetting)),
      noFillBackoffSeconds_(Engine::Settings::GetInt(NoFillBackoffSetting, DefaultNoFillBackoffSeconds)) {}

void AdMediationManager::Initialize() {
    Engine::Debug::Log("[AdMediationManager] Initialize Start");
    if (initialized_) {
        Engine::Debug::Log("[AdMediationManager] Duplicated call Initialize()");
        return;
    }
    // The callbacks hold this handle instead of a bare this, because the component may be
    // destroyed before the SDK answers.
    Engine::Ref<AdMediationManager> self(this);
    Sdk::AdsSdk::Current().Initialize(appId_, [self](const Sdk::InitializationStatus& status) {
        // This may run on any thread: only the adapters' lines are written here.
        for (const auto& [name, adapter] : status) {
            Engine::Debug::Log("[AdMediationManager] initStatus Key : " + name);
            Engine::Debug::Log("[AdMediationManager] initStatus Value : " + adapter.description);
        }
        // The cache belongs to the main thread, so creating it is put off to the update step.
        Sdk::AdsSdk::Current().ExecuteInUpdate([self] {
            AdMediationManager* manager = self.Get();
            if (!manager)
                return;
            // Until this line the optional is empty, which the other methods read as "not
            // initialized" and answer by doing nothing or reporting no advert.
            manager->rewardedAds_.emplace();
            manager->rewardedAds_->reserve(static_cast<std::size_t>(manager->rewardedAdCachCount_));
            manager->CacheRewardedAds();
            manager->initialized_ = true;
            Engine::Debug::Log("[AdMediationManager] Initialize End");
        });
    });
}

// Starts at most one load per call; HandleRewardedAdLoaded calls it again, so the cache fills one
// advert after another. With a limit of 2 and one advert held, 2 - 1 = 1 place is free and a load
// starts; with two held the result is 0 and it returns. Adverts still loading count as held.
void AdMediationManager::CacheRewardedAds() {
    if (!rewardedAds_ || isRewardedAdNofill_ ||
        rewardedAdCachCount_ - static_cast<int>(rewardedAds_->size()) < 1) {
        return;
    }
    Ad ad = CreateAndLoadRewardedAd(rewardedAdUnitId_);
    if (!ad)
        return;
    rewardedAds_->push_back(std::move(ad));
    Engine::Debug::Log("[AdMediationManager] cached rewardedAd");
}

// Creates an advert, attaches the handlers and starts its load; returns null when the SDK supplies
// none. The caller owns the result, and it is not yet loaded on return.
Ad AdMediationManager::CreateAndLoadRewardedAd(std::string_view adUnitId) {
    Ad ad = Sdk::AdsSdk::Current().CreateRewardedAd(adUnitId);
    if (!ad)
        return nullptr;
    // The handlers are stored inside the advert, so a shared pointer in them would make the advert
    // own itself and never be freed.
    std::weak_ptr<Sdk::RewardedAd> weak = ad;
    Engine::Ref<AdMediationManager> self(this);
    // The SDK may raise an event on its own thread: the event goes to the main thread with its values and
    // the advert, held from the event to its handler, so an advert the SDK lets go of right after its last
    // event is still handled.
    auto forward = [weak, self](auto handler) {
        if (Ad strong = weak.lock()) {
            Sdk::AdsSdk::Current().ExecuteInUpdate([self, strong, handler = std::move(handler)] {
                // Tested again here because the manager can disappear between the event and the
                // update step.
                if (AdMediationManager* manager = self.Get())
                    handler(*manager, strong);
            });
        }
    };
    ad->OnAdLoaded.Add(
        [forward] { forward([](AdMediationManager& m, const Ad& a) { m.HandleRewardedAdLoaded(a); }); });
    // The message is captured by value below, since the SDK's reference need not outlive the event
    // while the handler runs later.
    ad->OnAdFailedToLoad.Add([forward](const std::string& message) {
        forward(
            [message](AdMediationManager& m, const Ad& a) { m.HandleRewardedAdFailedToLoad(a, message); });
    });
    ad->OnAdOpening.Add(
        [forward] { forward([](AdMediationManager& m, const Ad& a) { m.HandleRewardedAdOpening(a); }); });
    ad->OnAdFailedToShow.Add([forward](const std::string& message) {
        forward(
            [message](AdMediationManager& m, const Ad& a) { m.HandleRewardedAdFailedToShow(a, message); });
    });
    ad->OnUserEarnedReward.Add([forward](const Sdk::AdReward& reward) {
        forward([reward](AdMediationManager& m, const Ad& a) { m.HandleUserEarnedReward(a, reward); });
    });
    ad->OnAdClosed.Add(
        [forward] { forward([](AdMediationManager& m, const Ad& a) { m.HandleRewardedAdClosed(a); }); });
    Sdk::AdRequest request;
    for (const std::string& id : testDeviceIds_)
        request.testDeviceIds.push_back(id);
    // Loading starts after all handlers are attached, so even an immediate answer is received.
    ad->LoadAd(request);
    Engine::Debug::Log("Request LoadAd");
    return ad;
}

// Tells whether a loaded advert is cached. It is more than a query: it logs analytics events, and
// when nothing is ready it may end the "no fill" wait and start a load, so asking again later can
// succeed.
bool AdMediationManager::IsReadyRewardedAd(std::string_view logParamValContentTarget) {
    Engine::Debug::Log("[AdMediationManager] IsReadyRewardedAd()");
    auto analytics = Analytics();
    if (analytics)
        analytics->Log_Event_AD_Reward_Show_IsReady_Check(logParamValContentTarget);
    // Before initialization there is nothing to load into, so only the check event is logged.
    if (!rewardedAds_)
        return false;
    for (const Ad& ad : *rewardedAds_) {
        const bool loaded = ad->IsLoaded();
        Engine::Debug::Log(std::string("[AdMediationManager] IsReadyRewardedAd isloaded : ") +
                           TrueFalse(loaded));
        if (loaded) {
            if (analytics)
                analytics->Log_Event_AD_Reward_Show_IsReady_Success(logParamValContentTarget);
            return true;
        }
    }
    if (analytics)
        analytics->Log_Event_AD_Reward_Show_IsReady_Fail(logParamValContentTarget);
    // A "no fill" answer holds for a while, not for the rest of the run.
    if (isRewardedAdNofill_ &&
        Engine::Time::GetRealtimeSinceStartupAsDouble() - noFillSince_ >= noFillBackoffSeconds_) {
        // Cleared before CacheRewardedAds, which returns at once while the flag is set. With
        // noFillSince_ at 100 and a wait of 60 seconds, a call at 159 keeps the flag and one at
        // 160 clears it.
        isRewardedAdNofill_ = false;
        Engine::Debug::Log("[AdMediationManager] no fill backoff over, loading again");
    }
    CacheRewardedAds();
    return false;
}

void AdMediationManager::ShowRewaredAd(RewardedAdCallback rewardedAdCallback,
                                       std::string_view logParamValContentTarget) {
    // The coroutine goes on after this call returns, so it gets its own copy of the target text
    // instead of the view.
    StartCoroutine(
        ShowRewaredAdRoutine(std::move(rewardedAdCallback), std::string(logParamValContentTarget)));
}

Engine::Routine AdMediationManager::ShowRewaredAdRoutine(RewardedAdCallback callback, std::string target) {
    ShowOverlay();
    // The cache is examined after this wait, not before, because adverts may finish loading or
    // fail in the meantime.
    co_await Engine::WaitForSeconds(OverlaySeconds);
    lastParamValContentTarget_ = "";
    Engine::Debug::Log("[AdMediationManager] ShowRewaredAd()");
    if (rewardedAds_) {
        for (std::size_t i = 0; i < rewardedAds_->size(); ++i) {
            const bool loaded = (*rewardedAds_)[i]->IsLoaded();
            Engine::Debug::Log(std::string("[AdMediationManager] rewardedAd is loaded : ") +
                               TrueFalse(loaded));
            if (!loaded)
                continue;
            // This copy keeps the advert alive once its cache entry is erased.
            Ad ad = (*rewardedAds_)[i];
            // The callback is moved only on the path that ends in co_return, so the code after the
            // loop still has it intact.
            rewardedAdCallback_ = std::move(callback);
            // A shown advert leaves the cache at once, so a second request cannot pick it again.
            // The index is not used after the erase.
            rewardedAds_->erase(rewardedAds_->begin() + static_cast<std::ptrdiff_t>(i));
            HideOverlay();
            ad->Show();
            // Kept for the reward, close and failure handlers, whose events do not say which
            // target the advert was shown for.
            lastParamValContentTarget_ = target;
            if (auto analytics = Analytics())
                analytics->Log_Event_AD_Reward_Show_Start(target);
            co_return;
        }
    }
    // No loaded advert was found: the overlay goes first so that it does not cover what the
    // callback may open, and a load is tried for the next request.
    HideOverlay();
    if (callback)
        callback(RewardedAdShowResult::NotFoundCachedAd);
    CacheRewardedAds();
}

void AdMediationManager::CallbackRewardedAd(RewardedAdShowResult result) {
    HideOverlay();
    // The member is emptied before the call. The callback therefore runs once per show, and if it
    // starts another show, the new callback is not wiped out afterwards.
    if (auto callback = std::exchange(rewardedAdCallback_, nullptr))
        callback(result);
}

void AdMediationManager::HandleRewardedAdLoaded(const Ad&) {
    Engine::Debug::Log("HandleRewardedAdLoaded event received");
    // The finished advert already has its place in the cache; this call fills the next free one,
    // if there is one.
    CacheRewardedAds();
}

void AdMediationManager::HandleRewardedAdFailedToLoad(const Ad& ad, const std::string& message) {
    Engine::Debug::Log("HandleRewardedAdFailedToLoad event received with message: " + message);
    HideOverlay();
    // Frees the place of the failed advert. No new load starts here, so a load that keeps failing
    // cannot repeat itself endlessly; the next readiness check or unsuccessful show tries again.
    RemoveFromCache(ad);
    // An empty message tells nothing about the cause, so the "no fill" state is left as it was.
    if (message.empty())
        return;
    if (auto analytics = Analytics())
        analytics->Log_Event_AD_Reward_LoadFail(Analytics::AnalyticsManager::Param_AD_Reward_Load_FailMsg,
                                                message);
    // Assigned rather than only set: a failure for another reason, such as a lost connection, also
    // ends an earlier "no fill" state.
    isRewardedAdNofill_ = message.find(NoFillText) != std::string::npos;
    if (isRewardedAdNofill_)
        noFillSince_ = Engine::Time::GetRealtimeSinceStartupAsDouble();
    // A callback pending here belongs to an advert that is on screen (a show's callback ends with its
    // reward, its close or its failure to show): another advert's failed load does not end that show, or the
    // player would lose the reward of the advert being watched.
}

void AdMediationManager::HandleRewardedAdOpening(const Ad&) {
    Engine::Debug::Log("HandleRewardedAdOpening event received");
}

void AdMediationManager::HandleRewardedAdFailedToShow(const Ad& ad, const std::string& message) {
    Engine::Debug::Log("HandleRewardedAdFailedToShow event received with message: " + message);
    HideOverlay();
    // ShowRewaredAdRoutine has normally erased the advert already, in which case this finds
    // nothing and changes nothing.
    RemoveFromCache(ad);
    if (auto analytics = Analytics())
        analytics->Log_Event_AD_Reward_Show_Fail(lastParamValContentTarget_);
    // Comes after the logging, because the callback may start a new show that replaces the stored
    // target.
    CallbackRewardedAd(RewardedAdShowResult::FailedToShow);
}

void AdMediationManager::HandleUserEarnedReward(const Ad&, const Sdk::AdReward& reward) {
    std::ostringstream amount;
    amount << reward.amount;
    Engine::Debug::Log("HandleRewardedAdRewarded event received for " + amount.str() + " " + reward.type);
    HideOverlay();
    auto analytics = Analytics();
    if (analytics)
        analytics->Log_Event_AD_Reward_Show_Complete(lastParamValContentTarget_);
    auto service = Mvvm::ApplicationContext::GetApplicationContext()
                       .GetContainer()
                       .Resolve<Content::Service::GameDataService>();
    // The count is raised before the callback runs, so a save made by the callback already
    // includes this reward. Without a service or player only the count is skipped; the callback
    // still reports the reward.
    if (auto player = service ? service->GetPlayerGameData() : nullptr) {
        // Held in the game data: the next save writes it.
        player->IncRewardAdAccumImpressionCount();
        if (analytics)
            analytics->Log_Event_AD_Reward_AccumImprCnt(player->RewardAdAccumImpressionCount());
    }
    CallbackRewardedAd(RewardedAdShowResult::RewardEarned);
}

void AdMediationManager::HandleRewardedAdClosed(const Ad& ad) {
    Engine::Debug::Log("HandleRewardedAdClosed event received");
    HideOverlay();
    RemoveFromCache(ad);
    if (auto analytics = Analytics())
        analytics->Log_Event_AD_Reward_Show_Close(lastParamValContentTarget_);
    // Closed before the reward: the show is over and its callback is never called, so it is dropped rather
    // than left for a later event to find.
    rewardedAdCallback_ = nullptr;
    // The show left a free place in the cache, and loading its replacement now gives it time
    // before the next request. After a reward the callback has already been used up, so the reset
    // above changes nothing.
    CacheRewardedAds();
}

void AdMediationManager::RemoveFromCache(const Ad& ad) {
    // Shared pointers compare by address, so exactly this advert is removed; one that is not in
    // the cache is no error.
    if (rewardedAds_)
        std::erase(*rewardedAds_, ad);
}

void AdMediationManager::ShowOverlay() {
    // The overlay is optional: without a current one, adverts are shown and reported just the
    // same.
    if (IAdvertOverlay* overlay = IAdvertOverlay::Current())
        overlay->ShowCommercialDialogWindow();
}

void AdMediationManager::HideOverlay() {
    if (IAdvertOverlay* overlay = IAdvertOverlay::Current())
        overlay->HideCommercialDialogWindow();
}

}  // namespace Ads
