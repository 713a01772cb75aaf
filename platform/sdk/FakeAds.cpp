/*
 * Records requests and leaves every outcome to the test. LoadAd and Show only update counters and
 * flags, while the Report methods raise the advert events on the calling thread. Initialize stores
 * its completion until CompleteInitialization runs it.
 */
#include "platform/sdk/FakeAds.h"

#include <utility>

namespace Sdk {

void FakeAds::Ad::LoadAd(const AdRequest& request) {
    ++loads_;
    // An advert that was already loaded still counts as loaded until a failure is reported or it
    // is shown.
    loading_ = true;
    lastRequest_ = request;
}

void FakeAds::Ad::Show() {
    ++shows_;
    loaded_ = false;
}

void FakeAds::Ad::ReportLoaded() {
    loading_ = false;
    loaded_ = true;
    OnAdLoaded.Raise();
}

void FakeAds::Ad::ReportFailedToLoad(const std::string& message) {
    loading_ = false;
    loaded_ = false;
    OnAdFailedToLoad.Raise(message);
}

void FakeAds::Ad::ReportOpening() {
    OnAdOpening.Raise();
}

void FakeAds::Ad::ReportFailedToShow(const std::string& message) {
    OnAdFailedToShow.Raise(message);
}

void FakeAds::Ad::ReportUserEarnedReward(double amount, const std::string& type) {
    OnUserEarnedReward.Raise(AdReward{amount, type});
}

void FakeAds::Ad::ReportClosed() {
    OnAdClosed.Raise();
}

void FakeAds::Initialize(std::string_view appId,
                         std::function<void(const InitializationStatus& status)> onComplete) {
    ++initializeCalls_;
    appId_ = std::string(appId);
    // A second Initialize replaces a completion that has not run yet.
    pendingInitialization_ = std::move(onComplete);
}

std::shared_ptr<RewardedAd> FakeAds::CreateRewardedAd(std::string_view adUnitId) {
    auto ad = std::make_shared<Ad>(std::string(adUnitId));
    // Sharing ownership keeps the advert available to the test after the game lets go of it.
    ads_.push_back(ad);
    return ad;
}

void FakeAds::ExecuteInUpdate(std::function<void()> action) {
    ++executedInUpdate_;
    IAdsSdk::ExecuteInUpdate(std::move(action));
}

bool FakeAds::CompleteInitialization(const InitializationStatus& status) {
    if (!pendingInitialization_)
        return false;
    // The slot is emptied before the call, so a completion that calls Initialize again leaves its
    // new callback pending.
    auto completion = std::exchange(pendingInitialization_, {});
    completion(status);
    return true;
}

std::vector<std::shared_ptr<FakeAds::Ad>> FakeAds::LoadingAds() const {
    std::vector<std::shared_ptr<Ad>> loading;
    for (const auto& ad : ads_) {
        if (ad->IsLoading())
            loading.push_back(ad);
    }
    return loading;
}

}  // namespace Sdk
