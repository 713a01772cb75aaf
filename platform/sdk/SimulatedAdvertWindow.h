#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Widgets {
class Button;
}

namespace Sdk {

class DesktopRewardedAd;

/// The desktop simulation's advert: a screen-covering window, plainly labelled as a simulation, that takes
/// every pointer press while it is open. "Finish (grant reward)" ends the advert as watched, "Close" ends it
/// without the reward. It keeps its advert alive while it is open.
class SimulatedAdvertWindow : public Engine::Component {
public:
    static constexpr const char* Title = "Simulated advert \xE2\x80\x94 no real advert is shown";
    static constexpr const char* FinishLabel = "Finish (grant reward)";
    static constexpr const char* CloseLabel = "Close";

    /// Opens the window over everything drawn so far, on an object kept across scene changes.
    static Engine::Ref<SimulatedAdvertWindow> Open(std::shared_ptr<DesktopRewardedAd> ad);

    Widgets::Button* FinishButton() const { return finish_.Get(); }
    Widgets::Button* CloseButton() const { return close_.Get(); }

private:
    std::shared_ptr<DesktopRewardedAd> ad_;
    Engine::Ref<Widgets::Button> finish_;
    Engine::Ref<Widgets::Button> close_;
};

}  // namespace Sdk
