#pragma once

#include <string>
#include <vector>

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/tween/TweenPath.h"

/// Plays the scene's own tween paths (on the world's root and its active descendants) that carry the
/// sequence's id. A path oriented to the path on an object with colouring metadata gets a new path tween
/// that looks ahead along the object's front; every other match plays the path component's own tween.
class DioramaSelfSingleTargetTweenPathEventSequence : public DioramaEventSequenceBase {
public:
    std::string TargetTweenPathId;

    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    /// Reads "TargetTweenPathId".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::vector<Tween::TweenPath*> Matches(VoxelDioramaWorld* world) const;
};
