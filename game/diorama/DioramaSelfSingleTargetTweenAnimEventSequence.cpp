/*
 * Looks the tween animations up by id at each call and acts on them at once; no list of matches is
 * kept, so objects added to the scene later are found too. Initialize stops what may still be
 * running, and Play starts the same set again. The step and the single target object passed in are
 * ignored.
 */
#include "game/diorama/DioramaSelfSingleTargetTweenAnimEventSequence.h"

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(DioramaSelfSingleTargetTweenAnimEventSequence)

std::vector<Tween::TweenAnimation*> DioramaSelfSingleTargetTweenAnimEventSequence::Matches(
    VoxelDioramaWorld* world) const {
    std::vector<Tween::TweenAnimation*> out;
    Engine::GameObject* root = world ? world->ObjectInfo.ObjectRoot() : nullptr;
    // An empty id ends here, or it would match the animations that have no id of their own.
    if (TargetTweenAnimId.empty() || !root)
        return out;
    for (Tween::TweenAnimation* anim : root->GetComponentsInChildren<Tween::TweenAnimation>()) {
        if (anim->Id() == TargetTweenAnimId)
            out.push_back(anim);
    }
    return out;
}

void DioramaSelfSingleTargetTweenAnimEventSequence::Initialize(DioramaEventStep*,
                                                               VoxelDioramaWorld* voxelDioramaWorld) {
    for (Tween::TweenAnimation* anim : Matches(voxelDioramaWorld))
        anim->Kill();
}

void DioramaSelfSingleTargetTweenAnimEventSequence::Play(DioramaEventStep*,
                                                         VoxelDioramaWorld* voxelDioramaWorld,
                                                         Engine::GameObject*) {
    for (Tween::TweenAnimation* anim : Matches(voxelDioramaWorld)) {
        // A tween is made only where there is none; an existing one is played on, not rebuilt.
        if (!anim->GetTween())
            anim->CreateTween();
        anim->Play();
    }
}

void DioramaSelfSingleTargetTweenAnimEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("TargetTweenAnimId", TargetTweenAnimId);
}
