#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/math/Rect.h"

namespace Widgets {

/// Keeps its rect transform inside the screen's safe area, the part that a notch, rounded corners or a home
/// indicator leave free: the anchors become the safe area as fractions of the screen, and the offsets stay
/// as designed (zero for a panel that fills it). The parent is expected to cover the screen (a root canvas).
/// Our front ends report no insets, so the real safe area is the whole screen; the process-wide simulated
/// device puts that device's safe area in its place, so layouts can be checked on the desktop. Every safe
/// area follows a change of the simulation or of the screen in its next frame.
class SafeArea : public Engine::Component {
public:
    enum class SimDevice {
        None = 0,
        iPhoneX = 1,
        iPhoneXsMax = 2,
    };

    /// The simulated device; `None` uses the screen's own safe area.
    static SimDevice Sim();
    static void SetSim(SimDevice device);
    /// "None", "iPhoneX" or "iPhoneXsMax".
    static std::string_view SimDeviceName(SimDevice device);

    /// The safe area of a screen of that size in pixels, from its lower-left corner, for the simulated
    /// device (portrait when the screen is at least as tall as it is wide, else landscape).
    static Engine::Rect SafeRect(int screenWidth, int screenHeight);

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    /// Applies the safe area of the current screen when it differs from the one applied last.
    void Refresh();

private:
    Engine::Rect applied_;
    int screenWidth_ = -1;
    int screenHeight_ = -1;
};

}  // namespace Widgets
