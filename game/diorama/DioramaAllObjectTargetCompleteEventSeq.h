#pragma once

#include <vector>

#include "game/diorama/DioramaColoringObjectAllTargetTweenAnimEventSequence.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

class DioramaObjectSingleTargetEffectEventSequence;

/// The all-object reveal: brings the colouring objects back one at a time, the one nearest the middle of
/// the screen first (looking in the middle third, then two thirds, then the whole screen), each with the
/// template tweens and the effect, and then fades the structures in and gives them their own materials.
/// When a pass finds no object on screen, the remaining one nearest the screen's middle is revealed, so the
/// reveal always ends.
class DioramaAllObjectTargetCompleteEventSeq : public DioramaColoringObjectAllTargetTweenAnimEventSequence {
public:
    /// Spread over the step's objects when the step's duration is not automatic.
    float Duration = 4.0f;
    /// Length of the structures' fade.
    float TargetStructureCompleteDuration = 1.0f;
    Engine::Ref<DioramaObjectSingleTargetEffectEventSequence> completeEffectSequence;

    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    /// Ascending by the squared distance of the object's bounds centre from the camera pivot: 1 when a's is
    /// larger, -1 when smaller, 0 when equal.
    int SortObjectTransforms(Engine::Transform* a, Engine::Transform* b) const;
    /// Fades the shared not-coloured material's "_AlbedoTextureBlendRate" to 1 over `duration`, waits 1 s
    /// and gives the structures their own materials.
    Engine::Routine SetColoringCompleteStateDuration(
        std::vector<Engine::Ref<Engine::Transform>> sortedStructrueObjectTransforms, float duration);

    /// The objects still to reveal, and the structures, of the running reveal.
    const std::vector<Engine::Ref<Engine::Transform>>& SortedColoringObjectTransforms() const {
        return sortedColoringObjectTransforms_;
    }
    const std::vector<Engine::Ref<Engine::Transform>>& SortedStructureObjectTransforms() const {
        return sortedStructrueObjectTransforms_;
    }

    /// Reads the template fields, "Duration", "TargetStructureCompleteDuration" and "completeEffectSequence"
    /// (a reference).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    static Engine::Routine PlayRoutine(Engine::Ref<DioramaAllObjectTargetCompleteEventSeq> self,
                                       Engine::Ref<DioramaEventStep> step,
                                       Engine::Ref<VoxelDioramaWorld> world);
    static Engine::Routine FadeRoutine(Engine::Ref<DioramaAllObjectTargetCompleteEventSeq> self,
                                       std::vector<Engine::Ref<Engine::Transform>> structures,
                                       float duration);
    /// The object to reveal next, or null when none remains.
    Engine::Transform* ChooseNext(VoxelDioramaWorld& world) const;
    void Reveal(Engine::Transform& chosen, DioramaEventStep* step, VoxelDioramaWorld& world);

    Engine::Ref<VoxelDioramaWorld> voxelDioramaWorld_;
    std::vector<Engine::Ref<Engine::Transform>> sortedColoringObjectTransforms_;
    std::vector<Engine::Ref<Engine::Transform>> sortedStructrueObjectTransforms_;
};
