#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/RewardedAd.h"

namespace Sdk {

/// One mediation adapter's state once the SDK has initialised.
struct AdapterStatus {
    enum class State { NotReady, Ready };
    State initializationState = State::NotReady;
    std::string description;
};

/// The adapters the initialisation reports: each adapter's name with its state, in the order reported.
using InitializationStatus = std::vector<std::pair<std::string, AdapterStatus>>;

/// The mobile ads SDK with mediation, as the game uses it: initialisation with a completion that reports
/// each adapter, an executor that runs work on the main thread, and rewarded adverts per ad unit.
class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    /// Starts the SDK for the application id; `onComplete` runs once with the adapters' states, on any
    /// thread.
    virtual void Initialize(std::string_view appId,
                            std::function<void(const InitializationStatus& status)> onComplete) = 0;
    /// A new rewarded advert of the ad unit, not loaded yet. The SDK keeps an advert alive while it shows.
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(std::string_view adUnitId) = 0;
    /// Runs `action` on the main thread during the next frame; safe from any thread.
    virtual void ExecuteInUpdate(std::function<void()> action);
};

/// The ads SDK the process uses: the desktop simulation unless another one is installed.
class AdsSdk {
public:
    static IAdsSdk& Current();
    /// Installs an SDK (the desktop simulation again when empty).
    static void Install(std::shared_ptr<IAdsSdk> sdk);
};

/// Installs an SDK for its lifetime; for tests.
class ScopedAdsSdk {
public:
    explicit ScopedAdsSdk(std::shared_ptr<IAdsSdk> sdk) { AdsSdk::Install(std::move(sdk)); }
    ~ScopedAdsSdk() { AdsSdk::Install(nullptr); }
    ScopedAdsSdk(const ScopedAdsSdk&) = delete;
    ScopedAdsSdk& operator=(const ScopedAdsSdk&) = delete;
};

}  // namespace Sdk
