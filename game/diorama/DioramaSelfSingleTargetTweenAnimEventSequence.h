#pragma once

#include <string>
#include <vector>

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/tween/TweenAnimation.h"

/// Plays the scene's own tween animations (on the world's root and its active descendants) that carry
/// the sequence's id; initialising kills their tweens without completing them.
class DioramaSelfSingleTargetTweenAnimEventSequence : public DioramaEventSequenceBase {
public:
    std::string TargetTweenAnimId;

    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    /// Reads "TargetTweenAnimId".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::vector<Tween::TweenAnimation*> Matches(VoxelDioramaWorld* world) const;
};
