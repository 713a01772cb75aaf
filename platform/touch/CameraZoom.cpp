/*
 * Keeps one zoom value and pushes it to a camera as orthographic size or field of view. The zoom
 * setters and the pinch in the late update change that value and then call Apply, the single place
 * that limits it and writes to the camera. Deserialize only fills the fields; Awake applies them.
 */
#include "platform/touch/CameraZoom.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/touch/MultiFingerGesture.h"

namespace Touch {

REGISTER_COMPONENT(CameraZoom)

void CameraZoom::SetZoom(float zoom) {
    zoom_ = zoom;
    Apply();
}

void CameraZoom::SetZoomMin(float zoom) {
    zoomMin_ = zoom;
    Apply();
}

void CameraZoom::SetZoomMax(float zoom) {
    zoomMax_ = zoom;
    Apply();
}

void CameraZoom::SetClamp(bool clamp) {
    clamp_ = clamp;
    Apply();
}

Engine::Camera* CameraZoom::Camera() {
    if (!camera_)
        camera_ = GetComponent<Engine::Camera>();
    return camera_.Get();
}

void CameraZoom::SetCamera(Engine::Camera* camera) {
    camera_ = camera;
    Apply();
}

MultiFingerGesture* CameraZoom::Gesture() {
    if (!gesture_)
        gesture_ = GetComponentInParent<MultiFingerGesture>();
    return gesture_.Get();
}

void CameraZoom::SetGesture(MultiFingerGesture* gesture) {
    gesture_ = gesture;
}

void CameraZoom::Awake() {
    Apply();
}

void CameraZoom::LateUpdate() {
    MultiFingerGesture* gesture = Gesture();
    // Every setter applies at once, so only a pinch leaves anything to apply.
    if (!gesture || gesture->Current().pinchRatio == 1.0f)
        return;
    zoom_ *= gesture->Current().pinchRatio;
    Apply();
}

void CameraZoom::Apply() {
    // The limited value is stored back, so pinching past a limit builds up no excess: 90 times 1.2
    // is kept as 100, and the next opposite pinch acts at once. The limits are put in order here
    // because they are set one at a time.
    if (clamp_)
        zoom_ = std::clamp(zoom_, std::min(zoomMin_, zoomMax_), std::max(zoomMin_, zoomMax_));
    Engine::Camera* camera = Camera();
    if (!camera)
        return;
    if (camera->Orthographic()) {
        camera->SetOrthographicSize(zoom_);
    } else {
        camera->SetFieldOfView(zoom_);
    }
}

void CameraZoom::Deserialize(Engine::FieldReader& fields) {
    fields.Read("zoom", zoom_);
    fields.Read("zoomMin", zoomMin_);
    fields.Read("zoomMax", zoomMax_);
    fields.Read("clamp", clamp_);
    fields.Read("camera", camera_);
    fields.Read("gesture", gesture_);
}

}  // namespace Touch
