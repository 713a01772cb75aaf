#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace Engine {
class Camera;
}

namespace Touch {

/// One finger on the screen (the mouse is one too). Positions are screen pixels with the origin at the
/// bottom-left, as cameras take them.
struct Finger {
    /// 0 for the first finger down, then the lowest index free when a finger goes down.
    int index = 0;
    /// The platform's id of the touch.
    std::int64_t id = 0;
    Engine::Vector2 screenPosition;
    /// Where the finger was at the previous frame (where it went down, in its first frame).
    Engine::Vector2 lastScreenPosition;
    Engine::Vector2 startScreenPosition;
    /// Went down in this frame.
    bool down = false;
    /// Lifted in this frame; the finger leaves the list at the next frame.
    bool up = false;
    /// Seconds (unscaled) since it went down.
    float age = 0.0f;
    /// The screen point where it went down was over UI.
    bool startedOverGui = false;
    /// Lifted in this frame soon after going down without moving far.
    bool tap = false;

    /// On the screen now.
    bool IsSet() const { return !up; }
    Engine::Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    /// The movement since the previous frame scaled by the screen's density, so it is alike on every device.
    Engine::Vector2 ScaledDelta() const;
    /// Whether the finger's current point is over UI (the UI layer answers; false without one).
    bool IsOverGui() const;
    /// The ray from a camera through the finger's screen point.
    Engine::Ray GetRay(const Engine::Camera& camera) const;
};

}  // namespace Touch
