#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/sdk/AdsSdk.h"

namespace Sdk {

/// The ads SDK on the desktop: nothing is fetched and no real advert is shown. Initialisation reports one
/// simulated adapter in the next frame. A load ends after "adsSimulatedLoadDelayMs" milliseconds of real
/// time (1500 unless set): it fails with "adsSimulatedLoadError" when that setting holds a message ("no
/// fill", for instance), else the advert is loaded. A show opens a plainly labelled window whose two buttons
/// grant the reward and close, or only close. Every event is raised on the main thread.
class DesktopAds : public IAdsSdk {
public:
    static constexpr const char* LoadDelaySetting = "adsSimulatedLoadDelayMs";
    static constexpr const char* LoadErrorSetting = "adsSimulatedLoadError";
    static constexpr int DefaultLoadDelayMs = 1500;
    static constexpr const char* AdapterName = "SimulatedAdapter";

    void Initialize(std::string_view appId,
                    std::function<void(const InitializationStatus& status)> onComplete) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(std::string_view adUnitId) override;
};

}  // namespace Sdk
