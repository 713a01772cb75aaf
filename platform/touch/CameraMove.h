#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

namespace Engine {
class Camera;
}

namespace Touch {

class MultiFingerGesture;

/// Drag-to-move of a camera: a drag with exactly the required number of fingers of its gesture component
/// moves the camera's object so that what lies at the screen depth follows the fingers. Screen movements
/// become world movements on the plane `ScreenDepth` in front of the camera, which the camera sequences use
/// too. With clamping on, the object's local position is kept within its limits every frame (late, after
/// everything that moves it in the frame).
class CameraMove : public Engine::Component {
public:
    float ScreenDepth() const { return screenDepth_; }
    void SetScreenDepth(float depth) { screenDepth_ = depth; }
    int RequiredFingerCount() const { return requiredFingerCount_; }
    void SetRequiredFingerCount(int count) { requiredFingerCount_ = count; }
    bool ClampPosition() const { return clampPosition_; }
    void SetClampPosition(bool clamp) { clampPosition_ = clamp; }
    const Engine::Vector3& PositionMin() const { return positionMin_; }
    const Engine::Vector3& PositionMax() const { return positionMax_; }
    /// The box the local position is kept in; each axis is taken low to high whatever the order given.
    void SetPositionLimits(const Engine::Vector3& min, const Engine::Vector3& max);

    /// The camera it moves by; the one on its own object when none is set.
    Engine::Camera* Camera();
    void SetCamera(Engine::Camera* camera);
    /// The gesture component it follows; the first one on its object or above it when none is set.
    MultiFingerGesture* Gesture();
    void SetGesture(MultiFingerGesture* gesture);

    /// The world movement from screen point `from` to screen point `to` (pixels, origin bottom-left), both
    /// taken at the screen depth in front of `camera`.
    Engine::Vector3 ScreenToWorldMovement(const Engine::Camera& camera, const Engine::Vector2& from,
                                          const Engine::Vector2& to) const;

    /// Design-time fields: "screenDepth", "requiredFingerCount", "clampPosition", "positionMin",
    /// "positionMax", "camera" and "gesture" (references).
    void Deserialize(Engine::FieldReader& fields) override;
    void LateUpdate() override;

private:
    void Clamp();

    float screenDepth_ = 10.0f;
    int requiredFingerCount_ = 2;
    bool clampPosition_ = false;
    Engine::Vector3 positionMin_{-10.0f, -10.0f, -10.0f};
    Engine::Vector3 positionMax_{10.0f, 10.0f, 10.0f};
    Engine::Ref<Engine::Camera> camera_;
    Engine::Ref<MultiFingerGesture> gesture_;
};

}  // namespace Touch
