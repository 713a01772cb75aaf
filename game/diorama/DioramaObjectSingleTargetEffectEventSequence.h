#pragma once

#include <optional>
#include <vector>

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

/// A pooled particle effect on the single target, sized after the target's bounds and returned to the pool
/// once it has played. The all-object reveal plays it on every object it reveals.
class DioramaObjectSingleTargetEffectEventSequence : public DioramaEventSequenceBase {
public:
    /// The effect: an object of the scene (kept inactive) whose root carries a particle system; direct
    /// children may carry more.
    Engine::Ref<Engine::GameObject> EffectTemplate;
    /// The object size, in voxels, at which the effect keeps the template's scale.
    unsigned int EffectScaleRatioTargetVoxelCount = 20;
    /// The effect's height above the target's origin, as a share of the target's bounds height.
    float EffectPosRatioY = 0.5f;
    /// World units per voxel of the diorama's objects.
    float DioramaImportScaleRatio = 0.1f;

    /// The effect's play length: the longest duration of the root's and its direct children's systems.
    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    /// Waits `backDuration` seconds, then puts the instance back in the pool, inactive.
    Engine::Routine BackEffectToPool(Engine::Ref<Engine::GameObject> effectObj, float backDuration);

    float EffectDuration() const { return effectDuration_; }
    /// The instances ready for use; none before the first play.
    const std::optional<std::vector<Engine::Ref<Engine::GameObject>>>& EffectPool() const {
        return effectPool_;
    }

    /// Reads "EffectTemplate" (a reference), "EffectScaleRatioTargetVoxelCount", "EffectPosRatioY" and
    /// "DioramaImportScaleRatio".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Engine::GameObject* NewInstance(Engine::Transform* under) const;

    std::optional<std::vector<Engine::Ref<Engine::GameObject>>> effectPool_;
    float effectDuration_ = 0.0f;
};
