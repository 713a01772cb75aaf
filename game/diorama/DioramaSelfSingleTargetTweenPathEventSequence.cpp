/*
 * Drives tween paths found by id under the world's root, looked up anew at each call. Both entry
 * points split the matches by orientation: a path with another orientation than ToPath is run
 * through its own component, while a ToPath one needs a tween built here from the component's
 * settings and the object's colouring metadata.
 */
#include "game/diorama/DioramaSelfSingleTargetTweenPathEventSequence.h"

#include "game/diorama/DioramaColoringObjectMetaData.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/tween/Tweens.h"

REGISTER_COMPONENT(DioramaSelfSingleTargetTweenPathEventSequence)

std::vector<Tween::TweenPath*> DioramaSelfSingleTargetTweenPathEventSequence::Matches(
    VoxelDioramaWorld* world) const {
    std::vector<Tween::TweenPath*> out;
    Engine::GameObject* root = world ? world->ObjectInfo.ObjectRoot() : nullptr;
    // Without an id nothing matches, so paths left without an id are not started by accident.
    if (TargetTweenPathId.empty() || !root)
        return out;
    for (Tween::TweenPath* path : root->GetComponentsInChildren<Tween::TweenPath>()) {
        if (path->Id() == TargetTweenPathId)
            out.push_back(path);
    }
    return out;
}

void DioramaSelfSingleTargetTweenPathEventSequence::Initialize(DioramaEventStep*,
                                                               VoxelDioramaWorld* voxelDioramaWorld) {
    for (Tween::TweenPath* path : Matches(voxelDioramaWorld)) {
        if (path->Orientation() != Tween::PathOrientation::ToPath) {
            path->Play();
        } else if (path->GetComponent<DioramaColoringObjectMetaData>()) {
            // Play keeps no handle to the tween it builds, so that tween is reached through the
            // transform it moves.
            Tween::Tweens::Kill(path->GetTransform(), false);
        }
    }
}

void DioramaSelfSingleTargetTweenPathEventSequence::Play(DioramaEventStep*,
                                                         VoxelDioramaWorld* voxelDioramaWorld,
                                                         Engine::GameObject*) {
    for (Tween::TweenPath* path : Matches(voxelDioramaWorld)) {
        if (path->Orientation() != Tween::PathOrientation::ToPath) {
            path->Play();
            continue;
        }
        auto* meta = path->GetComponent<DioramaColoringObjectMetaData>();
        // The front direction comes from the metadata, so a ToPath object without it gets no
        // tween.
        if (!meta)
            continue;
        auto tween = Tween::Tweens::Path(path->GetTransform(), path->Waypoints(), path->Duration(),
                                         path->GetPathType(), path->GetPathMode());
        tween->SetLookAt(path->LookAhead(), meta->GetForwadDirection(), Engine::Vector3(0.0f, 1.0f, 0.0f));
        // The new tween knows nothing of the component, so loops, delay and ease are carried over
        // by hand.
        tween->SetLoops(path->Loops(), path->GetLoopType())
            .SetDelay(path->Delay())
            .SetEase(path->GetEaseType());
    }
}

void DioramaSelfSingleTargetTweenPathEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("TargetTweenPathId", TargetTweenPathId);
}
