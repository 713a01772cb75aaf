/*
 * Mirrors an engine load onto a result. `FollowSceneLoad` links the activation switch first, then
 * starts `Track`, which polls the operation once per frame until it is done and then fails or
 * completes the result.
 */
#include "platform/mvvm/SceneLoadFollower.h"

#include <stdexcept>
#include <string_view>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvvm/RoutineExecutor.h"

namespace Mvvm {
namespace {

/// The most recently loaded scene of that name.
Engine::Scene* FindLoadedScene(std::string_view name) {
    // Searched from the highest index down, so among scenes sharing a name the last one wins.
    for (int i = Engine::SceneManager::SceneCount() - 1; i >= 0; --i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (scene && scene->Name() == name)
            return scene;
    }
    return nullptr;
}

Engine::Routine Track(std::shared_ptr<Engine::AsyncOperation> op, SceneLoadingResult result, std::string name,
                      float from) {
    while (!op->IsDone()) {
        // Maps the operation's 0 to 1 onto what is left after `from`: with `from` 0.5, an
        // operation at 0.9 reports 0.95.
        result.UpdateProgress(from + (1.0f - from) * op->Progress());
        if (op->Progress() >= 0.9f && !op->AllowSceneActivation()) {
            // Reached every frame while activation is held, but `SetState` ignores a repeat, so
            // handlers hear it once.
            result.SetState(LoadState::SceneActivationReady);
        }
        co_await Engine::NextFrame{};
    }
    if (op->Failed()) {
        result.SetState(LoadState::Failed);
        result.SetException(std::runtime_error(op->Error()));
        co_return;
    }
    // Must come before `SetResult`, because reports after completion are dropped. Setting the
    // state first also lets completion callbacks read `Completed`.
    result.UpdateProgress(1.0f);
    result.SetState(LoadState::Completed);
    result.SetResult(Engine::Ref<Engine::Scene>(FindLoadedScene(name)));
}

}  // namespace

void FollowSceneLoad(std::shared_ptr<Engine::AsyncOperation> op, SceneLoadingResult result,
                     std::string sceneName, float progressFrom) {
    op->SetAllowSceneActivation(result.AllowSceneActivation());
    // Weak, so a result kept after the load does not keep the operation alive.
    std::weak_ptr<Engine::AsyncOperation> weakOp = op;
    result.OnAllowSceneActivationChanged([weakOp](bool allow) {
        if (auto o = weakOp.lock())
            o->SetAllowSceneActivation(allow);
    });
    RoutineExecutor().RunOnCoroutine(
        Track(std::move(op), std::move(result), std::move(sceneName), progressFrom));
}

}  // namespace Mvvm
