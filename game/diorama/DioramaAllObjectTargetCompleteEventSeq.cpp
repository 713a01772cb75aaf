/*
 * Plays the reveal of a whole diorama as two coroutines. The first sorts the world's objects into
 * colouring objects and structures, then takes one colouring object off its list per interval
 * until the list is empty. It then starts the second, which fades the shared material and
 * completes the structures. Both are static and hold `Ref`s, so after a wait they can tell whether
 * an object they need has gone. The sorted lists are members, shared by the choosing and revealing
 * steps.
 */
#include "game/diorama/DioramaAllObjectTargetCompleteEventSeq.h"

#include <algorithm>
#include <limits>

#include "game/diorama/DioramaEventStep.h"
#include "game/diorama/DioramaObjectSingleTargetEffectEventSequence.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

REGISTER_COMPONENT(DioramaAllObjectTargetCompleteEventSeq)

namespace {

constexpr const char* BlendRateProperty = "_AlbedoTextureBlendRate";

/// The centre of the object's renderer bounds; its position when it has no renderer.
Engine::Vector3 BoundsCentre(const Engine::Transform& t) {
    // The bounds are preferred because an object's position is its pivot, which can lie away from
    // what is drawn.
    if (auto* renderer = t.GetComponent<Engine::Renderer>())
        return renderer->GetBounds().center;
    return t.Position();
}

// A missing list holds no name.
bool Holds(const std::optional<std::vector<std::string>>& names, const std::string& name) {
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

}  // namespace

void DioramaAllObjectTargetCompleteEventSeq::Initialize(DioramaEventStep* parentDioramaEventStep,
                                                        VoxelDioramaWorld* voxelDioramaWorld) {
    if (completeEffectSequence)
        completeEffectSequence->Initialize(parentDioramaEventStep, voxelDioramaWorld);
}

void DioramaAllObjectTargetCompleteEventSeq::Play(DioramaEventStep* parentDioramaEventStep,
                                                  VoxelDioramaWorld* voxelDioramaWorld, Engine::GameObject*) {
    // The single target is ignored, since this sequence takes its objects from the world.
    StartCoroutine(PlayRoutine(this, parentDioramaEventStep, voxelDioramaWorld));
}

int DioramaAllObjectTargetCompleteEventSeq::SortObjectTransforms(Engine::Transform* a,
                                                                 Engine::Transform* b) const {
    // Without a world or a camera pivot the distances are taken from this default vector.
    // `PlayRoutine` stores the world before it sorts, so the pivot is found there.
    Engine::Vector3 pivot;
    if (voxelDioramaWorld_ && voxelDioramaWorld_->ControlCameraPivot())
        pivot = voxelDioramaWorld_->ControlCameraPivot()->GetTransform()->Position();
    const float da = (BoundsCentre(*a) - pivot).SqrMagnitude();
    const float db = (BoundsCentre(*b) - pivot).SqrMagnitude();
    return da > db ? 1 : da < db ? -1 : 0;
}

Engine::Routine DioramaAllObjectTargetCompleteEventSeq::PlayRoutine(
    Engine::Ref<DioramaAllObjectTargetCompleteEventSeq> self, Engine::Ref<DioramaEventStep> step,
    Engine::Ref<VoxelDioramaWorld> world) {
    if (!self || !step || !world || !world->ObjectInfo.ObjectRoot())
        co_return;
    // Stored before anything else, because both the sort and the later fade read the world from
    // this member.
    self->voxelDioramaWorld_ = world;
    const int n = step->GetTargetObjectCount(*world);
    if (n < 1)
        co_return;
    const float perObject = step->AutoCompleteStateChangeIntervalMinPerObj;
    // The seconds between two reveals. With `Duration` 4 and 8 objects this is 0.5.
    float interval = self->Duration / static_cast<float>(n);
    if (step->AutoDuration) {
        // The automatic interval is `perObject`, stretched when the total would fall short of the
        // minimum. With a minimum of 3 s and 0.1 s per object, 10 objects would take 1 s, so each
        // gets 3 / 10 = 0.3 s; 40 objects take 4 s and keep 0.1 s.
        interval = step->AutoDurationMin > perObject * static_cast<float>(n)
                       ? step->AutoDurationMin / static_cast<float>(n)
                       : perObject;
    }
    // Without a template nothing is revealed, and the structures do not fade.
    if (self->TweenAnimations.empty())
        co_return;

    auto& coloring = self->sortedColoringObjectTransforms_;
    auto& structures = self->sortedStructrueObjectTransforms_;
    // The lists still hold what an earlier run left in them, so a new run empties them first.
    coloring.clear();
    structures.clear();
    const VoxelDioramaWorld::DioramaObjectInfo& info = world->ObjectInfo;
    coloring.reserve(info.ColoringObjectNames ? info.ColoringObjectNames->size() : 0);
    structures.reserve(info.StructureObjectNames ? info.StructureObjectNames->size() : 0);
    for (const auto& t : world->ObjectInfo.CachedDioramaObjectTransforms()) {
        if (!t)
            continue;
        const std::string& name = t->GetGameObject()->Name();
        // A name in both lists counts as a colouring object, and an object in neither is left out.
        if (Holds(info.ColoringObjectNames, name)) {
            coloring.push_back(t);
        } else if (Holds(info.StructureObjectNames, name)) {
            structures.push_back(t);
        }
    }
    auto nearerFirst = [&self](const Engine::Ref<Engine::Transform>& a,
                               const Engine::Ref<Engine::Transform>& b) {
        return self->SortObjectTransforms(a.Get(), b.Get()) < 0;
    };
    // The stable sort keeps objects at equal distances in the world's order. `ChooseNext` relies
    // on the result for its ties and for its choice without a camera.
    std::stable_sort(coloring.begin(), coloring.end(), nearerFirst);
    std::stable_sort(structures.begin(), structures.end(), nearerFirst);

    for (;;) {
        // A dead entry (its object gone) is no longer revealed.
        std::erase_if(self->sortedColoringObjectTransforms_, [](const auto& t) { return !t; });
        if (self->sortedColoringObjectTransforms_.empty()) {
            // The interval after the last reveal has passed by now, so the fade does not overlap
            // it. The routine takes its own copy of the structures, which a later run's clearing
            // cannot change.
            self->StartCoroutine(FadeRoutine(self, self->sortedStructrueObjectTransforms_,
                                             self->TargetStructureCompleteDuration));
            co_return;
        }
        if (Engine::Transform* chosen = self->ChooseNext(*world))
            self->Reveal(*chosen, step.Get(), *world);
        co_await Engine::WaitForSeconds(interval);
        // The component or the world may have been destroyed during the wait, and the next pass
        // uses both.
        if (!self || !world)
            co_return;
    }
}

Engine::Transform* DioramaAllObjectTargetCompleteEventSeq::ChooseNext(VoxelDioramaWorld& world) const {
    const auto& remaining = sortedColoringObjectTransforms_;
    if (remaining.empty())
        return nullptr;
    Engine::Camera* camera = world.ControlCamera();
    // Without a camera there is no screen to judge by, so the object nearest the pivot goes first.
    if (!camera)
        return remaining.front().Get();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // The screen's middle at depth 0, turned into a world point. Distances to it are measured in
    // the world, so an object's depth counts as well as its offset from the middle.
    const Engine::Vector3 centre =
        camera->ScreenToWorldPoint(Engine::Vector3(static_cast<float>(Engine::Screen::Width() / 2),
                                                   static_cast<float>(Engine::Screen::Height() / 2), 0.0f));
    // Of the objects whose screen point lies within the half extents of the screen's middle, the one nearest
    // the middle point; on equal distances the earlier in the sorted list.
    auto nearestWithin = [&](float hw, float hh) -> Engine::Transform* {
        float best = std::numeric_limits<float>::infinity();
        Engine::Transform* choice = nullptr;
        // Each entry can be dereferenced because `PlayRoutine` drops the dead ones just before it
        // calls this.
        for (const auto& t : remaining) {
            const Engine::Vector3 world3 = BoundsCentre(*t);
            const Engine::Vector3 p = camera->WorldToScreenPoint(world3);
            if (p.x < width * 0.5f - hw || p.x > width * 0.5f + hw || p.y < height * 0.5f - hh ||
                p.y > height * 0.5f + hh)
                continue;
            const float d = (world3 - centre).SqrMagnitude();
            if (d < best) {
                best = d;
                choice = t.Get();
            }
        }
        return choice;
    };
    // The window grows in thirds, and a smaller one with any object in it wins over a nearer
    // object outside it. On a 1920 by 1080 screen the first pass takes x from 640 to 1280 and y
    // from 360 to 720, the second x from 320 to 1600 and y from 180 to 900, the third the whole
    // screen.
    for (int k = 1; k <= 3; ++k) {
        const float hw = (width * 0.5f) * static_cast<float>(k) / 3.0f;
        const float hh = (height * 0.5f) * static_cast<float>(k) / 3.0f;
        if (Engine::Transform* choice = nearestWithin(hw, hh))
            return choice;
    }
    // Nothing on screen: the reveal must still come to an end, so the object nearest the middle goes next.
    const float anywhere = std::numeric_limits<float>::infinity();
    // Infinite half extents make the four edge tests false, so no object is left out for its
    // screen position.
    return nearestWithin(anywhere, anywhere);
}

void DioramaAllObjectTargetCompleteEventSeq::Reveal(Engine::Transform& chosen, DioramaEventStep* step,
                                                    VoxelDioramaWorld& world) {
    auto& remaining = sortedColoringObjectTransforms_;
    // The object must be in the list, as erasing the end iterator is undefined. Taking it out is
    // what moves the reveal on; `chosen` stays valid because it refers to the transform and not to
    // the list's entry.
    remaining.erase(std::find(remaining.begin(), remaining.end(), &chosen));
    Engine::GameObject* object = chosen.GetGameObject();
    PlayImmediately(object);
    world.SetColoringCompleteState(object->Name(), true, true);
    if (completeEffectSequence)
        completeEffectSequence->Play(step, &world, object);
}

Engine::Routine DioramaAllObjectTargetCompleteEventSeq::SetColoringCompleteStateDuration(
    std::vector<Engine::Ref<Engine::Transform>> sortedStructrueObjectTransforms, float duration) {
    // Hands the work to the static routine, which keeps a `Ref` to this component instead of a
    // bare `this`.
    return FadeRoutine(this, std::move(sortedStructrueObjectTransforms), duration);
}

Engine::Routine DioramaAllObjectTargetCompleteEventSeq::FadeRoutine(
    Engine::Ref<DioramaAllObjectTargetCompleteEventSeq> self,
    std::vector<Engine::Ref<Engine::Transform>> structures, float duration) {
    if (!self)
        co_return;
    // Copied so that nothing after the first wait needs `self`; from there on only the world is
    // checked.
    Engine::Ref<VoxelDioramaWorld> world = self->voxelDioramaWorld_;
    if (!world)
        co_return;
    // Every object still wearing the shared copy fades with it.
    std::shared_ptr<Engine::Material> material = world->ObjectInfo.NotColoredMaterialInstanced();
    // The fade starts from the material's present rate, so a partly blended material does not jump
    // back.
    const float start = material ? material->GetFloat(BlendRateProperty) : 0.0f;
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, which also avoids dividing by zero. Without a
    // material the time still passes, so the structures are completed at the same moment.
    while (elapsed < duration) {
        elapsed += Engine::Time::GetDeltaTime();
        // From a start of 0.4, half the duration gives 0.4 + 0.6 * 0.5 = 0.7. The last frame
        // usually overshoots the duration, and the clamp holds the rate at 1.
        if (material)
            material->SetFloat(BlendRateProperty,
                               std::clamp(start + (1.0f - start) * elapsed / duration, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        if (!world)
            co_return;
    }
    co_await Engine::WaitForSeconds(1.0);
    if (!world)
        co_return;
    // The structures are completed only after the fade and the pause; one destroyed in the
    // meantime is skipped.
    for (const auto& t : structures) {
        if (t)
            world->SetColoringCompleteState(t->GetGameObject()->Name(), true, true);
    }
}

void DioramaAllObjectTargetCompleteEventSeq::Deserialize(Engine::FieldReader& fields) {
    // The base reads the fields it owns, among them the template tweens without which
    // `PlayRoutine` reveals nothing.
    DioramaColoringObjectAllTargetTweenAnimEventSequence::Deserialize(fields);
    fields.Read("Duration", Duration);
    fields.Read("TargetStructureCompleteDuration", TargetStructureCompleteDuration);
    fields.Read("completeEffectSequence", completeEffectSequence);
}
