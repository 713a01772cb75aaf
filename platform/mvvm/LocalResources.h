#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Resources.h"
#include "platform/mvvm/IResources.h"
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

    SceneLoadingResult LoadSceneAsync(std::string_view path, Engine::LoadSceneMode mode) override;
};

}  // namespace Mvvm
