#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AdsSdk.h"

namespace Sdk {

/// An ads SDK for tests: it records what the game asks for and raises advert events only when the test
/// scripts them, on the test's thread (the main thread, or another one to show the game hands them over).
class FakeAds : public IAdsSdk {
public:
    /// A rewarded advert whose events the test raises.
    class Ad : public RewardedAd {
    public:
        explicit Ad(std::string adUnitId) : RewardedAd(std::move(adUnitId)) {}

        void LoadAd(const AdRequest& request) override;
        bool IsLoaded() const override { return loaded_; }
        /// Records the show; a shown advert is no longer loaded.
        void Show() override;

        void ReportLoaded();
        void ReportFailedToLoad(const std::string& message);
        void ReportOpening();
        void ReportFailedToShow(const std::string& message);
        void ReportUserEarnedReward(double amount, const std::string& type);
        void ReportClosed();

        int LoadCount() const { return loads_; }
        int ShowCount() const { return shows_; }
        bool IsLoading() const { return loading_; }
        const AdRequest& LastRequest() const { return lastRequest_; }

    private:
        int loads_ = 0;
        int shows_ = 0;
        bool loading_ = false;
        bool loaded_ = false;
        AdRequest lastRequest_;
    };

    void Initialize(std::string_view appId,
                    std::function<void(const InitializationStatus& status)> onComplete) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(std::string_view adUnitId) override;
    void ExecuteInUpdate(std::function<void()> action) override;

    /// Runs the pending initialisation's completion with `status` on the calling thread; false when none
    /// is pending.
    bool CompleteInitialization(const InitializationStatus& status = {});
    int InitializeCount() const { return initializeCalls_; }
    const std::string& AppId() const { return appId_; }

    /// Every advert made, oldest first.
    const std::vector<std::shared_ptr<Ad>>& Ads() const { return ads_; }
    /// The adverts that are loading now, oldest first.
    std::vector<std::shared_ptr<Ad>> LoadingAds() const;
    /// Actions handed to the main-thread executor so far.
    int ExecutedInUpdateCount() const { return executedInUpdate_; }

private:
    std::function<void(const InitializationStatus&)> pendingInitialization_;
    int initializeCalls_ = 0;
    std::string appId_;
    std::vector<std::shared_ptr<Ad>> ads_;
    int executedInUpdate_ = 0;
};

}  // namespace Sdk
