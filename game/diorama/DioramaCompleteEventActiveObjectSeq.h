/*
 * Declares a sequence whose Initialize and Play are opposites, hiding and showing the same objects
 * of the world.
 */
#pragma once

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

/// Shows the world's complete-event objects, each after its own delay; initialising hides them.
class DioramaCompleteEventActiveObjectSeq : public DioramaEventSequenceBase {
public:
    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

private:
    // Static with parameters by value, so the coroutine keeps its own delay and reference and does
    // not rely on the list entry after Play returns.
    static Engine::Routine ShowAfter(float delay, Engine::Ref<Engine::GameObject> activeObject);
};
