/*
 * Runs queued actions and then per-frame steppers from one component's Update, on an object that
 * the static calls create through Instance. Update swaps each list out before walking it, so
 * callbacks can add entries without disturbing the loop.
 */
#include "platform/mvvm/Executors.h"

#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/AsyncResult.h"

namespace Mvvm {

Executors& Executors::Instance() {
    static Engine::Ref<Executors> instance;
    // Tested on each call, so an emptied ref leads to a new object instead of a stale one.
    if (!instance) {
        Engine::GameObject* object = Engine::GameObject::Create("(mvvm executors)");
        Engine::SceneManager::DontDestroyOnLoad(object);
        instance = object->AddComponent<Executors>();
    }
    return *instance;
}

void Executors::AddStepper(Stepper stepper) {
    Instance().steppers_.push_back(Entry{std::move(stepper), Engine::Time::GetFrameCount()});
}

void Executors::RunNextFrame(std::function<void()> action) {
    Instance().actions_.push_back(std::move(action));
}

void Executors::Update() {
    auto actions = std::exchange(actions_, {});
    for (auto& action : actions)
        Detail::CallSafely(action);

    std::int64_t frame = Engine::Time::GetFrameCount();
    float dt = Engine::Time::GetUnscaledDeltaTime();
    // Steppers added while stepping land in the emptied list and wait for the next frame.
    std::vector<Entry> running = std::exchange(steppers_, {});
    std::vector<Entry> kept;
    for (auto& entry : running) {
        // Starts as true, so a stepper that doesn't get as far as returning a result is dropped.
        bool done = true;
        // A stepper added in frame 10, even by an action run just above, is kept uncalled in frame
        // 10 and first stepped in frame 11.
        if (entry.addedInFrame >= frame) {
            done = false;
        } else {
            Detail::CallSafely([&] { done = entry.step(dt); });
        }
        if (!done)
            kept.push_back(std::move(entry));
    }
    // Newcomers go behind the survivors, which keeps the steppers in the order they were added.
    for (auto& entry : steppers_)
        kept.push_back(std::move(entry));
    steppers_ = std::move(kept);
}

}  // namespace Mvvm
