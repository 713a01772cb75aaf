#pragma once

#include "game/diorama/DioramaTweenCopyEventSequenceBase.h"

/// Copies template tween animations onto the single target, or, without one, onto every object under the
/// world's root, and starts them; a copy animates the object's transform.
class DioramaColoringObjectAllTargetTweenAnimEventSequence : public DioramaTweenCopyEventSequenceBase {
public:
    DioramaColoringObjectAllTargetTweenAnimEventSequence();

    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;
};
