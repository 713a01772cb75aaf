#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
}

namespace Touch {

class MultiFingerGesture;

/// Pinch zoom of a camera. The zoom, kept within its minimum and maximum when clamping is on, is applied to
/// the camera whenever it changes: as the orthographic size of an orthographic camera, else as the field of
/// view in degrees. Once per frame (late, after what else moves the rig in the frame) it multiplies the zoom
/// by its gesture's pinch ratio (fingers closing, or the wheel turned back, zoom out).
class CameraZoom : public Engine::Component {
public:
    float Zoom() const { return zoom_; }
    void SetZoom(float zoom);
    float ZoomMin() const { return zoomMin_; }
    void SetZoomMin(float zoom);
    float ZoomMax() const { return zoomMax_; }
    void SetZoomMax(float zoom);
    bool Clamp() const { return clamp_; }
    void SetClamp(bool clamp);

    /// The camera it drives; the one on its own object when none is set.
    Engine::Camera* Camera();
    void SetCamera(Engine::Camera* camera);
    /// The gesture component it follows; the first one on its object or above it when none is set.
    MultiFingerGesture* Gesture();
    void SetGesture(MultiFingerGesture* gesture);

    /// Design-time fields: "zoom", "zoomMin", "zoomMax", "clamp", "camera" and "gesture" (references).
    void Deserialize(Engine::FieldReader& fields) override;
    void Awake() override;
    void LateUpdate() override;

private:
    /// The limits, then the camera.
    void Apply();

    float zoom_ = 5.0f;
    float zoomMin_ = 1.0f;
    float zoomMax_ = 100.0f;
    bool clamp_ = true;
    Engine::Ref<Engine::Camera> camera_;
    Engine::Ref<MultiFingerGesture> gesture_;
};

}  // namespace Touch
