/*
 * Walks the templates and, for each, either restarts the component of the same id on the target
 * object or adds a configured one. The scratch list is a member, so calls on one sequence share it
 * and it must be refilled at the start of each.
 */
#include "game/diorama/DioramaTweenCopyEventSequenceBase.h"

#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

DioramaTweenCopyEventSequenceBase::DioramaTweenCopyEventSequenceBase(TargetRule rule) : rule_(rule) {
    tweenAnimCaches_.reserve(4);
}

void DioramaTweenCopyEventSequenceBase::PlayImmediately(Engine::GameObject* targetObject) {
    if (!targetObject)
        return;
    // Entries left from the previous object would otherwise match by id, and this object would get
    // no component.
    tweenAnimCaches_.clear();
    for (Tween::TweenAnimation* own : targetObject->GetComponents<Tween::TweenAnimation>())
        tweenAnimCaches_.emplace_back(own);
    for (const auto& source : TweenAnimations) {
        if (!source)
            continue;
        Tween::TweenAnimation* same = nullptr;
        for (const auto& cached : tweenAnimCaches_) {
            if (cached && cached->Id() == source->Id()) {
                same = cached.Get();
                break;
            }
        }
        if (same) {
            same->CreateTween();
            continue;
        }
        auto* copy = targetObject->AddComponent<Tween::TweenAnimation>();
        // The settings go in before the setters below, which then have the last word on auto-kill,
        // auto-play and target.
        copy->Settings() = source->Settings();
        copy->SetAutoKill(true);
        copy->SetAutoPlay(true);
        switch (rule_) {
            case TargetRule::ObjectTransform:
                copy->SetTarget(targetObject->GetTransform());
                break;
            case TargetRule::TemplateTargetIsSelf:
                copy->SetTargetIsSelf(source->GetTargetIsSelf());
                if (source->GetTargetIsSelf())
                    copy->SetTarget(copy->GetTransform());
                break;
        }
        tweenAnimCaches_.emplace_back(copy);
    }
}

void DioramaTweenCopyEventSequenceBase::Deserialize(Engine::FieldReader& fields) {
    fields.Read("TweenAnimations", TweenAnimations);
}
