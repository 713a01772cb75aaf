/*
 * Does the copying without any state of its own: the caller owns the scratch list and may reuse it
 * from call to call, since its old contents are dropped first. Empty template references are
 * skipped.
 */
#include "game/diorama/DioramaTweenTemplateCopy.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void DioramaTweenTemplateCopy::Copy(const std::vector<Engine::Ref<Tween::TweenAnimation>>& templates,
                                    Engine::GameObject& target, TargetRule rule,
                                    std::vector<Engine::Ref<Tween::TweenAnimation>>& caches) {
    caches.clear();
    for (Tween::TweenAnimation* own : target.GetComponents<Tween::TweenAnimation>())
        caches.emplace_back(own);
    for (const auto& source : templates) {
        if (!source)
            continue;
        Tween::TweenAnimation* same = nullptr;
        for (const auto& cached : caches) {
            if (cached && cached->Id() == source->Id()) {
                same = cached.Get();
                break;
            }
        }
        // With two templates of id "fade" and a bare object, the first adds a component and the
        // second lands here, so one component results.
        if (same) {
            same->CreateTween();
            continue;
        }
        auto* copy = target.AddComponent<Tween::TweenAnimation>();
        copy->Settings() = source->Settings();
        copy->SetAutoKill(true);
        copy->SetAutoPlay(true);
        switch (rule) {
            case TargetRule::ObjectTransform:
                copy->SetTarget(target.GetTransform());
                break;
            case TargetRule::TemplateTargetIsSelf:
                copy->SetTargetIsSelf(source->GetTargetIsSelf());
                // The target is set only when the flag is on; otherwise just the flag is carried
                // over.
                if (source->GetTargetIsSelf())
                    copy->SetTarget(copy->GetTransform());
                break;
        }
        caches.emplace_back(copy);
    }
}
