/*
 * Moves a camera's object against a drag and keeps its local position inside a box. Each late
 * update reads the gesture's movement, turns it into a world movement at the screen depth,
 * subtracts that from the position, and clamps last. The camera and gesture references are looked
 * up when first needed and then kept.
 */
#include "platform/touch/CameraMove.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Transform.h"
#include "platform/touch/Fingers.h"
#include "platform/touch/MultiFingerGesture.h"

namespace Touch {

REGISTER_COMPONENT(CameraMove)

void CameraMove::SetPositionLimits(const Engine::Vector3& min, const Engine::Vector3& max) {
    // Sorting each axis keeps the minimum at or below the maximum, which std::clamp in Clamp
    // requires. Limits of 5 and -5 on x become -5 to 5.
    positionMin_ = Engine::Vector3::Min(min, max);
    positionMax_ = Engine::Vector3::Max(min, max);
}

Engine::Camera* CameraMove::Camera() {
    if (!camera_)
        camera_ = GetComponent<Engine::Camera>();
    return camera_.Get();
}

void CameraMove::SetCamera(Engine::Camera* camera) {
    camera_ = camera;
}

MultiFingerGesture* CameraMove::Gesture() {
    if (!gesture_)
        gesture_ = GetComponentInParent<MultiFingerGesture>();
    return gesture_.Get();
}

void CameraMove::SetGesture(MultiFingerGesture* gesture) {
    gesture_ = gesture;
}

Engine::Vector3 CameraMove::ScreenToWorldMovement(const Engine::Camera& camera, const Engine::Vector2& from,
                                                  const Engine::Vector2& to) const {
    return camera.ScreenToWorldPoint(Engine::Vector3(to, screenDepth_)) -
           camera.ScreenToWorldPoint(Engine::Vector3(from, screenDepth_));
}

void CameraMove::LateUpdate() {
    MultiFingerGesture* gesture = Gesture();
    Engine::Camera* camera = Camera();
    if (gesture && camera) {
        const MultiFingerGesture::Gesture& now = gesture->Current();
        // The count must match exactly: with two required, a third finger halts the drag until it
        // lifts.
        if (now.fingerCount > 0 && now.fingerCount == requiredFingerCount_) {
            // The gesture reports scaled pixels; the camera's screen is in pixels.
            const float scaling = Fingers::ScalingFactor();
            // With a factor of 0.5, a scaled movement of 10 becomes 20 pixels; a factor of zero is
            // kept out of the division.
            const Engine::Vector2 pixels = scaling > 0.0f ? now.scaledDelta / scaling : now.scaledDelta;
            const Engine::Vector2 centre(camera->PixelRect().Center());
            // What lies under the fingers moves with them, so the camera moves the other way.
            GetTransform()->SetPosition(GetTransform()->Position() -
                                        ScreenToWorldMovement(*camera, centre, centre + pixels));
        }
    }
    // Runs without a drag too, so movement from elsewhere is also held in the box.
    Clamp();
}

void CameraMove::Clamp() {
    if (!clampPosition_)
        return;
    Engine::Transform* t = GetTransform();
    const Engine::Vector3 p = t->LocalPosition();
    const Engine::Vector3 clamped(std::clamp(p.x, positionMin_.x, positionMax_.x),
                                  std::clamp(p.y, positionMin_.y, positionMax_.y),
                                  std::clamp(p.z, positionMin_.z, positionMax_.z));
    if (clamped != p)
        t->SetLocalPosition(clamped);
}

void CameraMove::Deserialize(Engine::FieldReader& fields) {
    fields.Read("screenDepth", screenDepth_);
    fields.Read("requiredFingerCount", requiredFingerCount_);
    fields.Read("clampPosition", clampPosition_);
    // Read into locals first, so that limits entered in the wrong order get sorted too.
    Engine::Vector3 min = positionMin_, max = positionMax_;
    fields.Read("positionMin", min);
    fields.Read("positionMax", max);
    SetPositionLimits(min, max);
    fields.Read("camera", camera_);
    fields.Read("gesture", gesture_);
}

}  // namespace Touch
