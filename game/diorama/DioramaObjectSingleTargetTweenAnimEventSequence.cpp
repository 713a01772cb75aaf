#include "game/diorama/DioramaObjectSingleTargetTweenAnimEventSequence.h"

#include "game/diorama/DioramaTweenTemplateCopy.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(DioramaObjectSingleTargetTweenAnimEventSequence)

DioramaObjectSingleTargetTweenAnimEventSequence::DioramaObjectSingleTargetTweenAnimEventSequence() {
    tweenAnimCaches_.reserve(4);
}

void DioramaObjectSingleTargetTweenAnimEventSequence::Initialize(DioramaEventStep*, VoxelDioramaWorld*) {}

void DioramaObjectSingleTargetTweenAnimEventSequence::Play(DioramaEventStep*, VoxelDioramaWorld*,
                                                           Engine::GameObject* optionalSingleTargetObject) {
    PlayImmediately(optionalSingleTargetObject);
}

void DioramaObjectSingleTargetTweenAnimEventSequence::Stop() {}

void DioramaObjectSingleTargetTweenAnimEventSequence::Ended() {}

void DioramaObjectSingleTargetTweenAnimEventSequence::PlayImmediately(Engine::GameObject* targetObject) {
    if (targetObject)
        DioramaTweenTemplateCopy::Copy(TweenAnimations, *targetObject,
                                       DioramaTweenTemplateCopy::TargetRule::TemplateTargetIsSelf,
                                       tweenAnimCaches_);
}

void DioramaObjectSingleTargetTweenAnimEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("TweenAnimations", TweenAnimations);
}
