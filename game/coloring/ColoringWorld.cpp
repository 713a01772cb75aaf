/*
 * Gives other code the camera rig and effect objects that a scene has wired up. Deserialize fills
 * the references, Awake relies on them to hide the completion effect, and the two transform
 * getters complete a reference that the scene left empty.
 */
#include "game/coloring/ColoringWorld.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/MultiFingerGesture.h"
#include "platform/touch/PitchYaw.h"
#include "platform/widgets/Canvas.h"

REGISTER_COMPONENT(ColoringWorld)

Engine::Transform* ColoringWorld::ColoringPlayCameraPivotObjectTransform() {
    // A transform set in the scene wins. Otherwise it is taken from the pivot object and kept for
    // later calls; without a pivot object the result is null and the next call tries again.
    if (!ccoloringPlayCameraPivotObjectTransform) {
        if (Engine::GameObject* pivot = coloringPlayCameraPivotObject.Get())
            ccoloringPlayCameraPivotObjectTransform = pivot->GetTransform();
    }
    return ccoloringPlayCameraPivotObjectTransform.Get();
}

Engine::Transform* ColoringWorld::ColoringPlayCameraObjectTransform() {
    if (!coloringPlayCameraObjectTransform) {
        if (Engine::GameObject* camera = coloringPlayCameraObject.Get())
            coloringPlayCameraObjectTransform = camera->GetTransform();
    }
    return coloringPlayCameraObjectTransform.Get();
}

void ColoringWorld::Awake() {
    // Hides the effect whatever active state the scene was saved with.
    if (Engine::GameObject* effect = coloringCompleteEffect.Get())
        effect->SetActive(false);
}

void ColoringWorld::Deserialize(Engine::FieldReader& fields) {
    fields.Read("uiEffectCanvas", uiEffectCanvas);
    fields.Read("coloringCompleteEffect", coloringCompleteEffect);
    fields.Read("coloringPlayCameraPivotObject", coloringPlayCameraPivotObject);
    // The double c belongs to the stored name and must match it letter for letter.
    fields.Read("ccoloringPlayCameraPivotObjectTransform", ccoloringPlayCameraPivotObjectTransform);
    fields.Read("coloringPlayCameraPivotMultiSet", coloringPlayCameraPivotMultiSet);
    fields.Read("coloringPlayCameraPivotPitchYaw", coloringPlayCameraPivotPitchYaw);
    fields.Read("coloringPlayCameraObject", coloringPlayCameraObject);
    fields.Read("coloringPlayCamera", coloringPlayCamera);
    fields.Read("coloringPlayCameraObjectTransform", coloringPlayCameraObjectTransform);
    fields.Read("coloringPlayCameraZoom", coloringPlayCameraZoom);
}
