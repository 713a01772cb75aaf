/*
 * Turns finger drags into a pitch and a yaw and writes them as the object's local rotation. The
 * setters for angles, clamping and limits, and LateUpdate, all end in Apply, which clamps the
 * stored angles before it sets the rotation. Deserialize only fills the fields; Awake then applies
 * them.
 */
#include "platform/touch/PitchYaw.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Transform.h"
#include "platform/math/Math.h"
#include "platform/touch/MultiFingerGesture.h"

namespace Touch {

REGISTER_COMPONENT(PitchYaw)

void PitchYaw::SetPitch(float degrees) {
    pitch_ = degrees;
    Apply();
}

void PitchYaw::SetYaw(float degrees) {
    yaw_ = degrees;
    Apply();
}

void PitchYaw::SetClampPitch(bool clamp) {
    clampPitch_ = clamp;
    Apply();
}

void PitchYaw::SetClampYaw(bool clamp) {
    clampYaw_ = clamp;
    Apply();
}

// The limits may come in either order; they are stored sorted because std::clamp needs the lower
// one first.
void PitchYaw::SetPitchLimits(float min, float max) {
    pitchMin_ = std::min(min, max);
    pitchMax_ = std::max(min, max);
    Apply();
}

void PitchYaw::SetYawLimits(float min, float max) {
    yawMin_ = std::min(min, max);
    yawMax_ = std::max(min, max);
    Apply();
}

// The component found is kept for later calls; while none is found, each call looks again.
MultiFingerGesture* PitchYaw::Gesture() {
    if (!gesture_)
        gesture_ = GetComponent<MultiFingerGesture>();
    return gesture_.Get();
}

void PitchYaw::SetGesture(MultiFingerGesture* gesture) {
    gesture_ = gesture;
}

void PitchYaw::Awake() {
    Apply();
}

void PitchYaw::LateUpdate() {
    MultiFingerGesture* gesture = Gesture();
    if (!gesture)
        return;
    const MultiFingerGesture::Gesture& now = gesture->Current();
    // The test for zero matters when the required count is 0, which would otherwise match a frame
    // without fingers.
    if (now.fingerCount == 0 || now.fingerCount != requiredFingerCount_)
        return;
    // The model follows the finger: a drag to the right turns it right, a drag up tips it up.
    yaw_ += now.scaledDelta.x * yawSensitivity_;
    // A scaledDelta.y of 40 at a sensitivity of 0.25 lowers the pitch by 10 degrees.
    pitch_ -= now.scaledDelta.y * pitchSensitivity_;
    Apply();
}

// The clamped value replaces the stored one, so a drag past a limit does not pile up and dragging
// back takes effect at once.
void PitchYaw::Apply() {
    if (clampPitch_)
        pitch_ = std::clamp(pitch_, pitchMin_, pitchMax_);
    if (clampYaw_)
        yaw_ = std::clamp(yaw_, yawMin_, yawMax_);
    GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(pitch_, yaw_, 0.0f));
}

void PitchYaw::Deserialize(Engine::FieldReader& fields) {
    fields.Read("pitch", pitch_);
    fields.Read("yaw", yaw_);
    fields.Read("clampPitch", clampPitch_);
    fields.Read("clampYaw", clampYaw_);
    float min = pitchMin_, max = pitchMax_;
    fields.Read("pitchMin", min);
    fields.Read("pitchMax", max);
    pitchMin_ = std::min(min, max);
    pitchMax_ = std::max(min, max);
    min = yawMin_;
    max = yawMax_;
    fields.Read("yawMin", min);
    fields.Read("yawMax", max);
    yawMin_ = std::min(min, max);
    yawMax_ = std::max(min, max);
    fields.Read("pitchSensitivity", pitchSensitivity_);
    fields.Read("yawSensitivity", yawSensitivity_);
    fields.Read("requiredFingerCount", requiredFingerCount_);
    fields.Read("gesture", gesture_);
}

}  // namespace Touch
