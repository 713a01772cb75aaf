#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/utils/SingletonBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/RewardedAd.h"

namespace Ads {

/// Rewarded video adverts through the ads SDK: it keeps up to three adverts loading or loaded, answers
/// whether one is ready, shows the first loaded one behind the advert overlay, and reports the outcome to
/// the caller's callback. Every step goes to analytics with the content target the caller names.
///
/// The SDK's events may arrive on any thread; each is handed to the main thread and handled at the start
/// of the next frame. A load failure that reports no fill stops further loads until a readiness check comes
/// at least "adsNoFillBackoffSeconds" of real time later; a show closed without the reward drops its
/// callback. The app id, the ad unit and the test devices (comma-separated) are the settings "adsAppId",
/// "adsRewardedAdUnitId" and "adsTestDeviceIds".
class AdMediationManager : public Brimlow::Utils::SingletonBehaviour<AdMediationManager> {
public:
    enum class RewardedAdShowResult {
        FailedToShow = 0,
        RewardEarned = 1,
        NotFoundCachedAd = 2,
        Closed = 3,
        NoFill = 4,
    };
    using RewardedAdCallback = std::function<void(RewardedAdShowResult result)>;

    static constexpr const char* AppIdSetting = "adsAppId";
    static constexpr const char* RewardedAdUnitIdSetting = "adsRewardedAdUnitId";
    static constexpr const char* TestDeviceIdsSetting = "adsTestDeviceIds";
    static constexpr const char* NoFillBackoffSetting = "adsNoFillBackoffSeconds";
    static constexpr int DefaultNoFillBackoffSeconds = 60;
    /// What marks a load failure as "no fill" (matched exactly, case included).
    static constexpr std::string_view NoFillText = "no fill";
    /// The overlay's time before the show looks for an advert, in game time.
    static constexpr float OverlaySeconds = 0.3f;

    AdMediationManager();

    /// Starts the SDK once; the cache is made, and its first load started, once the SDK reports back.
    void Initialize();
    /// True when a cached advert is loaded; otherwise one more load starts (when the cache allows).
    bool IsReadyRewardedAd(std::string_view logParamValContentTarget);
    /// Shows the overlay at once and, after its time, the first loaded advert; the callback is called at
    /// most once per show, on the main thread.
    void ShowRewaredAd(RewardedAdCallback rewardedAdCallback, std::string_view logParamValContentTarget);
    /// Starts at most one new load while the cache has room and no fill is not latched.
    void CacheRewardedAds();
    /// A new advert of the unit with the six handlers subscribed, its load requested.
    std::shared_ptr<Sdk::RewardedAd> CreateAndLoadRewardedAd(std::string_view adUnitId);

    // The SDK's events, on the main thread.
    void HandleRewardedAdLoaded(const std::shared_ptr<Sdk::RewardedAd>& ad);
    void HandleRewardedAdFailedToLoad(const std::shared_ptr<Sdk::RewardedAd>& ad, const std::string& message);
    void HandleRewardedAdOpening(const std::shared_ptr<Sdk::RewardedAd>& ad);
    void HandleRewardedAdFailedToShow(const std::shared_ptr<Sdk::RewardedAd>& ad, const std::string& message);
    void HandleUserEarnedReward(const std::shared_ptr<Sdk::RewardedAd>& ad, const Sdk::AdReward& reward);
    void HandleRewardedAdClosed(const std::shared_ptr<Sdk::RewardedAd>& ad);
    /// Hides the overlay and reports the result to the pending callback, cleared first.
    void CallbackRewardedAd(RewardedAdShowResult result);

    bool Initialized() const { return initialized_; }
    /// The cache in creation order; none until the SDK has initialised.
    const std::optional<std::vector<std::shared_ptr<Sdk::RewardedAd>>>& RewardedAds() const {
        return rewardedAds_;
    }
    bool IsRewardedAdNofill() const { return isRewardedAdNofill_; }
    bool HasPendingCallback() const { return static_cast<bool>(rewardedAdCallback_); }
    const std::string& LastParamValContentTarget() const { return lastParamValContentTarget_; }
    const std::vector<std::string>& TestDeviceIds() const { return testDeviceIds_; }

private:
    Engine::Routine ShowRewaredAdRoutine(RewardedAdCallback callback, std::string target);
    void RemoveFromCache(const std::shared_ptr<Sdk::RewardedAd>& ad);
    static void ShowOverlay();
    static void HideOverlay();

    bool initialized_ = false;
    std::optional<std::vector<std::shared_ptr<Sdk::RewardedAd>>> rewardedAds_;
    int rewardedAdCachCount_ = 3;
    bool isRewardedAdNofill_ = false;
    std::vector<std::string> testDeviceIds_;
    std::string appId_;
    std::string rewardedAdUnitId_;
    RewardedAdCallback rewardedAdCallback_;
    std::string lastParamValContentTarget_;
    /// Real time at which the no-fill latch was set, and how long it holds.
    double noFillSince_ = 0.0;
    double noFillBackoffSeconds_ = DefaultNoFillBackoffSeconds;
};

}  // namespace Ads
