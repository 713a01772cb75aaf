#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Touch {
class CameraZoom;
class MultiFingerGesture;
class PitchYaw;
}  // namespace Touch
namespace Widgets {
class Canvas;
}

/// The root component of the colouring scene: it hands the colouring screen the scene's orbit camera rig
/// (a pivot with pitch and yaw and the multi-finger gesture, a camera with pinch zoom under it), a canvas for
/// screen effects and the completion effect, which it hides when it is created. Every field is set in the
/// scene; the two transforms are fetched from their objects on first use when the scene leaves them empty.
class ColoringWorld : public Engine::Component {
public:
    Widgets::Canvas* UIEffectCanvas() const { return uiEffectCanvas.Get(); }
    Engine::GameObject* ColoringCompleteEffect() const { return coloringCompleteEffect.Get(); }
    Engine::GameObject* ColoringPlayCameraPivotObject() const { return coloringPlayCameraPivotObject.Get(); }
    Engine::Transform* ColoringPlayCameraPivotObjectTransform();
    Touch::MultiFingerGesture* ColoringPlayCameraPivotMultiSet() const {
        return coloringPlayCameraPivotMultiSet.Get();
    }
    Touch::PitchYaw* ColoringPlayCameraPivotPitchYaw() const { return coloringPlayCameraPivotPitchYaw.Get(); }
    Engine::GameObject* ColoringPlayCameraObject() const { return coloringPlayCameraObject.Get(); }
    Engine::Camera* ColoringPlayCamera() const { return coloringPlayCamera.Get(); }
    Engine::Transform* ColoringPlayCameraObjectTransform();
    Touch::CameraZoom* ColoringPlayCameraZoom() const { return coloringPlayCameraZoom.Get(); }

    /// Design-time fields, by the names of the members below.
    void Deserialize(Engine::FieldReader& fields) override;
    /// Hides the completion effect, when the scene has one.
    void Awake() override;

private:
    Engine::Ref<Widgets::Canvas> uiEffectCanvas;
    Engine::Ref<Engine::GameObject> coloringCompleteEffect;
    Engine::Ref<Engine::GameObject> coloringPlayCameraPivotObject;
    Engine::Ref<Engine::Transform> ccoloringPlayCameraPivotObjectTransform;
    Engine::Ref<Touch::MultiFingerGesture> coloringPlayCameraPivotMultiSet;
    Engine::Ref<Touch::PitchYaw> coloringPlayCameraPivotPitchYaw;
    Engine::Ref<Engine::GameObject> coloringPlayCameraObject;
    Engine::Ref<Engine::Camera> coloringPlayCamera;
    Engine::Ref<Engine::Transform> coloringPlayCameraObjectTransform;
    Engine::Ref<Touch::CameraZoom> coloringPlayCameraZoom;
};
