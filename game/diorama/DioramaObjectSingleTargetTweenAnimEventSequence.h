#pragma once

#include <vector>

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenAnimation.h"

/// Copies template tween animations onto the single target only and starts them; a copy animates the
/// target when its template's target-is-self flag is on.
class DioramaObjectSingleTargetTweenAnimEventSequence : public DioramaEventSequenceBase {
public:
    std::vector<Engine::Ref<Tween::TweenAnimation>> TweenAnimations;

    DioramaObjectSingleTargetTweenAnimEventSequence();

    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;
    void Stop() override;
    void Ended() override;

    void PlayImmediately(Engine::GameObject* targetObject);

    /// Reads "TweenAnimations" (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::vector<Engine::Ref<Tween::TweenAnimation>> tweenAnimCaches_;
};
