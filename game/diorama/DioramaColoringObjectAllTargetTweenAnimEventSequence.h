#pragma once

#include <vector>

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenAnimation.h"

/// Copies template tween animations onto the single target, or, without one, onto every object under the
/// world's root, and starts them.
class DioramaColoringObjectAllTargetTweenAnimEventSequence : public DioramaEventSequenceBase {
public:
    /// The templates: tween-animation components of the scene (on an inactive object, so they never run).
    std::vector<Engine::Ref<Tween::TweenAnimation>> TweenAnimations;

    DioramaColoringObjectAllTargetTweenAnimEventSequence();

    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;
    void Stop() override;
    void Ended() override;

    /// Copies the templates onto one object and starts them.
    void PlayImmediately(Engine::GameObject* targetObject);

    /// Reads "TweenAnimations" (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    std::vector<Engine::Ref<Tween::TweenAnimation>> tweenAnimCaches;
};
