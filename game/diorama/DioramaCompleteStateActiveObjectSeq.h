#pragma once

#include "game/diorama/DioramaEventSequenceBase.h"

/// Shows the world's complete-state objects; initialising hides them. In the completed-state list it keeps
/// them hidden until the diorama is completed and shows them whenever a completed diorama is entered.
class DioramaCompleteStateActiveObjectSeq : public DioramaEventSequenceBase {
public:
    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;
};
