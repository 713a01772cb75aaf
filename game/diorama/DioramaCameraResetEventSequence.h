#pragma once

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"

namespace Engine {
class Camera;
}
namespace Touch {
class CameraZoom;
class PitchYaw;
}  // namespace Touch

/// Tweens the diorama camera back to the world's start pose: zoom, yaw and pitch by default, the pivot's and
/// the camera's positions when asked.
class DioramaCameraResetEventSequence : public DioramaEventSequenceBase {
public:
    float Delay = 0.0f;
    float CameraResetTweenDuration = 1.0f;
    Tween::Ease CameraResetTweenEaseFunc = Tween::Ease::InOutQuad;
    bool CameraZoomToMin = false;
    bool CameraZoomToMax = false;
    bool CameraZoomToInitial = true;
    bool CameraYawToInitial = true;
    bool CameraPitchToInitial = true;
    bool CameraPivotToInitial = false;
    bool CameraMoveToInitial = false;

    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    /// The tweens towards that pose; nothing without the pivot, its pitch-yaw or the camera's zoom.
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::Vector3 initialControlCameraPivotPos, Engine::Vector3 initialControlCameraMovePos,
              float initialControlCameraPivotYaw, float initialControlCameraPivotPitch,
              float initialControlCameraZoom, Engine::Camera* targetControlCamera,
              Engine::GameObject* targetControlCameraPivot, Touch::PitchYaw* pitchYaw,
              Touch::CameraZoom* cameraZoom);

    /// Reads the fields under their names ("CameraResetTweenEaseFunc" by name or number).
    void Deserialize(Engine::FieldReader& fields) override;
};
