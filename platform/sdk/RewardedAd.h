#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/HandlerList.h"

namespace Sdk {

/// What a load asks for: the devices that are shown test adverts only.
struct AdRequest {
    std::vector<std::string> testDeviceIds;
};

/// The reward an advert reports when the player has watched it: an amount and a type, as the ad unit is
/// configured.
struct AdReward {
    double amount = 0.0;
    std::string type;
};

/// A rewarded video advert of one ad unit: loaded once, shown once. Its events arrive on the thread the SDK
/// delivers them on (its own threads on a device, the main thread on the desktop), so handlers must hand
/// their work to the main thread themselves; handlers are added before the load and kept.
class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
    virtual ~RewardedAd() = default;
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    const std::string& AdUnitId() const { return adUnitId_; }

    /// Starts loading; `OnAdLoaded` or `OnAdFailedToLoad` follows later.
    virtual void LoadAd(const AdRequest& request) = 0;
    /// Loaded and not shown yet.
    virtual bool IsLoaded() const = 0;
    /// Shows the advert full screen: `OnAdOpening`, then `OnUserEarnedReward` when it was watched, and
    /// `OnAdClosed` when the player leaves it; `OnAdFailedToShow` instead when it cannot show.
    virtual void Show() = 0;

    Base::HandlerList<> OnAdLoaded;
    Base::HandlerList<const std::string&> OnAdFailedToLoad;
    Base::HandlerList<> OnAdOpening;
    Base::HandlerList<const std::string&> OnAdFailedToShow;
    Base::HandlerList<const AdReward&> OnUserEarnedReward;
    Base::HandlerList<> OnAdClosed;

private:
    std::string adUnitId_;
};

}  // namespace Sdk
