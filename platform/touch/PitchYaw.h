#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Touch {

class MultiFingerGesture;

/// Turns its object by two angles in degrees: pitch about x and yaw about y, set as its local rotation
/// whenever they change, so the rotation always shows the angles. Once per frame (late, after what else
/// moves the rig in the frame) a drag with exactly the required number of fingers of its gesture component
/// changes them (sideways: yaw, up and down: pitch); with clamping on, each angle is kept within its limits.
class PitchYaw : public Engine::Component {
public:
    float Pitch() const { return pitch_; }
    void SetPitch(float degrees);
    float Yaw() const { return yaw_; }
    void SetYaw(float degrees);

    bool ClampPitch() const { return clampPitch_; }
    void SetClampPitch(bool clamp);
    float PitchMin() const { return pitchMin_; }
    float PitchMax() const { return pitchMax_; }
    void SetPitchLimits(float min, float max);
    bool ClampYaw() const { return clampYaw_; }
    void SetClampYaw(bool clamp);
    float YawMin() const { return yawMin_; }
    float YawMax() const { return yawMax_; }
    void SetYawLimits(float min, float max);

    /// Degrees per scaled pixel of drag.
    float PitchSensitivity() const { return pitchSensitivity_; }
    void SetPitchSensitivity(float degreesPerPixel) { pitchSensitivity_ = degreesPerPixel; }
    float YawSensitivity() const { return yawSensitivity_; }
    void SetYawSensitivity(float degreesPerPixel) { yawSensitivity_ = degreesPerPixel; }
    int RequiredFingerCount() const { return requiredFingerCount_; }
    void SetRequiredFingerCount(int count) { requiredFingerCount_ = count; }

    /// The gesture component it follows; the one on its own object when none is set.
    MultiFingerGesture* Gesture();
    void SetGesture(MultiFingerGesture* gesture);

    /// Design-time fields: "pitch", "yaw", "clampPitch", "pitchMin", "pitchMax", "clampYaw", "yawMin",
    /// "yawMax", "pitchSensitivity", "yawSensitivity", "requiredFingerCount", "gesture" (a reference).
    void Deserialize(Engine::FieldReader& fields) override;
    void Awake() override;
    void LateUpdate() override;

private:
    /// The limits, then the local rotation.
    void Apply();

    float pitch_ = 0.0f;
    float yaw_ = 0.0f;
    bool clampPitch_ = true;
    float pitchMin_ = -90.0f;
    float pitchMax_ = 90.0f;
    bool clampYaw_ = false;
    float yawMin_ = -180.0f;
    float yawMax_ = 180.0f;
    float pitchSensitivity_ = 0.25f;
    float yawSensitivity_ = 0.25f;
    int requiredFingerCount_ = 1;
    Engine::Ref<MultiFingerGesture> gesture_;
};

}  // namespace Touch
