#include "game/diorama/DioramaColoringObjectAllTargetTweenAnimEventSequence.h"

#include "game/diorama/DioramaTweenTemplateCopy.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(DioramaColoringObjectAllTargetTweenAnimEventSequence)

DioramaColoringObjectAllTargetTweenAnimEventSequence::DioramaColoringObjectAllTargetTweenAnimEventSequence() {
    tweenAnimCaches.reserve(4);
}

void DioramaColoringObjectAllTargetTweenAnimEventSequence::Initialize(DioramaEventStep*, VoxelDioramaWorld*) {
}

void DioramaColoringObjectAllTargetTweenAnimEventSequence::Play(
    DioramaEventStep*, VoxelDioramaWorld* voxelDioramaWorld, Engine::GameObject* optionalSingleTargetObject) {
    if (optionalSingleTargetObject) {
        PlayImmediately(optionalSingleTargetObject);
        return;
    }
    if (!voxelDioramaWorld || !voxelDioramaWorld->ObjectInfo.ObjectRoot() || TweenAnimations.empty())
        return;
    const auto transforms = voxelDioramaWorld->ObjectInfo.CachedDioramaObjectTransforms();
    for (const auto& t : transforms) {
        if (t)
            PlayImmediately(t->GetGameObject());
    }
}

void DioramaColoringObjectAllTargetTweenAnimEventSequence::Stop() {}

void DioramaColoringObjectAllTargetTweenAnimEventSequence::Ended() {}

void DioramaColoringObjectAllTargetTweenAnimEventSequence::PlayImmediately(Engine::GameObject* targetObject) {
    if (targetObject)
        DioramaTweenTemplateCopy::Copy(TweenAnimations, *targetObject,
                                       DioramaTweenTemplateCopy::TargetRule::ObjectTransform,
                                       tweenAnimCaches);
}

void DioramaColoringObjectAllTargetTweenAnimEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("TweenAnimations", TweenAnimations);
}
