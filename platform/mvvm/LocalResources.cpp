#include "platform/mvvm/LocalResources.h"

#include <stdexcept>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace Mvvm {
namespace {

/// The most recently loaded scene of that name.
Engine::Scene* FindLoadedScene(std::string_view name) {
    for (int i = Engine::SceneManager::SceneCount() - 1; i >= 0; --i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (scene && scene->Name() == name)
            return scene;
    }
    return nullptr;
}

/// Follows the engine's operation frame by frame and reports it on the result.
Engine::Routine Track(std::shared_ptr<Engine::AsyncOperation> op, SceneLoadingResult result,
                      std::string name) {
    while (!op->IsDone()) {
        result.UpdateProgress(op->Progress());
        if (op->Progress() >= 0.9f && !op->AllowSceneActivation()) {
            result.SetState(LoadState::SceneActivationReady);
        }
        co_await Engine::NextFrame{};
    }
    if (op->Failed()) {
        result.SetState(LoadState::Failed);
        result.SetException(std::runtime_error(op->Error()));
        co_return;
    }
    result.UpdateProgress(1.0f);
    result.SetState(LoadState::Completed);
    result.SetResult(Engine::Ref<Engine::Scene>(FindLoadedScene(name)));
}

}  // namespace

std::string LocalResources::Normalize(std::string_view path) {
    auto dot = path.find('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

SceneLoadingResult LocalResources::LoadSceneAsync(std::string_view written, Engine::LoadSceneMode mode) {
    const std::string path = Normalize(written);
    SceneLoadingResult result = SceneLoadingResult::Create();
    std::shared_ptr<Engine::AsyncOperation> op = Engine::SceneManager::LoadSceneAsync(path, mode);
    op->SetAllowSceneActivation(result.AllowSceneActivation());
    std::weak_ptr<Engine::AsyncOperation> weakOp = op;
    result.OnAllowSceneActivationChanged([weakOp](bool allow) {
        if (auto o = weakOp.lock())
            o->SetAllowSceneActivation(allow);
    });
    auto slash = path.rfind('/');
    std::string name(slash == std::string::npos ? path : path.substr(slash + 1));
    executor_.RunOnCoroutine(Track(std::move(op), result, std::move(name)));
    return result;
}

}  // namespace Mvvm
