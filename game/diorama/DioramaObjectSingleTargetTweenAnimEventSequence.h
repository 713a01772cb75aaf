#pragma once

#include "game/diorama/DioramaTweenCopyEventSequenceBase.h"

/// Copies template tween animations onto the single target only and starts them; a copy animates the
/// target when its template's target-is-self flag is on.
class DioramaObjectSingleTargetTweenAnimEventSequence : public DioramaTweenCopyEventSequenceBase {
public:
    DioramaObjectSingleTargetTweenAnimEventSequence();

    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;
};
