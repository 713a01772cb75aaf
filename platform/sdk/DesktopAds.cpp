/*
 * Answers the ads calls locally: initialising posts one ready adapter to the main thread, and
 * adverts are DesktopRewardedAd objects that run their own load and show.
 */
#include "platform/sdk/DesktopAds.h"

#include <string>
#include <utility>

#include "platform/base/MainThread.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/DesktopRewardedAd.h"

namespace Sdk {

void DesktopAds::Initialize(std::string_view appId,
                            std::function<void(const InitializationStatus& status)> onComplete) {
    Engine::Debug::Log("Simulated adverts: initialised for the app id '" + std::string(appId) + "'");
    // Calling an empty std::function throws, so nothing is posted without a callback.
    if (!onComplete)
        return;
    InitializationStatus status{{AdapterName, AdapterStatus{AdapterStatus::State::Ready,
                                                            "Simulated adverts: no real advert is shown"}}};
    // A device SDK answers later, from its own thread; the desktop answers in the next frame.
    Base::MainThread::Post(
        [onComplete = std::move(onComplete), status = std::move(status)] { onComplete(status); });
}

// The advert must be owned by a shared_ptr, because loading and showing call weak_from_this and
// shared_from_this on it.
std::shared_ptr<RewardedAd> DesktopAds::CreateRewardedAd(std::string_view adUnitId) {
    return std::make_shared<DesktopRewardedAd>(std::string(adUnitId));
}

}  // namespace Sdk
