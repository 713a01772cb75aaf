#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

/// A colouring-scene component that holds the camera-reset tween's setting; the camera moves do not read
/// it (they use their callers' durations and the tween facility's default ease).
class CameraResetCondition : public Engine::Component {
public:
    float cameraResetTweenDuration = 1.0f;
    Tween::Ease cameraResetTweenEaseFunc = Tween::Ease::InOutQuad;

    /// Design-time fields: "cameraResetTweenDuration" (seconds), "cameraResetTweenEaseFunc" (an ease name).
    void Deserialize(Engine::FieldReader& fields) override;
};
