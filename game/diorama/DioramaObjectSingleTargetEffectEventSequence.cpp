/*
 * Plays a particle effect on one target, using instances kept in `effectPool_`. Initialize must
 * run first, because it finds the effect's length, and Play does nothing while that is 0. Play
 * fills the pool, takes one instance, fits it to the target and starts a routine that puts it back
 * after the effect's length. Instances are parented to their targets, so one can be destroyed with
 * its target, and the code checks for that before reusing or returning it.
 */
#include "game/diorama/DioramaObjectSingleTargetEffectEventSequence.h"

#include <algorithm>
#include <cmath>

#include "game/diorama/DioramaEventStep.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

REGISTER_COMPONENT(DioramaObjectSingleTargetEffectEventSequence)

namespace {

Engine::Routine ReturnAfter(Engine::Ref<DioramaObjectSingleTargetEffectEventSequence> self,
                            Engine::Ref<Engine::GameObject> effectObj, float backDuration,
                            std::optional<std::vector<Engine::Ref<Engine::GameObject>>>& pool) {
    co_await Engine::WaitForSeconds(backDuration);
    // `pool` refers to a member of the sequence, so it must not be touched before `self` has been
    // tested. An effect destroyed with its target is not put back.
    if (!self || !effectObj)
        co_return;
    // BackEffectToPool is public and can run before a play has made the pool.
    if (!pool)
        pool.emplace();
    pool->push_back(effectObj);
    effectObj->SetActive(false);
}

}  // namespace

void DioramaObjectSingleTargetEffectEventSequence::Initialize(DioramaEventStep*, VoxelDioramaWorld*) {
    Engine::GameObject* effect = EffectTemplate.Get();
    auto* root = effect ? effect->GetComponent<Engine::ParticleSystem>() : nullptr;
    if (!root)
        return;
    // With 1.0 s on the root and 1.5 s and 0.8 s on two direct children, the length becomes 1.5 s.
    effectDuration_ = root->Main().duration;
    // Only the direct children count; deeper ones are not looked at.
    for (const auto& child : effect->Children()) {
        if (auto* system = child->GetComponent<Engine::ParticleSystem>())
            effectDuration_ = std::max(effectDuration_, system->Main().duration);
    }
}

Engine::GameObject* DioramaObjectSingleTargetEffectEventSequence::NewInstance(
    Engine::Transform* under) const {
    Engine::GameObject* instance = Engine::Instantiate(EffectTemplate.Get(), under);
    // Play later sets the local position and scale but no rotation, so the rotation has its start
    // here.
    if (instance)
        instance->GetTransform()->SetPositionAndRotation(Engine::Vector3::Zero(),
                                                         Engine::Quaternion::Identity());
    return instance;
}

void DioramaObjectSingleTargetEffectEventSequence::Play(DioramaEventStep* parentDioramaEventStep,
                                                        VoxelDioramaWorld* voxelDioramaWorld,
                                                        Engine::GameObject* optionalSingleTargetObject) {
    Engine::GameObject* target = optionalSingleTargetObject;
    Engine::GameObject* effect = EffectTemplate.Get();
    auto* renderer = target ? target->GetComponent<Engine::Renderer>() : nullptr;
    // The renderer is needed for the bounds that size the effect; a target without one gets no
    // effect.
    if (effectDuration_ == 0.0f || !target || !effect || !renderer ||
        !effect->GetComponent<Engine::ParticleSystem>())
        return;
    const float d = parentDioramaEventStep ? parentDioramaEventStep->StepDuration() : 0.0f;
    const auto& names = voxelDioramaWorld ? voxelDioramaWorld->ObjectInfo.ColoringObjectNames : std::nullopt;
    const std::size_t c = names ? names->size() : 0;
    // Enough for the effects alive at once while the reveal plays them one interval apart, and one more.
    std::size_t capacity = 1;
    // A 1.5 s effect in a 3 s step with 12 names has an interval of 0.25 s, so 6 effects overlap
    // and the capacity is 7. Without a duration or names it stays 1, which also avoids dividing by
    // 0.
    if (d > 0.0f && c > 0)
        capacity = static_cast<std::size_t>(std::ceil(effectDuration_ / (d / static_cast<float>(c)))) + 1;

    Engine::Transform* under = target->GetTransform();
    if (!effectPool_) {
        effectPool_.emplace();
        effectPool_->reserve(capacity);
    }
    // Instances go with the target they were last parented under.
    std::erase_if(*effectPool_, [](const auto& o) { return !o; });
    // Only idle instances count, as a playing one is outside the pool. With a capacity of 7, the
    // first play makes 7 and takes 1; a second play during the first finds 6 and makes 1 more.
    while (effectPool_->size() < capacity) {
        Engine::GameObject* instance = NewInstance(under);
        if (!instance)
            return;
        instance->SetActive(false);
        effectPool_->emplace_back(instance);
    }
    Engine::GameObject* instance = nullptr;
    if (!effectPool_->empty()) {
        // Destroyed entries were erased above, so this one still exists.
        instance = effectPool_->back().Get();
        effectPool_->pop_back();
        // The instance may still hang under an earlier target. It has to move before the local
        // position and scale are set, since those are relative to the parent.
        instance->GetTransform()->SetParent(under, true);
    } else {
        instance = NewInstance(under);
        if (!instance)
            return;
    }
    const Engine::Vector3 size = renderer->GetBounds().Size();
    const float largest = std::max({size.x, size.y, size.z});
    Engine::Transform* t = instance->GetTransform();
    t->SetLocalPosition(Engine::Vector3(0.0f, size.y * EffectPosRatioY, 0.0f));
    // Starts from the template's scale, not the instance's, so reuse does not multiply earlier
    // factors. With the default fields, bounds of 4 x 6 x 3 give 6 / (0.1 x 20) = 3 times the
    // template's scale, and the effect sits at a local height of 3.
    t->SetLocalScale(
        effect->GetTransform()->LocalScale() *
        (largest / (DioramaImportScaleRatio * static_cast<float>(EffectScaleRatioTargetVoxelCount))));
    // Switched on only after it has been placed and scaled, so it does not show with the fit of
    // its previous target.
    instance->SetActive(true);
    StartCoroutine(BackEffectToPool(instance, effectDuration_));
}

Engine::Routine DioramaObjectSingleTargetEffectEventSequence::BackEffectToPool(
    Engine::Ref<Engine::GameObject> effectObj, float backDuration) {
    // The Ref made from `this` is what guards the pool reference during the wait.
    return ReturnAfter(this, std::move(effectObj), backDuration, effectPool_);
}

void DioramaObjectSingleTargetEffectEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("EffectTemplate", EffectTemplate);
    // Read as a signed number so that a negative entry can be told apart; cast directly, -1 would
    // become a huge count. On such an entry the error is reported and the count keeps its former
    // value, 20 by default.
    int voxels = static_cast<int>(EffectScaleRatioTargetVoxelCount);
    fields.Read("EffectScaleRatioTargetVoxelCount", voxels);
    if (voxels >= 0) {
        EffectScaleRatioTargetVoxelCount = static_cast<unsigned int>(voxels);
    } else {
        fields.Error("EffectScaleRatioTargetVoxelCount", "expected a count of 0 or more");
    }
    fields.Read("EffectPosRatioY", EffectPosRatioY);
    fields.Read("DioramaImportScaleRatio", DioramaImportScaleRatio);
}
