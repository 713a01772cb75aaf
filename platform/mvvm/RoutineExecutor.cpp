#include "platform/mvvm/RoutineExecutor.h"

#include <memory>

#include "platform/base/MainThread.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"

namespace Mvvm {
namespace {

/// The component the executors' routines live on.
class RoutineExecutorHost : public Engine::Component {};

Engine::Component& Host() {
    static Engine::Ref<Engine::Component> host;
    if (!host) {
        Engine::GameObject* object = Engine::GameObject::Create("[RoutineExecutor]");
        Engine::SceneManager::DontDestroyOnLoad(object);
        host = object->AddComponent<RoutineExecutorHost>();
    }
    return *host;
}

}  // namespace

void RoutineExecutor::RunOnCoroutine(Engine::Routine routine) const {
    if (!routine.Valid())
        return;
    if (Base::MainThread::IsMainThread()) {
        Host().StartCoroutine(std::move(routine));
        return;
    }
    // Boxed: the main-thread queue holds copyable actions only.
    auto box = std::make_shared<Engine::Routine>(std::move(routine));
    Base::MainThread::Post([box] { Host().StartCoroutine(std::move(*box)); });
}

}  // namespace Mvvm
