/*
 * Keeps one shared list of tweens and steps it once per pass. The factory methods build a value or
 * path tweener and hand it to Register, which makes sure a runner exists and appends the tween to
 * the list. The kill methods work on copies of that list and never erase from it; an inactive
 * tween stays listed until Update sweeps it out or Clear empties the list. Code that reads the
 * list must therefore allow for inactive entries.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

namespace Tween {
namespace {

// The list shares ownership, so a tween keeps running even when the caller discards the returned
// pointer. Being a function-local static, it is built on first use.
std::vector<std::shared_ptr<Tweener>>& Live() {
    static std::vector<std::shared_ptr<Tweener>> tweens;
    return tweens;
}

Engine::Ref<TweenRunner>& Runner() {
    static Engine::Ref<TweenRunner> runner;
    return runner;
}

// Runs on each registration, so the first tween creates the runner and later ones return early.
// Should the reference test empty again, the next tween creates a new runner.
void EnsureRunner() {
    if (Runner())
        return;
    auto* object = Engine::GameObject::Create("TweenRunner");
    Runner() = object->AddComponent<TweenRunner>();
    // Tweens may outlive the scene they were made in, so the object that drives them has to as
    // well.
    Engine::SceneManager::DontDestroyOnLoad(object);
}

// Callers name T explicitly, which lets them pass plain lambdas that convert to the std::function
// parameters.
template <class T>
std::shared_ptr<ValueTweener<T>> Make(std::function<T()> getter, std::function<void(const T&)> setter,
                                      const T& end, float duration) {
    return std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration);
}

// A tween of one of the transform's vectors through its getter and setter, tied to the transform.
template <class Get, class Set>
std::shared_ptr<ValueTweener<Engine::Vector3>> OfTransform(Engine::Transform* transform, Get get, Set set,
                                                           const Engine::Vector3& end, float duration) {
    // Both lambdas hold the raw transform pointer and do not check it themselves.
    auto tween = Make<Engine::Vector3>([transform, get] { return (transform->*get)(); },
                                       [transform, set](const Engine::Vector3& v) { (transform->*set)(v); },
                                       end, duration);
    // The target is what lets Update notice a dead transform and drop the tween before the lambdas
    // above are called again.
    tween->SetTarget(transform);
    return tween;
}

std::shared_ptr<ValueTweener<Engine::Vector3>> Euler(Engine::Transform* transform, bool local,
                                                     const Engine::Vector3& end, float duration) {
    auto tween = local ? OfTransform(transform, &Engine::Transform::LocalEulerAngles,
                                     &Engine::Transform::SetLocalEulerAngles, end, duration)
                       : OfTransform(transform, &Engine::Transform::EulerAngles,
                                     &Engine::Transform::SetEulerAngles, end, duration);
    // The flag is read when the tween captures its start, so it must be set before the first
    // advance. From 350 to 10 degrees the difference is 20, so the end becomes 370 and the turn is
    // 20 degrees forward, not 340 back.
    tween->SetShortestAngles(true);
    return tween;
}

}  // namespace

// Appending keeps the list in creation order, which the lookups by target and id pass on to their
// callers.
void Tweens::Register(std::shared_ptr<Tweener> tween) {
    EnsureRunner();
    Live().push_back(std::move(tween));
}

// The value forms set no target, so a caller who wants Kill by target or the drop on a dead target
// must call SetTarget on the result.
std::shared_ptr<Tweener> Tweens::To(std::function<float()> getter, std::function<void(float)> setter,
                                    float end, float duration) {
    return Add(Make<float>(
        std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, end, duration));
}

std::shared_ptr<Tweener> Tweens::To(std::function<void(float)> setter, float start, float end,
                                    float duration) {
    // This constructor marks the start as fixed and leaves the getter empty, so the start capture
    // uses the given value and never calls the getter.
    return Add(std::make_shared<ValueTweener<float>>(
        [setter = std::move(setter)](const float& v) { setter(v); }, start, end, duration));
}

std::shared_ptr<Tweener> Tweens::To(std::function<Engine::Vector2()> getter,
                                    std::function<void(const Engine::Vector2&)> setter, Engine::Vector2 end,
                                    float duration) {
    return Add(Make<Engine::Vector2>(std::move(getter), std::move(setter), end, duration));
}

std::shared_ptr<Tweener> Tweens::To(std::function<Engine::Vector3()> getter,
                                    std::function<void(const Engine::Vector3&)> setter, Engine::Vector3 end,
                                    float duration) {
    return Add(Make<Engine::Vector3>(std::move(getter), std::move(setter), end, duration));
}

std::shared_ptr<Tweener> Tweens::To(std::function<Engine::Color()> getter,
                                    std::function<void(const Engine::Color&)> setter, Engine::Color end,
                                    float duration) {
    return Add(Make<Engine::Color>(std::move(getter), std::move(setter), end, duration));
}

std::shared_ptr<Tweener> Tweens::Move(Engine::Transform* transform, Engine::Vector3 end, float duration) {
    return Add(
        OfTransform(transform, &Engine::Transform::Position, &Engine::Transform::SetPosition, end, duration));
}

std::shared_ptr<Tweener> Tweens::LocalMove(Engine::Transform* transform, Engine::Vector3 end,
                                           float duration) {
    return Add(OfTransform(transform, &Engine::Transform::LocalPosition, &Engine::Transform::SetLocalPosition,
                           end, duration));
}

std::shared_ptr<Tweener> Tweens::Rotate(Engine::Transform* transform, Engine::Vector3 endDegrees,
                                        float duration) {
    return Add(Euler(transform, false, endDegrees, duration));
}

std::shared_ptr<Tweener> Tweens::LocalRotate(Engine::Transform* transform, Engine::Vector3 endDegrees,
                                             float duration) {
    return Add(Euler(transform, true, endDegrees, duration));
}

std::shared_ptr<Tweener> Tweens::Scale(Engine::Transform* transform, Engine::Vector3 end, float duration) {
    return Add(OfTransform(transform, &Engine::Transform::LocalScale, &Engine::Transform::SetLocalScale, end,
                           duration));
}

// The transform goes to the tweener's constructor instead of through OfTransform. Add returns the
// type it was given, so callers keep the PathTweener interface.
std::shared_ptr<PathTweener> Tweens::Path(Engine::Transform* transform,
                                          std::vector<Engine::Vector3> waypoints, float duration,
                                          PathType type, PathMode mode) {
    return Add(std::make_shared<PathTweener>(transform, std::move(waypoints), duration, type, mode));
}

int Tweens::Kill(const Engine::Object* target, bool complete) {
    int count = 0;
    // Walks a separate vector, so code run by a Kill may register tweens without invalidating the
    // loop. The count is of the tweens that were active at the lookup.
    for (auto& tween : TweensOf(target)) {
        tween->Kill(complete);
        ++count;
    }
    return count;
}

int Tweens::Kill(std::string_view id, bool complete) {
    int count = 0;
    // Ids are compared exactly, and several tweens may share one.
    for (auto& tween : TweensWithId(id)) {
        tween->Kill(complete);
        ++count;
    }
    return count;
}

void Tweens::KillAll(bool complete) {
    // Tweens registered while this copy is being walked are not killed.
    auto snapshot = Live();
    for (auto& tween : snapshot)
        tween->Kill(complete);
}

std::vector<std::shared_ptr<Tweener>> Tweens::TweensOf(const Engine::Object* target) {
    std::vector<std::shared_ptr<Tweener>> found;
    for (auto& tween : Live()) {
        // An entry may already be inactive and merely waiting for Update to erase it.
        if (tween->IsActive() && tween->TargetIs(target))
            found.push_back(tween);
    }
    return found;
}

std::vector<std::shared_ptr<Tweener>> Tweens::TweensWithId(std::string_view id) {
    std::vector<std::shared_ptr<Tweener>> found;
    for (auto& tween : Live()) {
        if (tween->IsActive() && tween->Id() == id)
            found.push_back(tween);
    }
    return found;
}

std::size_t Tweens::ActiveCount() {
    return static_cast<std::size_t>(std::count_if(Live().begin(), Live().end(), [](const auto& tween) {
        // Leaves out tweens whose target has died but which Update has not dropped yet, so this
        // can be lower than the number of active entries.
        return tween->IsActive() && !tween->TargetDead();
    }));
}

void Tweens::Update() {
    const std::int64_t frame = Engine::Time::GetFrameCount();
    const double scaled = Engine::Time::GetDeltaTime();
    const double unscaled = Engine::Time::GetUnscaledDeltaTime();
    // Tweens made by callbacks during this pass join the list but wait for the next frame.
    auto snapshot = Live();
    for (auto& tween : snapshot) {
        // Checked at each step because a callback earlier in this pass may have killed a tween
        // further along the snapshot.
        if (!tween->IsActive())
            continue;
        // Must come before Advance, which would otherwise read and write through a dead target.
        if (tween->TargetDead()) {
            tween->DropSilently();
            continue;
        }
        // The snapshot only holds back tweens made during this pass; this check also skips one
        // whose hold frame is the current frame, such as a tween made earlier in the same frame.
        if (tween->holdFrame_ == frame)
            continue;
        // Catching per tween lets the rest of the pass go on when one getter, setter or callback
        // throws. The failing tween is dropped so that it does not throw again each frame.
        try {
            tween->Advance(tween->IsIndependentUpdate() ? unscaled : scaled);
        } catch (const std::exception& e) {
            Base::Log::Error(std::string("A tween failed and was dropped: ") + e.what());
            tween->DropSilently();
        } catch (...) {
            Base::Log::Error("A tween failed and was dropped");
            tween->DropSilently();
        }
    }
    // Sweeps the real list, not the snapshot, so active tweens added during the pass stay. The
    // snapshot still shares ownership of the erased ones until the function returns.
    std::erase_if(Live(), [](const auto& tween) { return !tween->IsActive(); });
}

// Walks the list itself and not a copy, which relies on DropSilently running no callback that
// could register a tween.
void Tweens::Clear() {
    for (auto& tween : Live())
        tween->DropSilently();
    Live().clear();
}

}  // namespace Tween
