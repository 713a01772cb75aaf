/*
 * Chooses the objects and leaves the copying and starting of tweens to PlayImmediately of the
 * base, called once per object.
 */
#include "game/diorama/DioramaColoringObjectAllTargetTweenAnimEventSequence.h"

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(DioramaColoringObjectAllTargetTweenAnimEventSequence)

DioramaColoringObjectAllTargetTweenAnimEventSequence::DioramaColoringObjectAllTargetTweenAnimEventSequence()
    : DioramaTweenCopyEventSequenceBase(TargetRule::ObjectTransform) {}

void DioramaColoringObjectAllTargetTweenAnimEventSequence::Play(
    DioramaEventStep*, VoxelDioramaWorld* voxelDioramaWorld, Engine::GameObject* optionalSingleTargetObject) {
    // Comes before the world checks, so a single target is played even without a world.
    if (optionalSingleTargetObject) {
        PlayImmediately(optionalSingleTargetObject);
        return;
    }
    if (!voxelDioramaWorld || !voxelDioramaWorld->ObjectInfo.ObjectRoot() || TweenAnimations.empty())
        return;
    // The loop walks a local list and skips transforms that no longer exist.
    const auto transforms = voxelDioramaWorld->ObjectInfo.CachedDioramaObjectTransforms();
    for (const auto& t : transforms) {
        if (t)
            PlayImmediately(t->GetGameObject());
    }
}
