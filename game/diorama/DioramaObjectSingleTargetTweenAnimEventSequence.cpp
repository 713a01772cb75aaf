/*
 * Registers the sequence and passes the optional single target straight to the base's immediate
 * play; the event step and the world are ignored, and the constructor fixes the base's target
 * rule.
 */
#include "game/diorama/DioramaObjectSingleTargetTweenAnimEventSequence.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(DioramaObjectSingleTargetTweenAnimEventSequence)

DioramaObjectSingleTargetTweenAnimEventSequence::DioramaObjectSingleTargetTweenAnimEventSequence()
    : DioramaTweenCopyEventSequenceBase(TargetRule::TemplateTargetIsSelf) {}

void DioramaObjectSingleTargetTweenAnimEventSequence::Play(DioramaEventStep*, VoxelDioramaWorld*,
                                                           Engine::GameObject* optionalSingleTargetObject) {
    PlayImmediately(optionalSingleTargetObject);
}
