#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Resources.h"
#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/IResources.h"
#include "platform/mvvm/RoutineExecutor.h"

namespace Mvvm {

/// The resource service over what ships with the application: assets by resource path and the shipped
/// scenes. Paths come in the forms the game writes them, a file extension included
/// ("Prefabs/GUI/Common/TutorialTouchEffect2.prefab"): as for the view locator, only the part before the
/// first "." names the resource.
class LocalResources : public IResources {
public:
    /// The resource path of a path as the game writes it: the part before its first ".".
    static std::string Normalize(std::string_view path);

    /// The asset at the path, or null when there is none (or it cannot be read); `error` then says why.
    template <class A>
    std::shared_ptr<A> LoadAsset(std::string_view path, std::string* error = nullptr) const {
        return Engine::Resources::Load<A>(Normalize(path), error);
    }

    /// The asset at the path as an asynchronous result, failed with the reason when it cannot be loaded.
    /// What ships with the application loads at once, so on the main thread the result is done on return.
    template <class A>
    AsyncResult<std::shared_ptr<A>> LoadAssetAsync(std::string_view path) const {
        auto result = AsyncResult<std::shared_ptr<A>>::Create();
        std::string error;
        if (std::shared_ptr<A> asset = LoadAsset<A>(path, &error)) {
            result.SetResult(std::move(asset));
        } else {
            result.SetException(
                std::runtime_error(error.empty() ? "Can't load '" + std::string(path) + "'" : error));
        }
        return result;
    }

    SceneLoadingResult LoadSceneAsync(std::string_view path, Engine::LoadSceneMode mode) override;
};

}  // namespace Mvvm
