/*
 * Starts a scene load by normalized path and hands the engine operation, the result and the
 * scene's short name to the follower.
 */
#include "platform/mvvm/LocalResources.h"

#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/mvvm/SceneLoadFollower.h"

namespace Mvvm {

std::string LocalResources::Normalize(std::string_view path) {
    // The first dot anywhere cuts the path: "UI/Main.v2.prefab" gives "UI/Main".
    auto dot = path.find('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

SceneLoadingResult LocalResources::LoadSceneAsync(std::string_view written, Engine::LoadSceneMode mode) {
    const std::string path = Normalize(written);
    SceneLoadingResult result = SceneLoadingResult::Create();
    std::shared_ptr<Engine::AsyncOperation> op = Engine::SceneManager::LoadSceneAsync(path, mode);
    auto slash = path.rfind('/');
    // "Scenes/Level1" gives "Level1"; a path without a slash is used whole.
    std::string name(slash == std::string::npos ? path : path.substr(slash + 1));
    FollowSceneLoad(std::move(op), result, std::move(name));
    return result;
}

}  // namespace Mvvm
