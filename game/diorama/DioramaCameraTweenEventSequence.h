#pragma once

#include <memory>
#include <vector>

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweener.h"

namespace Touch {
class CameraZoom;
class PitchYaw;
}  // namespace Touch

/// Tweens the diorama camera's yaw, as its record says.
class DioramaCameraTweenEventSequence : public DioramaEventSequenceBase {
public:
    /// The yaw tween's settings.
    struct CameraYawTweenAnim {
        bool Enable = false;
        float Delay = 0.0f;
        float Duration = 1.0f;
        Tween::Ease EaseType = Tween::Ease::OutQuad;
        Tween::LoopType LoopType = Tween::LoopType::Restart;
        int Loops = 1;
        bool IsRelative = true;
        float EndValueFloat = 0.0f;
    };

    CameraYawTweenAnim YawTweenAnim;

    DioramaCameraTweenEventSequence();

    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    /// The yaw tween; nothing without the pivot's pitch-yaw or the camera's zoom, or unless enabled.
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Touch::PitchYaw* ptichYaw, Touch::CameraZoom* cameraZoom);

    /// The yaw tweens it has made.
    const std::vector<std::shared_ptr<Tween::Tweener>>& Tweeners() const { return tweeners_; }

    /// Reads "YawTweenAnim" ({"Enable", "Delay", "Duration", "EaseType", "LoopType", "Loops", "IsRelative",
    /// "EndValueFloat"}).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::vector<std::shared_ptr<Tween::Tweener>> tweeners_;
};
