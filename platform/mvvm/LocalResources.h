#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Resources.h"
#include "platform/mvvm/IResources.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/ProgressResult.h"
#include "platform/mvvm/RoutineExecutor.h"

namespace Mvvm {

/// The resource service over what ships with the application: assets by resource path and the shipped
/// scenes.
class LocalResources : public IResources {
public:
    /// The asset at the path, or null when there is none (or it cannot be read).
    template <class A>
    std::shared_ptr<A> LoadAsset(std::string_view path) const {
        return Engine::Resources::Load<A>(path);
    }

    /// The same as a result, with the asset, or failed with the reason when there is none or it cannot be
    /// read. The file is read at once, so on the main thread the result is done when this returns.
    template <class A>
    ProgressResult<float, std::shared_ptr<A>> LoadAssetAsync(std::string_view path) const {
        auto result = ProgressResult<float, std::shared_ptr<A>>::Create();
        std::string error;
        if (std::shared_ptr<A> asset = Engine::Resources::Load<A>(path, &error)) {
            result.UpdateProgress(1.0f);
            result.SetResult(std::move(asset));
        } else {
            result.SetException(NotFoundException(error));
        }
        return result;
    }

    SceneLoadingResult LoadSceneAsync(std::string_view path, Engine::LoadSceneMode mode) override;

private:
    RoutineExecutor executor_;
};

}  // namespace Mvvm
