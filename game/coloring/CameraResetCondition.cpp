/*
 * Fills the camera-reset tween's duration and ease from the component's design-time fields.
 */
#include "game/coloring/CameraResetCondition.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(CameraResetCondition)

void CameraResetCondition::Deserialize(Engine::FieldReader& fields) {
    fields.Read("cameraResetTweenDuration", cameraResetTweenDuration);
    std::string ease;
    fields.Read("cameraResetTweenEaseFunc", ease);
    // An empty name keeps the InOutQuad default silently; an unknown one keeps it too but reports
    // an error.
    if (ease.empty())
        return;
    if (auto parsed = Tween::ParseEase(ease)) {
        cameraResetTweenEaseFunc = *parsed;
    } else {
        fields.Error("cameraResetTweenEaseFunc", "unknown ease '" + ease + "'");
    }
}
