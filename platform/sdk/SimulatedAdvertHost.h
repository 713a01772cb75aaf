#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace Sdk {

class DesktopRewardedAd;

/// Ends the desktop simulation's pending advert loads once their time has come, checked once per frame
/// against the real time since start-up. It lives on an object kept across scene changes, made on first use.
class SimulatedAdvertHost : public Engine::Component {
public:
    /// Watches the advert's pending load until it ends (or the advert is gone).
    static void Track(std::weak_ptr<DesktopRewardedAd> ad);

    void Update() override;

private:
    std::vector<std::weak_ptr<DesktopRewardedAd>> loading_;
};

}  // namespace Sdk
