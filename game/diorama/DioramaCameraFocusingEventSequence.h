#pragma once

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Ease.h"

/// Moves, turns and zooms the diorama camera onto the single target; once the tweens are done the pivot
/// goes back to the world origin and the camera is moved so that the target stays where it is on screen.
class DioramaCameraFocusingEventSequence : public DioramaEventSequenceBase {
public:
    float FocusingDuration = 0.5f;
    Tween::Ease EaseFunc = Tween::Ease::InOutQuad;
    float YawOffset = -45.0f;
    bool UsePivotPitchOffsetFromThemeControlCamera = false;
    float PitchOffset = 45.0f;

    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    /// Waits the focusing, then re-bases the pivot on the world origin.
    static Engine::Routine RestoreTransform(Engine::Ref<DioramaCameraFocusingEventSequence> self,
                                            Engine::Ref<VoxelDioramaWorld> voxelDioramaWorld,
                                            Engine::Ref<Engine::GameObject> optionalSingleTargetObject);

    /// Reads the five fields under their names ("EaseFunc" by name or number).
    void Deserialize(Engine::FieldReader& fields) override;
};
