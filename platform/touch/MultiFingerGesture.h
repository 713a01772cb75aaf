#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

namespace Touch {

/// The gestures of this frame's fingers for a camera rig: how many fingers take part, how far their centre
/// moved (scaled pixels) and the pinch ratio (their spread in the previous frame over their spread now, so
/// a zoom multiplied by it grows as the fingers close), with the mouse wheel as a pinch of its own. Fingers
/// that went down over UI take no part, nor does the wheel over UI. The rig's pitch-yaw and zoom components
/// read it; while `IgnoreUpdate` is set it reports no fingers and no movement, so the rig holds still. The
/// gesture is worked out once per frame, when first asked.
class MultiFingerGesture : public Engine::Component {
public:
    struct Gesture {
        int fingerCount = 0;
        /// Mean movement of the fingers since the previous frame, scaled pixels.
        Engine::Vector2 scaledDelta;
        float pinchRatio = 1.0f;
    };

    /// Zoom ratio of one wheel step towards the screen.
    static constexpr float DefaultWheelZoomRatio = 0.9f;

    bool IgnoreUpdate() const { return ignoreUpdate_; }
    void SetIgnoreUpdate(bool ignore) { ignoreUpdate_ = ignore; }
    bool IgnoreStartedOverGui() const { return ignoreStartedOverGui_; }
    void SetIgnoreStartedOverGui(bool ignore) { ignoreStartedOverGui_ = ignore; }
    float WheelZoomRatio() const { return wheelZoomRatio_; }
    void SetWheelZoomRatio(float ratio) { wheelZoomRatio_ = ratio; }

    /// This frame's gesture.
    const Gesture& Current();

    /// Design-time fields: "ignoreUpdate", "ignoreStartedOverGui", "wheelZoomRatio".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Gesture Measure() const;

    bool ignoreUpdate_ = false;
    bool ignoreStartedOverGui_ = true;
    float wheelZoomRatio_ = DefaultWheelZoomRatio;
    Gesture current_;
    std::int64_t measuredFrame_ = -1;
    bool measuredIgnoring_ = false;
};

}  // namespace Touch
